#pragma once

// Message boxes and the application's error display: the one place where the
// window talks to the user outside its own controls. The program passes
// MessageBoxDialogs; tests pass a recorder.

#include <exception>

#include <QString>

#include "Errors.h"

class QWidget;

// Who owns one of the program's own message boxes, and so what it blocks while open.
enum class Owner {
    MainWindow, // owned by the main window, which is blocked while the box is open
    None,       // no owner: the caller waits for it, the program's windows stay usable
    NoneOnTop,  // no owner, brought to the front, every window of the program blocked
};

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // One of the program's own messages: the text under the caption, the stop
    // icon and one OK button. Returns when the user has closed it. `window` is
    // the main window, the box's owner when `owner` is Owner::MainWindow.
    virtual void message(QWidget *window, const QString &text, const QString &caption,
                         Owner owner) = 0;

    // The application's error display: one box that blocks every window of the
    // program, with the text under the caption, the stop icon and one OK button.
    virtual void errorDisplay(const QString &text, const QString &caption) = 0;
};

// The real boxes.
class MessageBoxDialogs final : public Dialogs {
public:
    void message(QWidget *window, const QString &text, const QString &caption,
                 Owner owner) override;
    void errorDisplay(const QString &text, const QString &caption) override;
};

// The application title: the executable's file name up to its first full stop,
// with every letter after the first in lower case; the first is kept as it is
// ("EARTHING.BIN" gives "Earthing", "earthing" stays "earthing").
QString ApplicationTitle(const QString &fileName);
QString ApplicationTitle();

// What the error display shows for an exception's message: the message, with
// a full stop appended when its last character comes after "." in character
// code order ("abc" gives "abc.", "abc." and "abc)" stay as they are).
QString ErrorDisplayText(const QString &message);

// Shows an exception's message (UTF-8) in the application's error display,
// under the application title.
void ShowException(Dialogs &dialogs, const char *message);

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
        ShowException(dialogs, e.what());
    } catch (const std::exception &e) {
        ShowException(dialogs, e.what());
    } catch (...) {
        ShowException(dialogs, "Unknown exception");
    }
    return false;
}
