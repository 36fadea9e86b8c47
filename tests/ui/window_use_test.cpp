// The window as a user meets it: where it opens, the keys that press its
// buttons, where the keyboard focus shows, the colours of the table's memos,
// and the help. ctest runs it at display scales 1 and 2 (QT_SCALE_FACTOR).

#include <memory>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTextDocument>
#include <QTextEdit>
#include <QtTest>

#include "Anchoring.h"
#include "HelpWindow.h"
#include "ParameterFields.h"
#include "WindowFixture.h"

class WindowUseTest : public QObject, WindowFixture {
    Q_OBJECT

    HelpWindow *help() const { return form_->findChild<HelpWindow *>(); }
    // A number with the user's decimal separator, as the help writes it.
    static QString number(double value) { return QLocale::system().toString(value); }

    // The window's picture of `area` (in the form's coordinates).
    QImage picture(QRect area) { return form_->grab(area).toImage(); }

private slots:
    void init()
    {
        openWindow();
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup() { closeWindow(); }

    void openingPosition_data()
    {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<QPoint>("position");
        const QPoint designed(174, 129);
        QTest::newRow("fits") << QRect(0, 0, 1024, 768) << designed;
        QTest::newRow("fits exactly") << QRect(0, 0, 715, 562) << designed;
        QTest::newRow("a little narrow") << QRect(0, 0, 700, 768) << QPoint(159, 129);
        QTest::newRow("a little low") << QRect(0, 0, 1024, 500) << QPoint(174, 67);
        QTest::newRow("scale 2 on 1024 x 768") << QRect(0, 0, 512, 384) << QPoint(0, 0);
        QTest::newRow("a second screen") << QRect(1024, 0, 800, 600) << QPoint(1024, 129);
    }
    void openingPosition()
    {
        QFETCH(QRect, area);
        QFETCH(QPoint, position);
        QCOMPARE(OpeningPosition(area, QSize(541, 433), QPoint(174, 129)), position);
    }

    // The window opens at its design size, where designed when it fits the
    // screen there, and otherwise inside the screen's available area.
    void opensOnTheScreen()
    {
        QCOMPARE(form_->size(), QSize(533, 406));
        const QRect area = form_->screen()->availableGeometry();
        const QRect designed(QPoint(174, 129), QSize(541, 433));
        if (area.contains(designed))
            QCOMPARE(form_->pos(), designed.topLeft());
        else
            QCOMPARE(form_->pos(), OpeningPosition(area, designed.size(), designed.topLeft()));
        QVERIFY(area.contains(form_->pos()));
    }

    // Enter and the keypad's Enter press the focused Start, Next and Compute buttons.
    void enterPressesTheFocusedButton_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("button");
        QTest::addColumn<bool>("keypad");
        for (const bool keypad : {false, true}) {
            const char *key = keypad ? "keypad Enter" : "Enter";
            QTest::addRow("%s on Start", key) << 0 << "BitBtn7" << keypad;
            QTest::addRow("%s on Next", key) << 2 << "BitBtn8" << keypad;
            QTest::addRow("%s on Compute", key) << 5 << "BitBtn3" << keypad;
        }
    }
    void enterPressesTheFocusedButton()
    {
        QFETCH(int, page);
        QFETCH(QString, button);
        QFETCH(bool, keypad);
        panel("Panel3")->setVisible(page != 0);
        showPage(page);
        auto *target = form_->findChild<QPushButton *>(button);
        target->setFocus(Qt::TabFocusReason);
        QSignalSpy clicks(target, &QPushButton::clicked);
        if (keypad)
            QTest::keyClick(target, Qt::Key_Enter, Qt::KeypadModifier);
        else
            QTest::keyClick(target, Qt::Key_Return);
        QCOMPARE(clicks.size(), 1);
    }

    // The keyboard focus shows: on the tab strip, where it is at start-up,
    // and on a read-only memo of the coefficient table.
    void focusIsShown()
    {
        QWidget *tabs = pages()->tabBar();
        QCOMPARE(QApplication::focusWidget(), tabs);
        const QRect strip(tabs->mapTo(form_.get(), QPoint()), tabs->size());
        const QImage focused = picture(strip);
        button("BitBtn7")->setFocus(Qt::TabFocusReason);
        QVERIFY(picture(strip) != focused);

        panel("Panel3")->show();
        showPage(2);
        // The memo with a margin around it, where a frame may stand.
        const QRect around =
            QRect(memo("Memo5")->mapTo(form_.get(), QPoint()), memo("Memo5")->size())
                .adjusted(-3, -3, 3, 3);
        button("BitBtn8")->setFocus(Qt::TabFocusReason);
        const QImage unfocused = picture(around);
        memo("Memo5")->setFocus(Qt::TabFocusReason);
        QVERIFY(picture(around) != unfocused);
    }

    // The headings of the coefficient table are on the info colour, its
    // values on the button face.
    void tableColours()
    {
        const QColor infoBk(255, 255, 225);
        const QColor buttonFace = form_->palette().color(QPalette::Button);
        for (QTextEdit *memo : {memo("Memo3"), memo("Memo4"), memo("Memo5"), memo("Memo6"),
                                memo("Memo7"), memo("Memo8")})
            QCOMPARE(memo->palette().color(QPalette::Base), infoBk);
        for (QTextEdit *memo :
             {memo("Memo9"), memo("Memo10"), memo("Memo11"), memo("Memo12"), memo("Memo13")})
            QCOMPARE(memo->palette().color(QPalette::Base), buttonFace);
    }

    // The help: F1 opens it from anywhere in the window, «Справка (F1)» from
    // the chart's menu, and it tells each parameter's meaning, unit and range
    // from the program's own tables, why K1 and K2 come from the seasonal
    // table, what each study sweeps, the formulas and the chart's keys.
    // F1 on any page, with the focus in a field or on a button.
    void f1OpensTheHelp_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("title page") << 0;
        QTest::newRow("task page, in a field") << 1;
        QTest::newRow("study page") << 4;
    }
    void f1OpensTheHelp()
    {
        QFETCH(int, page);
        showPage(page);
        if (page == 1)
            lineEdit("Edit_D")->setFocus();
        QVERIFY(help() && !help()->isVisible());
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : form_.get(),
                        Qt::Key_F1);
        QVERIFY(help()->isVisible());
        QVERIFY(help()->windowTitle().startsWith(QStringLiteral("Справка")));
        QVERIFY(dialogs_->shown.isEmpty());
    }

    void chartMenuOpensTheHelp()
    {
        QAction *item = nullptr;
        for (QAction *a : exports()->menu()->actions())
            if (a->text() == QStringLiteral("Справка (F1)"))
                item = a;
        QVERIFY(item);
        item->trigger();
        QVERIFY(help()->isVisible());
    }

    void tellsWhatTheUserNeeds()
    {
        const QString html = HelpText();
        QVERIFY(!html.contains(QStringLiteral("{{")));
        QTextDocument document;
        document.setHtml(html);
        const QString text = document.toPlainText();
        // Every parameter: letter, meaning and unit in its row; the meaning
        // spelt right and D called what the formulas call it, a diameter.
        for (const ParameterField &f : kParameterFields) {
            const QString meaning = QString::fromUtf8(f.name).simplified();
            QVERIFY2(text.contains(meaning), qPrintable(meaning));
            if (*f.unit)
                QVERIFY2(text.contains(meaning + u'\n' + QString::fromUtf8(f.unit)),
                         qPrintable(meaning));
        }
        const QStringList expected = {
            QStringLiteral("от %1 до 15").arg(number(2.7)), // L, from the task's limits
            QStringLiteral("от %1 до 3").arg(number(0.8)),  // F
            QStringLiteral("от %1 до %2").arg(number(0.05), number(0.09)),
            QStringLiteral("больше L"),
            QStringLiteral("Ом·м"),
            QStringLiteral("Почему K1 и K2 берутся из таблицы сезонности"),
            QStringLiteral("V(L)"),
            QStringLiteral("от 0,8 до 3,2 м"),
            QStringLiteral("Rсист = Rв·Rг / (Rв·ηг + Rг·ηв·N)"),
            QStringLiteral("V = (N·L·Sв + (N − 1)·L1·Sг) · 0,1"),
            QStringLiteral("Ctrl+0"),
            QStringLiteral("Ctrl+Shift+C"),
            QStringLiteral("Shift+F10"),
            QStringLiteral("Ctrl+P"),
            QStringLiteral("Прервать расчёт"),
            QStringLiteral("Диаметр вертикальных электродов"),
            QStringLiteral("Глубина размещения полос"),
            QStringLiteral("Кнопка «Далее» ничего не проверяет"),
            QStringLiteral("Введённое F поэтому не используется ни в одном исследовании"),
            QStringLiteral("Если N превысило 100"),
        };
        for (const QString &s : expected)
            QVERIFY2(text.contains(s), qPrintable(s));
        for (const QString &s : {QStringLiteral("Глуьина"), QStringLiteral("Ширина вертикальных"),
                                 QStringLiteral("сотни")})
            QVERIFY2(!text.contains(s), qPrintable(s));
        // The page's own parts of the shared text stay out of the window.
        for (const QString &s :
             {QStringLiteral("Копировать ссылку"), QStringLiteral("десятичной запятой")})
            QVERIFY2(!text.contains(s), qPrintable(s));
    }
};

QTEST_MAIN(WindowUseTest)
#include "window_use_test.moc"
