// The real message boxes, shown on the offscreen platform: what they block,
// where they stand, how they show a text, and that they fit the screen.

// Mouse events take the window system's road, where modality is applied.
#define QTEST_QPA_MOUSE_HANDLING

#include <functional>
#include <memory>

#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QtTest>

#include "Dialogs.h"

namespace {

// Watches for the program's message boxes: each one shown is handed to
// `whileOpen` and then closed with its OK button, unless it is gone already.
class BoxWatcher {
public:
    explicit BoxWatcher(std::function<void(QMessageBox *)> whileOpen)
        : whileOpen_(std::move(whileOpen))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] { poll(); });
        timer_.start(5);
    }
    int seen = 0;

private:
    void poll()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            auto *box = qobject_cast<QMessageBox *>(widget);
            if (!box || !box->isVisible() || box == last_)
                continue;
            last_ = box;
            ++seen;
            whileOpen_(box);
            if (last_ && last_->isVisible())
                last_->button(QMessageBox::Ok)->click();
            return;
        }
    }

    std::function<void(QMessageBox *)> whileOpen_;
    QTimer timer_;
    QPointer<QMessageBox> last_;
};

// A main window of the window's design size and font, with two fields, and
// the real boxes centred over it.
struct Window {
    QWidget widget;
    MessageBoxDialogs dialogs;
    QLineEdit *first = new QLineEdit(&widget);
    QLineEdit *second = new QLineEdit(&widget);

    Window()
    {
        QFont font(QStringLiteral("Liberation Sans"));
        font.setPixelSize(11);
        widget.setFont(font);
        widget.setGeometry(150, 100, 533, 406);
        second->move(0, 100);
        dialogs.setMainWindow(&widget);
        widget.show();
        first->setFocus();
        widget.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&widget));
    }
};

// Shows a box of each kind: a message with one of the three owners, or the error display.
enum class Kind { OwnedByWindow, Warning, OnTop, ErrorDisplay };

void show(MessageBoxDialogs &dialogs, QWidget *window, Kind kind, const QString &text)
{
    const QString caption = QStringLiteral("Ошибка");
    switch (kind) {
    case Kind::OwnedByWindow:
        return dialogs.message(window, text, caption, Owner::MainWindow);
    case Kind::Warning:
        return dialogs.message(window, text, caption, Owner::None);
    case Kind::OnTop:
        return dialogs.message(window, text, caption, Owner::NoneOnTop);
    case Kind::ErrorDisplay:
        return dialogs.errorDisplay(text, caption);
    }
}

void addKinds()
{
    QTest::addColumn<Kind>("kind");
    QTest::newRow("owned by the window") << Kind::OwnedByWindow;
    QTest::newRow("study warning") << Kind::Warning;
    QTest::newRow("logarithm report") << Kind::OnTop;
    QTest::newRow("error display") << Kind::ErrorDisplay;
}

QLabel *textLabel(QMessageBox *box)
{
    return box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // A study warning leaves the window usable; every other box blocks it.
    void blocking_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("windowUsable");
        QTest::newRow("owned by the window") << Kind::OwnedByWindow << false;
        QTest::newRow("study warning") << Kind::Warning << true;
        QTest::newRow("logarithm report") << Kind::OnTop << false;
        QTest::newRow("error display") << Kind::ErrorDisplay << false;
    }
    void blocking();

    // A study warning is a window of its own kept above the main window, and
    // comes to the front when asked.
    void warningStaysAboveTheWindow()
    {
        Window window;
        MessageBoxDialogs &dialogs = window.dialogs;
        bool checked = false;
        BoxWatcher watcher([&](QMessageBox *box) {
            QCOMPARE(box->windowHandle()->transientParent(), window.widget.windowHandle());
            window.widget.activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(&window.widget));
            dialogs.bringToFront();
            QVERIFY(QTest::qWaitForWindowActive(box));
            checked = true;
        });
        show(dialogs, &window.widget, Kind::Warning, QStringLiteral("warning"));
        QVERIFY(checked);
    }

    // The warning at a sweep point has a second button that ends the study:
    // Esc and that button end it, Enter and OK go on. It leaves the window
    // usable, as the other study warnings do.
    void sweepWarningOffersTheEnd_data()
    {
        QTest::addColumn<int>("answer"); // a key, or 0 for the end button, 1 for OK
        QTest::addColumn<bool>("ends");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << true;
        QTest::newRow("the end button") << 0 << true;
        QTest::newRow("Enter") << int(Qt::Key_Return) << false;
        QTest::newRow("OK") << 1 << false;
    }
    void sweepWarningOffersTheEnd()
    {
        QFETCH(int, answer);
        QFETCH(bool, ends);
        Window window;
        BoxWatcher watcher([&](QMessageBox *box) {
            QCOMPARE(box->buttons().size(), 2);
            QAbstractButton *end = nullptr;
            for (QAbstractButton *b : box->buttons())
                if (b->text() == QStringLiteral("Прервать расчёт"))
                    end = b;
            QVERIFY(end);
            QCOMPARE(box->defaultButton(), box->button(QMessageBox::Ok));
            QVERIFY(box->windowModality() == Qt::NonModal);
            QVERIFY(QTest::qWaitForWindowActive(box));
            if (answer == 0)
                end->click();
            else if (answer == 1)
                box->button(QMessageBox::Ok)->click();
            else
                QTest::keyClick(box, Qt::Key(answer));
        });
        const StudyChoice choice = window.dialogs.sweepWarning(
            &window.widget, QStringLiteral("warning"), QStringLiteral("Ошибка"));
        QCOMPARE(watcher.seen, 1);
        QCOMPARE(choice, ends ? StudyChoice::EndStudy : StudyChoice::GoOn);
    }

    // A box is wide enough for the title bar to show its whole title beside
    // the window manager's buttons, whatever its text.
    void wideEnoughForItsTitle_data()
    {
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("the program's name over a short text") << QStringLiteral("earthing") << "x";
        QTest::newRow("a long caption")
            << QStringLiteral("Исследование и расчёт рабочего заземления")
            << QStringLiteral("Floating point overflow.");
    }
    void wideEnoughForItsTitle()
    {
        QFETCH(QString, caption);
        QFETCH(QString, text);
        Window window;
        int width = 0;
        BoxWatcher watcher([&](QMessageBox *box) { width = box->width(); });
        window.dialogs.errorDisplay(text, caption);
        QCOMPARE(watcher.seen, 1);
        QVERIFY2(width >= TitleWidth(caption, window.widget.font()) + 150,
                 qPrintable(QString::number(width)));
    }

    // Every box stands centred over the main window and takes its font.
    void centredOverTheWindowInItsFont_data() { addKinds(); }
    void centredOverTheWindowInItsFont()
    {
        QFETCH(Kind, kind);
        Window window;
        MessageBoxDialogs &dialogs = window.dialogs;
        BoxWatcher watcher([&](QMessageBox *box) {
            const QPoint offset =
                box->frameGeometry().center() - window.widget.frameGeometry().center();
            QVERIFY2(offset.manhattanLength() <= 2,
                     qPrintable(QStringLiteral("off by %1, %2").arg(offset.x()).arg(offset.y())));
            QCOMPARE(textLabel(box)->font(), window.widget.font());
        });
        show(dialogs, &window.widget, kind, QStringLiteral("Проверьте значения L и L1"));
        QCOMPARE(watcher.seen, 1);
    }

    // The text is shown as it stands, never read as rich text; a control
    // character shows as its symbol.
    void plainText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("shown");
        QTest::newRow("markup") << "'<b>5</b>' is not a valid floating point value."
                                << "'<b>5</b>' is not a valid floating point value.";
        QTest::newRow("entity") << "'&lt;5'"
                                << "'&lt;5'";
        QTest::newRow("NUL") << QStringLiteral("'2") + QChar(0) + QStringLiteral("7'")
                             << QStringLiteral("'2␀7'");
    }
    void plainText()
    {
        QFETCH(QString, text);
        QFETCH(QString, shown);
        Window window;
        MessageBoxDialogs &dialogs = window.dialogs;
        BoxWatcher watcher([&](QMessageBox *box) {
            QCOMPARE(textLabel(box)->textFormat(), Qt::PlainText);
            QCOMPARE(textLabel(box)->text(), shown);
        });
        show(dialogs, &window.widget, Kind::ErrorDisplay, text);
        QCOMPARE(watcher.seen, 1);
    }

    // However long the text, the box and its OK button lie on the screen,
    // and Ctrl+C copies the whole text.
    void fitsTheScreen_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("5000 lines") << QStringLiteral("1\n").repeated(5000);
        QTest::newRow("a line of 32767 digits") << QString(32767, u'7');
        QTest::newRow("40000 words") << QStringLiteral("abc ").repeated(40000);
        QTest::newRow("a long word and short lines")
            << QString(300, u'x') + QStringLiteral("\nb\nc");
    }
    void fitsTheScreen()
    {
        QFETCH(QString, text);
        Window window;
        MessageBoxDialogs &dialogs = window.dialogs;
        BoxWatcher watcher([&](QMessageBox *box) {
            const QRect screen = box->screen()->availableGeometry();
            QVERIFY2(screen.contains(box->frameGeometry()),
                     qPrintable(QStringLiteral("%1 x %2 at %3, %4")
                                    .arg(box->width())
                                    .arg(box->height())
                                    .arg(box->x())
                                    .arg(box->y())));
            QAbstractButton *ok = box->button(QMessageBox::Ok);
            QVERIFY(screen.contains(QRect(ok->mapToGlobal(QPoint()), ok->size())));
            QVERIFY(textLabel(box)->text().size() < 10000);

            QVERIFY(QTest::qWaitForWindowActive(box));
            QGuiApplication::clipboard()->clear();
            QTest::keySequence(box, QKeySequence::Copy);
            QCOMPARE(QGuiApplication::clipboard()->text(), text);
        });
        show(dialogs, &window.widget, Kind::ErrorDisplay, text);
        QCOMPARE(watcher.seen, 1);
    }

    // A box that blocks every window is not one of Qt's modal windows, which
    // would drop the window manager's request to close the main window: the
    // request reaches the window, so that the program can end.
    // (scripts/check-stacking sends that request through a window manager.)
    void closingTheWindowDuringABoxOnTop()
    {
        Window window;
        MessageBoxDialogs &dialogs = window.dialogs;
        BoxWatcher watcher([&](QMessageBox *) {
            QCOMPARE(QGuiApplication::modalWindow(), nullptr);
            window.widget.windowHandle()->close();
            QVERIFY(!window.widget.isVisible());
        });
        show(dialogs, &window.widget, Kind::OnTop, QStringLiteral("log: SING error"));
        QCOMPARE(watcher.seen, 1);
    }
};

void DialogsTest::blocking()
{
    QFETCH(Kind, kind);
    QFETCH(bool, windowUsable);
    Window window;
    MessageBoxDialogs &dialogs = window.dialogs;
    BoxWatcher watcher([&](QMessageBox *) {
        QTest::mouseClick(window.second, Qt::LeftButton);
        QTest::qWait(20);
        QCOMPARE(window.widget.focusWidget() == window.second, windowUsable);
    });
    show(dialogs, &window.widget, kind, QStringLiteral("text"));
    QCOMPARE(watcher.seen, 1);
}

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
