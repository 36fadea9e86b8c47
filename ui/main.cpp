#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include <QApplication>

#include "Dialogs.h"
#include "NumberSettings.h"
#include "ProgramName.h"
#include "Translation.h"
#include "Unit1.h"

namespace {

// While the application object starts, Qt's messages are held back: when no
// platform can open a window Qt ends the program with a fatal message among
// several lines of plugin detail, and the user needs one sentence instead.
QtMessageHandler qtHandler = nullptr;
struct HeldMessage {
    QtMsgType type;
    QString text;
};
std::vector<HeldMessage> heldMessages;

void holdStartupMessage(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtFatalMsg) {
        std::fputs("earthing: there is no display to show the window on; run it inside a "
                   "desktop session, or without one as 'xvfb-run earthing' (Debian's xvfb "
                   "package).\n",
                   stderr);
        std::_Exit(1);
    }
    heldMessages.push_back({type, text});
}

void releaseStartupMessages()
{
    qInstallMessageHandler(qtHandler);
    for (const HeldMessage &m : heldMessages)
        qtHandler(m.type, QMessageLogContext(), m.text);
    heldMessages.clear();
}

} // namespace

int main(int argc, char *argv[])
{
    takeExerciseNumberSettings();
    qtHandler = qInstallMessageHandler(holdStartupMessage);
    QApplication application(argc, argv);
    releaseStartupMessages();
    InstallTranslations(application);
    // The caption of the logarithm's reports.
    SetExecutableFileName(QCoreApplication::applicationFilePath().toStdString());
#ifdef EARTHING_APP_ID
    // The desktop entry this window belongs to, for its icon in the task
    // switcher where the window system cannot tell it by the program's name.
    QGuiApplication::setDesktopFileName(QStringLiteral(EARTHING_APP_ID));
#endif
    // Qt takes the user's locale for the C library too; the numbers are
    // formatted with "." whatever the regional settings.
    std::setlocale(LC_NUMERIC, "C");

    MessageBoxDialogs dialogs;
    // An exception from building the window, or one that reached the event
    // loop, is shown as a handler's would be.
    RunHandler(dialogs, [&] {
        Form1 = new TForm1(dialogs, Calc);
        dialogs.setMainWindow(Form1);
        Form1->show();
        QApplication::exec();
    });
    delete Form1;
    Form1 = nullptr;
    return 0;
}
