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

#include <chrono>
#include <clocale>
#include <cstdio>
#include <cstring>
#include <functional>
#include <utility>

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QTimer>

#include "CalcState.h"
#include "NoDialogs.h"
#include "PageControl.h"
#include "ProgramName.h"
#include "StudyPage.h"
#include "Unit1.h"

namespace {

// Notes the first paint event of any widget; the event loop finishes the
// paint it belongs to before the zero-time timer it starts fires.
class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then) : then_(std::move(then)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, then_);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    SetExecutableFileName(QCoreApplication::applicationFilePath().toStdString());
    std::setlocale(LC_NUMERIC, "C");
    const bool studies = argc > 1 && std::strcmp(argv[1], "studies") == 0;

    NoDialogs dialogs;
    TForm1 form(dialogs, Calc);
    FirstPaint firstPaint([&] {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first paint %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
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
    });
    application.installEventFilter(&firstPaint);
    form.show();
    return QApplication::exec();
}
