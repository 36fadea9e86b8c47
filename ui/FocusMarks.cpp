#include "FocusMarks.h"

#include <QApplication>
#include <QFocusFrame>
#include <QTextEdit>

namespace {

// The style draws its focus marks (the tab strip's, the buttons') only once
// the window has seen keyboard navigation, and Qt forgets that whenever the
// window is activated: it is set again each time, so that the mark is there
// from the start and after every message box.
class KeyboardFocusCue final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::WindowActivate) {
            auto *window = static_cast<QWidget *>(watched);
            window->setAttribute(Qt::WA_KeyboardFocusChange);
            if (QWidget *focus = window->focusWidget())
                focus->update();
        }
        return false;
    }
};

} // namespace

void ShowKeyboardFocus(QWidget *window)
{
    window->installEventFilter(new KeyboardFocusCue(window));

    auto *frame = new QFocusFrame(window);
    QPalette palette = frame->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Highlight));
    frame->setPalette(palette);
    QObject::connect(qApp, &QApplication::focusChanged, frame,
                     [frame, window](QWidget *, QWidget *now) {
                         auto *memo = qobject_cast<QTextEdit *>(now);
                         const bool mark = memo && memo->isReadOnly() && memo->window() == window;
                         frame->setWidget(mark ? memo : nullptr);
                     });
}
