// Moving through the pages and reading the parameters: the Start and Next
// buttons, every way the user can ask to leave a page, the check of the task
// page's limits and the reading of the eleven fields into the record; the
// pages the first one hides, built once it is painted or when first reached.
// Runs under Russian regional settings, whose decimal comma the default texts
// use.

#include <cstring>
#include <memory>

#include <QAccessible>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>
#include <QWheelEvent>
#include <QtTest>

#include "Dialogs.h"
#include "ParameterTable.h"
#include "WindowFixture.h"

namespace {

const QString kCheckL = QStringLiteral("Проверьте значения L и L1");
const QString kCheckF = QStringLiteral("Проверьте значения F");
const QString kErrorCaption = QStringLiteral("Ошибка");

// A record with every field set to a value no edit holds, to see what was read.
CalcState untouched()
{
    CalcState c{};
    float *fields = &c.SweepStartL1;
    for (std::size_t i = 0; i < sizeof(CalcState) / sizeof(float); ++i)
        fields[i] = -1000.0f - i;
    return c;
}

bool same(const CalcState &a, const CalcState &b)
{
    return std::memcmp(&a, &b, sizeof(CalcState)) == 0;
}

} // namespace

class NavigationTest : public QObject, WindowFixture {
    Q_OBJECT

    QTabBar *tabs() const { return pages()->tabBar(); }

    // Shows a page as the program would, asking nothing and reading nothing.
    void setPage(int page)
    {
        pages()->setCurrentIndex(page);
        form_->PageControl1Change(nullptr);
        QCoreApplication::processEvents();
    }

    QLineEdit *edit(const QString &letter) const
    {
        return form_->findChild<QLineEdit *>(QStringLiteral("Edit_") + letter);
    }

    // Which of the eleven edits can be edited, as letters; each letter's
    // caption must agree with its edit.
    QString enabledFields() const
    {
        QStringList enabled;
        for (const char *p : {"L", "L1", "D", "D1", "F", "Q", "Q1", "I", "R", "K1", "K2"}) {
            const QString letter = QString::fromLatin1(p);
            auto *caption = form_->findChild<QWidget *>(QStringLiteral("StaticText_") + letter);
            if (caption->isEnabled() != edit(letter)->isEnabled())
                return letter + QStringLiteral(" differs from its caption");
            if (edit(letter)->isEnabled())
                enabled << letter;
        }
        return enabled.join(u' ');
    }

    // The user's ways of asking for another page.
    // PressTab is a screen reader's press on a tab: the press action of the
    // tab in the tab strip's accessible interface.
    enum Path { ClickTab, ArrowRight, ArrowLeft, CtrlTab, CtrlShiftTab, PressTab };

    // Asks for page `target` by `path`, from the control `from` for the keys.
    void ask(Path path, int target, QWidget *from = nullptr)
    {
        switch (path) {
        case ClickTab:
            QTest::mouseClick(tabs(), Qt::LeftButton, {}, tabs()->tabRect(target).center());
            break;
        case ArrowRight:
            QTest::keyClick(tabs(), Qt::Key_Right);
            break;
        case ArrowLeft:
            QTest::keyClick(tabs(), Qt::Key_Left);
            break;
        case CtrlTab:
            QTest::keyClick(from ? from : tabs(), Qt::Key_Tab, Qt::ControlModifier);
            break;
        case CtrlShiftTab:
            QTest::keyClick(from ? from : tabs(), Qt::Key_Backtab,
                            Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case PressTab: {
            QAccessibleInterface *tab =
                QAccessible::queryAccessibleInterface(tabs())->child(target);
            QCOMPARE(tab->role(), QAccessible::PageTab);
            QCOMPARE(tab->text(QAccessible::Name), tabs()->tabText(target));
            QCOMPARE(tab->actionInterface()->actionNames(),
                     QStringList{QAccessibleActionInterface::pressAction()});
            tab->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            QCoreApplication::processEvents(); // the press asks once it has returned
            break;
        }
        }
    }

    static const char *pathName(Path path)
    {
        const char *names[] = {"click", "Right", "Left", "Ctrl+Tab", "Ctrl+Shift+Tab", "press"};
        return names[path];
    }

private slots:
    void init() { QVERIFY(openWindow(untouched())); }

    void cleanup() { closeWindow(); }

    // The window opens on the title page with the panel hidden, every field
    // enabled as created, and nothing read or shown.
    void opening()
    {
        QCOMPARE(pages()->currentIndex(), 0);
        QVERIFY(panel("Panel3")->isHidden());
        QCOMPARE(pages()->width(), form_->width());
        QCOMPARE(enabledFields(), QStringLiteral("L L1 D D1 F Q Q1 I R K1 K2"));
        QVERIFY(same(calc_, untouched()));
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // Start and Next move one page on without reading or testing anything,
    // then show the panel and fields of the new page.
    void startAndNext()
    {
        edit("L")->setText("20"); // out of its limits, and never read by a button
        QPushButton *buttons[] = {button("BitBtn7"), button("BitBtn9"), button("BitBtn8"),
                                  button("BitBtn6"), button("BitBtn4")};
        for (int page = 0; page < 5; ++page) {
            QCOMPARE(pages()->currentIndex(), page);
            QTest::mouseClick(buttons[page], Qt::LeftButton);
            QCOMPARE(pages()->currentIndex(), page + 1);
            QVERIFY(panel("Panel3")->isVisible());
        }
        QVERIFY(dialogs_->shown.isEmpty());
        QVERIFY(same(calc_, untouched()));
    }

    void startShowsThePanelAgain()
    {
        setPage(3);
        ask(ClickTab, 0);
        QVERIFY(panel("Panel3")->isHidden());
        QTest::mouseClick(button("BitBtn7"), Qt::LeftButton);
        QCOMPARE(pages()->currentIndex(), 1);
        QVERIFY(panel("Panel3")->isVisible());
        QCOMPARE(enabledFields(), QStringLiteral("L L1 D D1 F Q Q1 I R"));
        QCOMPARE(pages()->width(), form_->width() - panel("Panel3")->width());
    }

    // After every change the user makes, the panel and the fields follow the page.
    void pageStates_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<bool>("panel");
        QTest::addColumn<QString>("fields");
        QTest::newRow("0 title") << 0 << false << "L L1 K1 K2";
        QTest::newRow("1 task") << 1 << true << "L L1 D D1 F Q Q1 I R";
        QTest::newRow("2 coefficients") << 2 << true << "K1 K2";
        QTest::newRow("3 V(L)") << 3 << true << "L L1 K1 K2";
        QTest::newRow("4 V(L1)") << 4 << true << "L L1 K1 K2";
        QTest::newRow("5 V(F)") << 5 << true << "L L1 K1 K2";
    }

    void pageStates()
    {
        QFETCH(int, page);
        QFETCH(bool, panel);
        QFETCH(QString, fields);
        for (const int from : {0, 3})
            for (const Path path : {ClickTab, PressTab}) {
                if (from == page)
                    continue;
                setPage(from);
                ask(path, page);
                const QByteArray way =
                    QByteArray(pathName(path)) + " from " + QByteArray::number(from);
                QVERIFY2(pages()->currentIndex() == page, way);
                QVERIFY2(this->panel("Panel3")->isVisible() == panel, way);
                QVERIFY2(enabledFields() == fields, way + ": " + enabledFields().toUtf8());
            }
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // Tab walks the page's controls by their tab order, then the enabled
    // edits of the panel from top to bottom, then back to the tabs.
    void tabSequence_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("sequence");
        QTest::newRow("0 title") << 0 << "tabs BitBtn7";
        QTest::newRow("1 task") << 1
                                << "tabs BitBtn9 Edit_L Edit_L1 Edit_D Edit_D1 Edit_F "
                                   "Edit_Q Edit_Q1 Edit_I Edit_R";
        QTest::newRow("2 coefficients") << 2
                                        << "tabs Memo3 Memo4 Memo5 Memo6 Memo7 Memo8 Memo9 "
                                           "Memo10 Memo11 Memo12 Memo13 BitBtn8 Edit_K1 Edit_K2";
        QTest::newRow("3 V(L)") << 3
                                << "tabs BitBtn1 Memo14 Memo15 BitBtn6 Edit_L Edit_L1 "
                                   "Edit_K1 Edit_K2";
        QTest::newRow("4 V(L1)") << 4
                                 << "tabs BitBtn2 Memo16 BitBtn4 Edit_L Edit_L1 Edit_K1 "
                                    "Edit_K2";
        QTest::newRow("5 V(F)") << 5 << "tabs BitBtn3 Memo17 Edit_L Edit_L1 Edit_K1 Edit_K2";
    }

    void tabSequence()
    {
        QFETCH(int, page);
        QFETCH(QString, sequence);
        setPage(page);
        QStringList walked{QStringLiteral("tabs")};
        for (QWidget *w = tabs()->nextInFocusChain(); w != tabs(); w = w->nextInFocusChain())
            if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy() && w->isVisible() &&
                w->isEnabled())
                walked << w->objectName();
        QCOMPARE(walked.join(u' '), sequence);
    }

    // The pages the first page hides are built after the first paint, or at
    // once by whatever reaches them first; either way the window is the one
    // built whole before it is shown: every control where it belongs, as
    // shown or hidden, named and described, in the same Tab order.
    void builtLaterAsBuiltAtOnce_data()
    {
        QTest::addColumn<int>("way");
        QTest::newRow("after the first paint") << 0;
        QTest::newRow("a page set by the program") << 1;
        QTest::newRow("Ctrl+Tab") << 2;
        QTest::newRow("Start") << 3;
        QTest::newRow("the report") << 4;
        QTest::newRow("the study pages") << 5;
        QTest::newRow("a page set after a resize") << 6;
    }

    void builtLaterAsBuiltAtOnce()
    {
        QFETCH(int, way);
        RecordingDialogs dialogs;
        CalcState calc{};
        TForm1 atOnce(dialogs, calc);
        atOnce.completeWindow();
        atOnce.show();
        QVERIFY(QTest::qWaitForWindowExposed(&atOnce));

        TForm1 later(dialogs, calc);
        QVERIFY(!later.isComplete());
        QVERIFY(!later.findChild<QWidget *>(QStringLiteral("Memo1")));
        later.show();
        QVERIFY(!later.isComplete()); // not before the event loop has painted it
        auto *tabs = Named<PageControl>(later, "PageControl1");
        if (way == 6) // the controls built later follow the size the window has then
            for (TForm1 *form : {&atOnce, &later})
                form->resize(900, 700);
        QVERIFY(!later.isComplete());
        switch (way) {
        case 0:
            QVERIFY(QTest::qWaitForWindowExposed(&later));
            QTRY_VERIFY(later.isComplete());
            break;
        case 1:
        case 6:
            tabs->setCurrentIndex(3);
            break;
        case 2:
            QTest::keyClick(tabs->tabBar(), Qt::Key_Tab, Qt::ControlModifier);
            QCOMPARE(tabs->currentIndex(), 1);
            break;
        case 3:
            Named<QPushButton>(later, "BitBtn7")->click();
            QCOMPARE(tabs->currentIndex(), 1);
            break;
        case 4:
            QVERIFY(!later.reportContent().title.empty());
            break;
        case 5:
            QCOMPARE(later.studyPages().size(), 3);
            break;
        }
        QVERIFY(later.isComplete());
        QVERIFY(QTest::qWaitForWindowExposed(&later));
        QCOMPARE(later.size(), atOnce.size());
        QVERIFY(dialogs.shown.isEmpty());

        // Page by page, what each shows; then the Tab order.
        const auto described = [](TForm1 &form) {
            auto *pages = Named<PageControl>(form, "PageControl1");
            QStringList lines;
            for (int page = 0; page < pages->count(); ++page) {
                pages->setCurrentIndex(page);
                form.PageControl1Change(nullptr);
                QCoreApplication::processEvents();
                for (QWidget *w : form.findChildren<QWidget *>()) {
                    if (!w->isVisible() || w->objectName().isEmpty() ||
                        w->objectName().startsWith(u"qt_"))
                        continue;
                    const QRect r = w->geometry();
                    lines << QStringLiteral("page %1: %2 in %3 at %4,%5 %6x%7: %8; %9")
                                 .arg(page)
                                 .arg(w->objectName(), w->parentWidget()->objectName())
                                 .arg(r.x())
                                 .arg(r.y())
                                 .arg(r.width())
                                 .arg(r.height())
                                 .arg(w->accessibleName(), w->accessibleDescription());
                }
            }
            QStringList chain;
            for (QWidget *w = pages->nextInFocusChain(); w != pages; w = w->nextInFocusChain())
                if ((w->focusPolicy() & Qt::TabFocus) && !w->focusProxy())
                    chain << w->objectName();
            lines << QStringLiteral("Tab: ") + chain.join(u' ');
            return lines;
        };
        QCOMPARE(described(later), described(atOnce));
    }

    // Every way of leaving a page reads all eleven fields, and the change
    // handler runs after the change.
    void leaving_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("path");
        QTest::addColumn<QString>("control"); // where the keys are pressed; "" the tab strip
        QTest::addColumn<int>("to");
        QTest::newRow("click") << 1 << int(ClickTab) << "" << 3;
        QTest::newRow("click back to the title") << 4 << int(ClickTab) << "" << 0;
        QTest::newRow("Right") << 1 << int(ArrowRight) << "" << 2;
        QTest::newRow("Left") << 1 << int(ArrowLeft) << "" << 0;
        QTest::newRow("Ctrl+Tab") << 2 << int(CtrlTab) << "" << 3;
        QTest::newRow("Ctrl+Tab wraps") << 5 << int(CtrlTab) << "" << 0;
        QTest::newRow("Ctrl+Shift+Tab") << 3 << int(CtrlShiftTab) << "" << 2;
        QTest::newRow("Ctrl+Shift+Tab wraps") << 0 << int(CtrlShiftTab) << "" << 5;
        QTest::newRow("Ctrl+Tab from a button") << 2 << int(CtrlTab) << "BitBtn8" << 3;
        QTest::newRow("Ctrl+Tab from a table memo") << 2 << int(CtrlTab) << "Memo3" << 3;
        QTest::newRow("Ctrl+Tab from an editable memo") << 3 << int(CtrlTab) << "Memo14" << 4;
        QTest::newRow("Ctrl+Shift+Tab from a button") << 4 << int(CtrlShiftTab) << "BitBtn2" << 3;
        QTest::newRow("press") << 1 << int(PressTab) << "" << 3;
        QTest::newRow("press back to the title") << 4 << int(PressTab) << "" << 0;
    }

    void leaving()
    {
        QFETCH(int, from);
        QFETCH(int, path);
        QFETCH(QString, control);
        QFETCH(int, to);
        setPage(from);
        ask(Path(path), to, control.isEmpty() ? nullptr : form_->findChild<QWidget *>(control));
        QCOMPARE(pages()->currentIndex(), to);
        QCOMPARE(panel("Panel3")->isVisible(), to != 0);
        QCOMPARE(calc_.L, 2.7f);
        QCOMPARE(calc_.K2, 1.4f);
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // Ctrl+Tab in the parameter panel, the wheel over the tabs, a right
    // click and a click on the active tab change nothing and read nothing.
    void notARequest()
    {
        setPage(1);
        QTest::keyClick(lineEdit("Edit_L"), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(pages()->currentIndex(), 1);
        QTest::keyClick(lineEdit("Edit_K2"), Qt::Key_Backtab,
                        Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(pages()->currentIndex(), 1);
        const QPointF at = tabs()->tabRect(1).center();
        for (const int delta : {-120, 120}) {
            QWheelEvent wheel(at, tabs()->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(tabs(), &wheel);
            QCOMPARE(pages()->currentIndex(), 1);
        }
        QTest::mouseClick(tabs(), Qt::RightButton, {}, tabs()->tabRect(3).center());
        QCOMPARE(pages()->currentIndex(), 1);
        ask(ClickTab, 1);
        QCOMPARE(pages()->currentIndex(), 1);
        setPage(5);
        ask(ArrowRight, 0); // no page after the last: the arrows do not wrap
        QCOMPARE(pages()->currentIndex(), 5);
        QVERIFY(same(calc_, untouched()));
        QVERIFY(dialogs_->shown.isEmpty());
    }

    // Leaving the task page with L out of its limits: the message, owned by
    // the window, and the page stays with its panel and fields. The fields
    // have been read all the same.
    void refusal_data()
    {
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("target");
        QTest::newRow("click on the title tab") << int(ClickTab) << 0;
        QTest::newRow("click on a study tab") << int(ClickTab) << 4;
        QTest::newRow("Right") << int(ArrowRight) << 2;
        QTest::newRow("Left") << int(ArrowLeft) << 0;
        QTest::newRow("Ctrl+Tab") << int(CtrlTab) << 2;
        QTest::newRow("Ctrl+Shift+Tab") << int(CtrlShiftTab) << 0;
        QTest::newRow("press on a study tab") << int(PressTab) << 3;
    }

    void refusal()
    {
        QFETCH(int, path);
        QFETCH(int, target);
        setPage(1);
        edit("L")->setText("20");
        ask(Path(path), target);
        QCOMPARE(pages()->currentIndex(), 1);
        QVERIFY(panel("Panel3")->isVisible());
        QCOMPARE(enabledFields(), QStringLiteral("L L1 D D1 F Q Q1 I R"));
        QCOMPARE(dialogs_->shown,
                 (QList<ShownBox>{messageBox(kCheckL, kErrorCaption, Owner::MainWindow)}));
        QCOMPARE(dialogs_->shown[0].window, form_.get());
        QCOMPARE(calc_.L, 20.0f);
        QCOMPARE(calc_.K2, 1.4f);
    }

    // A text that is not a number, in any edit and whether or not it is
    // enabled or shown: the error display shows it while the old page is
    // still up. A change asked for on the tab strip then takes place, one
    // asked for with Ctrl+Tab does not.
    void conversionErrorWhileLeaving_data()
    {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("path");
        QTest::addColumn<int>("target");
        QTest::addColumn<int>("after");
        QTest::newRow("click") << 4 << int(ClickTab) << 2 << 2;
        QTest::newRow("click, hidden panel") << 0 << int(ClickTab) << 2 << 2;
        QTest::newRow("Right") << 1 << int(ArrowRight) << 2 << 2;
        QTest::newRow("Left") << 3 << int(ArrowLeft) << 2 << 2;
        QTest::newRow("Ctrl+Tab") << 1 << int(CtrlTab) << 2 << 1;
        QTest::newRow("Ctrl+Shift+Tab") << 3 << int(CtrlShiftTab) << 2 << 3;
        QTest::newRow("press") << 4 << int(PressTab) << 2 << 2;
    }

    void conversionErrorWhileLeaving()
    {
        QFETCH(int, from);
        QFETCH(int, path);
        QFETCH(int, target);
        QFETCH(int, after);
        setPage(from);
        const QString fieldsBefore = enabledFields();
        edit("K1")->setText("abc"); // disabled on page 1, hidden on page 0
        int pageWhileShown = -1;
        dialogs_->whileOpen = [&] { pageWhileShown = pages()->currentIndex(); };
        ask(Path(path), target);

        QCOMPARE(dialogs_->shown,
                 (QList<ShownBox>{
                     errorBox("'abc' is not a valid floating point value.", ApplicationTitle())}));
        QCOMPARE(pageWhileShown, from);
        QCOMPARE(pages()->currentIndex(), after);
        if (after != from) {
            QCOMPARE(panel("Panel3")->isVisible(), after != 0); // the change handler ran
            QCOMPARE(enabledFields(), QStringLiteral("K1 K2"));
        } else {
            QCOMPARE(enabledFields(), fieldsBefore);
        }
        // Read up to the faulty edit; it and the one after keep their values.
        QCOMPARE(calc_.R, 4.0f);
        QCOMPARE(calc_.K1, untouched().K1);
        QCOMPARE(calc_.K2, untouched().K2);
        QVERIFY(form_->isVisible());
    }

    // A NUL character is read the same way when the task page is left and by
    // Compute: part of the text, which both refuse with the same message.
    void textWithNul_data()
    {
        QTest::addColumn<QString>("text");
        const QChar nul(0);
        QTest::newRow("inside") << QStringLiteral("2,") + nul + QStringLiteral("7");
        QTest::newRow("alone") << QString(nul);
        QTest::newRow("after the number") << QStringLiteral("2,7") + nul;
        QTest::newRow("before the number") << nul + QStringLiteral("2,7");
    }

    void textWithNul()
    {
        QFETCH(QString, text);
        const QList<ShownBox> refused = {
            errorBox(u'\'' + text + QStringLiteral("' is not a valid floating point value."),
                     ApplicationTitle())};
        setPage(1);
        edit("L")->setText(text);
        ask(CtrlTab, 2);
        QCOMPARE(dialogs_->shown, refused);
        QCOMPARE(pages()->currentIndex(), 1);

        dialogs_->shown.clear();
        setPage(3);
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QCOMPARE(dialogs_->shown, refused);
        QCOMPARE(lineEdit("Edit_L")->text(), text);
    }

    // The limits of the task page, tested on the stored 32-bit values.
    void checkParameters_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("L");
        QTest::addColumn<QString>("L1");
        QTest::addColumn<QString>("F");
        QTest::addColumn<QString>("message"); // "" none: the page may be left
        QTest::newRow("defaults") << 1 << "2,7"
                                  << "5"
                                  << "0,8"
                                  << "";
        QTest::newRow("L 2,69999999 is stored as 2,7") << 1 << "2,69999999"
                                                       << "5"
                                                       << "0,8"
                                                       << "";
        QTest::newRow("L 2,6999999") << 1 << "2,6999999"
                                     << "5"
                                     << "0,8" << kCheckL;
        QTest::newRow("L 15") << 1 << "15"
                              << "20"
                              << "0,8"
                              << "";
        QTest::newRow("L 15,0000001") << 1 << "15,0000001"
                                      << "20"
                                      << "0,8"
                                      << "";
        QTest::newRow("L 15,000001") << 1 << "15,000001"
                                     << "20"
                                     << "0,8" << kCheckL;
        QTest::newRow("L1 equal to L") << 1 << "3"
                                       << "3"
                                       << "0,8" << kCheckL;
        QTest::newRow("L1 below L") << 1 << "3"
                                    << "2,9"
                                    << "0,8" << kCheckL;
        QTest::newRow("L1 just above L") << 1 << "3"
                                         << "3,0000003"
                                         << "0,8"
                                         << "";
        QTest::newRow("F 3") << 1 << "2,7"
                             << "5"
                             << "3"
                             << "";
        QTest::newRow("F 3,0000001") << 1 << "2,7"
                                     << "5"
                                     << "3,0000001"
                                     << "";
        QTest::newRow("F 3,0000002") << 1 << "2,7"
                                     << "5"
                                     << "3,0000002" << kCheckF;
        QTest::newRow("F 0,7999999") << 1 << "2,7"
                                     << "5"
                                     << "0,7999999" << kCheckF;
        QTest::newRow("only the L message") << 1 << "20"
                                            << "5"
                                            << "9" << kCheckL;
        QTest::newRow("other pages test nothing") << 3 << "20"
                                                  << "5"
                                                  << "9"
                                                  << "";
        QTest::newRow("title page tests nothing") << 0 << "1"
                                                  << "1"
                                                  << "0"
                                                  << "";
    }

    void checkParameters()
    {
        QFETCH(int, page);
        QFETCH(QString, L);
        QFETCH(QString, L1);
        QFETCH(QString, F);
        QFETCH(QString, message);
        edit("L")->setText(L);
        edit("L1")->setText(L1);
        edit("F")->setText(F);
        QCOMPARE(form_->CheckParameters(Page(page)), message.isEmpty());
        if (message.isEmpty())
            QVERIFY(dialogs_->shown.isEmpty());
        else
            QCOMPARE(dialogs_->shown,
                     (QList<ShownBox>{messageBox(message, kErrorCaption, Owner::MainWindow)}));
    }

    // Each edit goes to its own field, in order; a failure stops the reading
    // at its edit, whose field keeps its value.
    void readParameters()
    {
        // The panel's default texts are the model's defaults.
        form_->ReadParameters();
        const CalcState defaults = DefaultParameters();
        for (const ParameterDefinition &p : kParameterTable)
            QCOMPARE(calc_.*p.field, defaults.*p.field);

        for (int i = 0; i < 11; ++i)
            edit(kParameterTable[i].letter)->setText(QString::number(i + 1));
        form_->ReadParameters();
        const float read[] = {calc_.L,  calc_.L1, calc_.D, calc_.D1, calc_.F, calc_.Q,
                              calc_.Q1, calc_.I,  calc_.R, calc_.K1, calc_.K2};
        for (int i = 0; i < 11; ++i)
            QCOMPARE(read[i], float(i + 1));
        QCOMPARE(calc_.Depth, untouched().Depth);
        QCOMPARE(calc_.N, untouched().N);

        edit("L")->setText("7");
        edit("Q")->setText("1E39");
        QVERIFY_THROWS_EXCEPTION(EOverflow, form_->ReadParameters());
        QCOMPARE(calc_.L, 7.0f);  // read before
        QCOMPARE(calc_.Q, 6.0f);  // unchanged
        QCOMPARE(calc_.Q1, 7.0f); // not reached

        edit("Q")->setText("");
        try {
            form_->ReadParameters();
            QFAIL("an empty edit was read");
        } catch (const EConvertError &e) {
            QCOMPARE(QString::fromUtf8(e.what()),
                     QStringLiteral("'' is not a valid floating point value"));
        }
    }
};

int main(int argc, char *argv[])
{
    // Regional settings as the default texts expect them; Qt reads them from
    // the environment whether or not the C library has that locale.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    NavigationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "navigation_test.moc"
