#include "Dialogs.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QEventLoop>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWindow>

#include "ProgramName.h"
#include "Texts.h"
#include "Translation.h"

namespace {

// Room a box needs around its text, in pixels: the icon, the margins and the
// spacing beside it, and above and below it the title bar, the margins and
// the row with the OK button.
constexpr int kBesideText = 100;
constexpr int kAboveAndBelowText = 150;
// The widest text a box shows is this or half the screen, whichever is less;
// Qt's boxes stay within that width without wrapping the text again.
constexpr int kMaxBoxWidth = 500;
// Room the window manager's title bar takes beside the title, in pixels: the
// window icon and the buttons to minimise, maximise and close. Qt leaves
// only 50, and a short title ("earthing") is then elided to "ea… g".
constexpr int kTitleBarRoom = 160;

int titleFittingWidth(const QWidget &window, const QRect &screenArea)
{
    return std::min(TitleWidth(window.windowTitle(), window.font()) + kTitleBarRoom,
                    screenArea.width());
}

// One of the program's boxes: the stop icon, the text as plain text, one OK
// button; centred over `centreOver` (when given) in its font, and never
// larger than the screen.
class MessageBox final : public QMessageBox {
public:
    MessageBox(QWidget *parent, QWidget *centreOver, const QString &text, const QString &caption)
        : QMessageBox(parent), centreOver_(centreOver), text_(text)
    {
        setIcon(QMessageBox::Critical);
        setWindowTitle(caption);
        setStandardButtons(QMessageBox::Ok);
        setTextFormat(Qt::PlainText);
        if (centreOver)
            setFont(centreOver->font());
        const QRect area = screenArea();
        setText(ShownText(text, font(), std::min(area.width() / 2, kMaxBoxWidth) - kBesideText,
                          area.height() - kAboveAndBelowText));

        // The whole text, also what was left out, for the clipboard.
        auto *copy = new QAction(QCoreApplication::translate("Dialogs", "Копировать"), this);
        copy->setShortcut(QKeySequence::Copy);
        connect(copy, &QAction::triggered, this,
                [this] { QGuiApplication::clipboard()->setText(text_); });
        addAction(copy);
        setContextMenuPolicy(Qt::ActionsContextMenu);
    }

protected:
    bool event(QEvent *event) override
    {
        // Qt sizes the box anew when its layout changes: the room for the
        // title is made again.
        const bool done = QMessageBox::event(event);
        if (event->type() == QEvent::LayoutRequest && isVisible())
            fitTitle();
        return done;
    }

    void showEvent(QShowEvent *event) override
    {
        QMessageBox::showEvent(event); // gives the box its size
        if (!event->spontaneous()) {
            fitTitle();
            centre();
        }
    }

private:
    QRect screenArea() const
    {
        const QScreen *screen = centreOver_ ? centreOver_->screen() : nullptr;
        if (!screen)
            screen = QGuiApplication::primaryScreen();
        return screen->availableGeometry();
    }

    // Widens the box, within the screen, so that the title bar shows the
    // whole title. Window managers draw titles in bold, often larger than
    // the window's own font.
    void fitTitle()
    {
        const int wanted = titleFittingWidth(*this, screenArea());
        if (width() < wanted)
            setFixedWidth(wanted);
    }

    // Centres the box over the main window, or the screen, and keeps it,
    // frame included, inside the screen's available area.
    void centre()
    {
        const QRect area = screenArea();
        QPoint centre = area.center();
        QMargins frame; // the window manager's frame, taken to be as the main window's
        if (centreOver_ && centreOver_->isVisible()) {
            const QRect outer = centreOver_->frameGeometry();
            const QRect inner = centreOver_->geometry();
            centre = outer.center();
            frame = QMargins(inner.left() - outer.left(), inner.top() - outer.top(),
                             outer.right() - inner.right(), outer.bottom() - inner.bottom());
        }
        const QRect room = area.marginsRemoved(frame);
        QRect box(QPoint(), size());
        box.moveCenter(centre);
        box.moveLeft(std::max(std::min(box.left(), room.right() + 1 - box.width()), room.left()));
        box.moveTop(std::max(std::min(box.top(), room.bottom() + 1 - box.height()), room.top()));
        move(box.topLeft() - QPoint(frame.left(), frame.top())); // a window's pos() is its frame's
    }

    QPointer<QWidget> centreOver_;
    QString text_;
};

// Shows a box without Qt's modality, optionally in front of every window,
// and waits until it is closed.
void showAndWait(QMessageBox &box, bool toFront)
{
    QEventLoop loop;
    QObject::connect(&box, &QMessageBox::finished, &loop, &QEventLoop::quit);
    box.setWindowModality(Qt::NonModal);
    box.show();
    if (toFront) {
        box.raise();
        box.activateWindow();
    }
    loop.exec();
}

// While it lives, input meant for any window other than `box` is dropped,
// and a click there brings the box to the front. This blocks the program's
// other windows as Qt's application modality does, except that a request to
// close the main window still reaches it: closing the window ends the
// program even while a study waits in such a box.
class InputBlocker final : public QObject {
public:
    explicit InputBlocker(QWidget *box) : box_(box) { qApp->installEventFilter(this); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (!isInput(event->type()) || belongsToBox(watched))
            return false;
        if (event->type() == QEvent::MouseButtonPress) {
            box_->raise();
            box_->activateWindow();
        }
        event->accept(); // also keeps a dropped ShortcutOverride from firing a shortcut
        return true;
    }

private:
    static bool isInput(QEvent::Type type)
    {
        switch (type) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel:
        case QEvent::KeyPress:
        case QEvent::KeyRelease:
        case QEvent::ShortcutOverride:
        case QEvent::Shortcut:
        case QEvent::ContextMenu:
        case QEvent::TouchBegin:
        case QEvent::TouchUpdate:
        case QEvent::TouchEnd:
        case QEvent::TabletPress:
        case QEvent::TabletMove:
        case QEvent::TabletRelease:
        case QEvent::Drop:
            return true;
        default:
            return false;
        }
    }

    bool belongsToBox(QObject *watched) const
    {
        if (auto *widget = qobject_cast<QWidget *>(watched))
            return widget->window() == box_;
        if (auto *window = qobject_cast<QWindow *>(watched))
            return window == box_->windowHandle();
        // Shortcuts are QActions and QShortcuts: the box's are its children.
        for (QObject *o = watched; o; o = o->parent())
            if (o == box_)
                return true;
        return false;
    }

    QWidget *box_;
};

} // namespace

void WidenForTitle(QWidget &dialog)
{
    const QScreen *screen = dialog.screen() ? dialog.screen() : QGuiApplication::primaryScreen();
    dialog.setMinimumWidth(titleFittingWidth(dialog, screen->availableGeometry()));
}

void MessageBoxDialogs::setMainWindow(QWidget *window)
{
    mainWindow_ = window;
}

void MessageBoxDialogs::message(QWidget *window, const QString &text, const QString &caption,
                                Owner owner)
{
    QWidget *centreOver = window ? window : mainWindow_.data();
    switch (owner) {
    case Owner::MainWindow: {
        MessageBox box(window, centreOver, text, caption);
        box.setWindowModality(Qt::WindowModal);
        box.exec();
        break;
    }
    case Owner::None: {
        // A child window of the main window, so that the window manager keeps
        // it above the main window; not modal, so the main window stays usable.
        MessageBox box(window, centreOver, text, caption);
        const QPointer<QMessageBox> outer = open_;
        open_ = &box;
        showAndWait(box, false);
        open_ = outer;
        break;
    }
    case Owner::NoneOnTop: {
        MessageBox box(nullptr, centreOver, text, caption);
        const InputBlocker blocker(&box);
        showAndWait(box, true);
        break;
    }
    }
}

StudyChoice MessageBoxDialogs::sweepWarning(QWidget *window, const QString &text,
                                            const QString &caption)
{
    MessageBox box(window, window ? window : mainWindow_.data(), text, caption);
    QPushButton *end =
        box.addButton(ExerciseText(texts::messages::endStudy), QMessageBox::RejectRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(end);
    const QPointer<QMessageBox> outer = open_;
    open_ = &box;
    showAndWait(box, false);
    open_ = outer;
    return box.clickedButton() == end ? StudyChoice::EndStudy : StudyChoice::GoOn;
}

void MessageBoxDialogs::errorDisplay(const QString &text, const QString &caption)
{
    MessageBox box(nullptr, mainWindow_, text, caption);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void MessageBoxDialogs::bringToFront()
{
    if (open_) {
        open_->raise();
        open_->activateWindow();
    }
}

QString ApplicationTitle(const QString &fileName)
{
    const QString name = fileName.section(u'.', 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

QString ApplicationTitle()
{
    static const QString title = ApplicationTitle(QString::fromStdString(ExecutableFileName()));
    return title;
}

void ShowException(Dialogs &dialogs, std::string_view message)
{
    const std::string shown = ErrorDisplayText(message);
    dialogs.errorDisplay(QString::fromUtf8(shown.data(), shown.size()), ApplicationTitle());
}
