// Starts the window as the program's main does and prints the wall-clock time
// (nanoseconds since the epoch) at which its first paint is done, for
// scripts/startup to subtract the moment it started the process from, with
// the CPU time used by then; then, once the window has built the pages the
// first one hides, the CPU time used by then ("whole window").
//
//   startup_probe            ends once the whole window is built
//   startup_probe studies    then clicks Compute on the three study pages, each
//                            after its page is shown, and ends once the last
//                            curve is painted
//
// Run under /usr/bin/time -v, the two give the peak memory after start-up
// (the whole window built) and after the three studies. The parameters are
// the panel's defaults, which show no message box; one would mean the run
// does not measure what it should, and ends it.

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
    // The window builds the rest on its own after its first paint: the probe
    // goes on once both are done, and the events that building posted (the
    // charts' layouts among them) have been handled.
    bool painted = false;
    bool ended = false;
    const auto next = [&] {
        if (!painted || !form.isComplete() || ended)
            return;
        ended = true;
        std::printf("whole window %lld\n", FirstPaint::cpuTime());
        std::fflush(stdout);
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
    };
    QObject::connect(&form, &TForm1::completed, &form, next, Qt::QueuedConnection);
    FirstPaint firstPaint([&] {
        FirstPaint::printTime();
        painted = true;
        next();
    });
    application.installEventFilter(&firstPaint);
    form.show();
    return QApplication::exec();
}
