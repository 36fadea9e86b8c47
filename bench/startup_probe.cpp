// Starts the window as the program's main does and prints the wall-clock time
// (nanoseconds since the epoch) at which its first paint is done, for
// scripts/startup to subtract the moment it started the process from.
//
//   startup_probe            ends right after the first paint
//   startup_probe studies    then clicks Compute on the three study pages, each
//                            after its page is shown, and ends once the last
//                            curve is painted
//
// Run under /usr/bin/time -v, the two give the peak memory after start-up and
// after the three studies. The parameters are the panel's defaults, which
// show no message box; one would mean the run does not measure what it
// should, and ends it.

#include <clocale>
#include <cstring>

#include <QApplication>
#include <QPushButton>

#include "CalcState.h"
#include "FirstPaint.h"
#include "NoDialogs.h"
#include "PageControl.h"
#include "ProgramName.h"
#include "StudyPage.h"
#include "Unit1.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SetExecutableFileName(QCoreApplication::applicationFilePath().toStdString());
    std::setlocale(LC_NUMERIC, "C");
    const bool studies = argc > 1 && std::strcmp(argv[1], "studies") == 0;

    NoDialogs dialogs;
    TForm1 form(dialogs, Calc);
    FirstPaint firstPaint([&] {
        FirstPaint::printTime();
        if (studies) {
            auto *pages = form.findChild<PageControl *>(QStringLiteral("PageControl1"));
            for (const StudyPage *page : form.studyPages()) {
                pages->setCurrentIndex(static_cast<int>(page->row().page));
                QCoreApplication::processEvents();
                page->computeButton()->click();
                QCoreApplication::processEvents();
            }
        }
        QCoreApplication::quit();
    });
    application.installEventFilter(&firstPaint);
    form.show();
    return QApplication::exec();
}
