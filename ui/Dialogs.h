#pragma once

// Message boxes and the application's error display: the one place where the
// window talks to the user outside its own controls. The program passes
// MessageBoxDialogs; tests pass a recorder.

#include <exception>
#include <string_view>

#include <QPointer>
#include <QString>

#include "ErrorDisplay.h"
#include "Errors.h"

class QFont;
class QMessageBox;
class QWidget;

// Who owns one of the program's own message boxes, and so what it blocks while open.
enum class Owner {
    MainWindow, // owned by the main window, which is blocked while the box is open
    None,       // not modal: the caller waits for it, the program's windows stay usable;
                // the box stays above the main window
    NoneOnTop,  // brought to the front, every other window of the program blocked
};

// What the user chose in a warning that lets a study be ended.
enum class StudyChoice { GoOn, EndStudy };

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // One of the program's own messages: the text under the caption, the stop
    // icon and one OK button. Returns when the user has closed it. `window` is
    // the main window: the box's owner when `owner` is Owner::MainWindow, the
    // window it stays above when Owner::None.
    virtual void message(QWidget *window, const QString &text, const QString &caption,
                         Owner owner) = 0;

    // The uneconomical warning at a point of a study's sweep: as message()
    // with Owner::None, with a second button «Прервать расчёт» beside OK.
    // OK and Enter go on; that button and Esc end the study.
    virtual StudyChoice sweepWarning(QWidget *window, const QString &text,
                                     const QString &caption) = 0;

    // The application's error display: one box that blocks every window of the
    // program, with the text under the caption, the stop icon and one OK button.
    virtual void errorDisplay(const QString &text, const QString &caption) = 0;

    // Brings the open message, if any, to the front: the user clicked
    // something that waits for it.
    virtual void bringToFront() {}
};

// The real boxes. Each is centred over the main window, in the window's
// font, and fits the screen whatever its text: what does not fit is wrapped
// and elided, and Ctrl+C (or the box's context menu) copies the whole text.
// Texts are shown as plain text, exactly as given.
class MessageBoxDialogs final : public Dialogs {
public:
    // The window the boxes are centred over and take their font from; until
    // there is one they are centred on the screen.
    void setMainWindow(QWidget *window);

    void message(QWidget *window, const QString &text, const QString &caption,
                 Owner owner) override;
    StudyChoice sweepWarning(QWidget *window, const QString &text, const QString &caption) override;
    void errorDisplay(const QString &text, const QString &caption) override;
    void bringToFront() override;

private:
    QPointer<QWidget> mainWindow_;
    QPointer<QMessageBox> open_; // the open message, while one is
};

// What a box shows of `text` in a text area of `width` x `height` pixels in
// `font`: each line wrapped at that width (between words where it can), as
// many lines as fit, the last one ending in "…" when text was left out, and
// control characters (other than line feeds and tabs) shown as their visible
// symbols, so that a NUL in a typed text shows as "␀".
QString ShownText(const QString &text, const QFont &font, int width, int height);

// The width in pixels of `title` as a title bar shows it for a window in
// `font`: bold, and at least 15 px (11 pt) high. A box is at least this
// wide, plus the room of the title bar's buttons.
int TitleWidth(const QString &title, const QFont &font);

// Makes `dialog` (one of Qt's own: a file dialog, a progress dialog) at
// least as wide as its title needs beside the title bar's buttons, within
// its screen, as the program's boxes are; its title must be set.
void WidenForTitle(QWidget &dialog);

// The application title: the executable's file name up to its first full stop,
// with every letter after the first in lower case; the first is kept as it is
// ("EARTHING.BIN" gives "Earthing", "earthing" stays "earthing").
QString ApplicationTitle(const QString &fileName);
QString ApplicationTitle();

// Shows an exception's whole message (UTF-8, NUL bytes included) in the
// application's error display, as ErrorDisplayText gives it, under the
// application title.
void ShowException(Dialogs &dialogs, std::string_view message);

// Runs one event handler. An exception that escapes it is shown in the error
// display and goes no further: Qt's frames between the event loop and a
// handler are not built to carry exceptions, so one must never leave a
// handler. Returns false when the handler ended with an exception.
template <class Handler>
bool RunHandler(Dialogs &dialogs, Handler &&handler)
{
    try {
        handler();
        return true;
    } catch (const Exception &e) {
        ShowException(dialogs, e.message());
    } catch (const std::exception &e) {
        ShowException(dialogs, e.what());
    } catch (...) {
        ShowException(dialogs, "Unknown exception");
    }
    return false;
}
