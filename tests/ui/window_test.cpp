// The window as it is built: its components, texts, placements, fonts and
// charts, and the error display that every handler reports to.

#include <memory>
#include <new>

#include <QChart>
#include <QChartView>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QStatusBar>
#include <QStyleFactory>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>
#include <QTimer>
#include <QValueAxis>
#include <QtTest>

#include "Dialogs.h"
#include "WindowFixture.h"

namespace {

// The tests build component names from this list, as in Edit_L1 and StaticText_L1. Its order also
// matters: texts_data pairs entry i with row i of its own table of edits, so a parameter moved
// here must be moved there too.
const char *const kParameters[] = {"L", "L1", "D", "D1", "F", "Q", "Q1", "I", "R", "K1", "K2"};

// Puts several texts into one expected value, with line feeds between them and none at the end.
// Empty items still count: {"L", "", ""} gives "L" followed by two line feeds, which is how a
// component with no tooltip and no status tip is written.
QString joined(std::initializer_list<const char *> lines)
{
    QStringList list;
    for (const char *line : lines)
        list << QString::fromUtf8(line);
    return list.join(u'\n');
}

// The nearest named ancestor of a component: its parent as the form describes it.
QString ownerName(QObject *component, TForm1 &form)
{
    // A series is not a widget and has no parent widget to climb, so its owner is found by asking
    // which chart lists it.
    if (auto *series = qobject_cast<QScatterSeries *>(component)) {
        for (QChartView *chart : form.findChildren<QChartView *>())
            if (chart->chart()->series().contains(series))
                return chart->objectName();
        return QString();
    }
    // Anything that is not a scatter series must be a widget here, because the cast is unchecked.
    // Names beginning with qt_ belong to Qt's own helper widgets, such as the stack inside a tab
    // widget. Skipping them makes the owner of TabSheet1 come out as PageControl1.
    for (QWidget *w = static_cast<QWidget *>(component)->parentWidget(); w; w = w->parentWidget())
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(u"qt_"))
            return w->objectName();
    return QString();
}

// Looks among the series of the study pages first, since the search of the form's children does
// not reach them. The result is null when nothing has the name, and also for the form's own name,
// because findChild looks only at descendants.
QObject *component(TForm1 &form, const QString &name)
{
    for (const StudyPage *page : form.studyPages())
        if (page->series()->objectName() == name)
            return page->series();
    return form.findChild<QObject *>(name);
}

} // namespace

// One window, opened in initTestCase, serves all the tests, and Qt Test runs the slots in the
// order they are declared. Size, current page, panel visibility and memo texts therefore carry
// over from one test to the next, so a test sets the state it needs or puts back what it changed.
// A slot named x_data supplies the rows for slot x. QObject has to stay the first base class for
// moc.
class WindowTest : public QObject, WindowFixture {
    Q_OBJECT

    // Shows page `index` as the program sets it, without the change handler.
    void setPage(int index)
    {
        pages()->setCurrentIndex(index);
        // Lets pending layout and show events run, so that geometry and text layouts read after
        // the call belong to the page now shown.
        QCoreApplication::processEvents();
    }

private slots:
    void initTestCase()
    {
        // Placements inside the pages depend on the style's page frame.
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
        // When initTestCase fails, Qt Test runs none of the test functions, so the others can use
        // form_ without checking it.
        QVERIFY(openWindow());
    }

    // The tag of each row is the component's name, which componentTree reads back to find the
    // object. A mistyped tag therefore fails as a missing component.
    void componentTree_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("owner");
        const struct {
            const char *name, *kind, *owner;
        } rows[] = {
            {"PageControl1", "PageControl", "Form1"},
            {"TabSheet1", "QWidget", "PageControl1"},
            {"TabSheet2", "QWidget", "PageControl1"},
            {"TabSheet3", "QWidget", "PageControl1"},
            {"TabSheet4", "QWidget", "PageControl1"},
            {"Panel1", "QFrame", "TabSheet2"},
            {"Memo1", "QTextEdit", "Panel1"},
            {"Panel2", "QFrame", "TabSheet1"},
            {"Memo2", "QTextEdit", "Panel2"},
            {"Panel3", "QFrame", "Form1"},
            {"TabSheet5", "QWidget", "PageControl1"},
            {"TabSheet6", "QWidget", "PageControl1"},
            {"StatusBar1", "QStatusBar", "Form1"},
            {"Label1", "QLabel", "TabSheet3"},
            {"Chart1", "QChartView", "TabSheet4"},
            {"BitBtn1", "QPushButton", "TabSheet4"},
            {"Memo14", "QTextEdit", "TabSheet4"},
            {"Series1", "QScatterSeries", "Chart1"},
            {"Memo15", "QTextEdit", "TabSheet4"},
            {"Chart2", "QChartView", "TabSheet5"},
            {"PointSeries1", "QScatterSeries", "Chart2"},
            {"BitBtn2", "QPushButton", "TabSheet5"},
            {"Chart3", "QChartView", "TabSheet6"},
            {"PointSeries2", "QScatterSeries", "Chart3"},
            {"BitBtn3", "QPushButton", "TabSheet6"},
            {"Memo16", "QTextEdit", "TabSheet5"},
            {"Memo17", "QTextEdit", "TabSheet6"},
            {"BitBtn4", "QPushButton", "TabSheet5"},
            {"BitBtn6", "QPushButton", "TabSheet4"},
            {"BitBtn7", "QPushButton", "TabSheet1"},
            {"BitBtn8", "QPushButton", "TabSheet3"},
            {"BitBtn9", "QPushButton", "TabSheet2"},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << QString(row.kind) << QString(row.owner);
        // Each parameter has an edit and a caption on Panel3, so these 22 rows are generated
        // instead of listed.
        for (const char *p : kParameters) {
            QTest::addRow("Edit_%s", p) << "QLineEdit"
                                        << "Panel3";
            QTest::addRow("StaticText_%s", p) << "QLabel"
                                              << "Panel3";
        }
        // Memo3 to Memo13 all lie on TabSheet3. The other memos are spread over several owners and
        // have rows of their own in the table above.
        for (int i = 3; i <= 13; ++i)
            QTest::addRow("Memo%d", i) << "QTextEdit"
                                       << "TabSheet3";
    }

    void componentTree()
    {
        QFETCH(QString, kind);
        QFETCH(QString, owner);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        QObject *c = component(*form_, name);
        QVERIFY2(c, "no component of that name");
        // inherits() compares class names up the whole chain of base classes, so a component of a
        // derived class passes as well. If the check fails, the message gives the actual class.
        QVERIFY2(c->inherits(kind.toLatin1()), c->metaObject()->className());
        QCOMPARE(ownerName(c, *form_), owner);
        // One component of the name: a series among the charts' series (a
        // chart owns its series), anything else among the form's children.
        qsizetype named = form_->findChildren<QObject *>(name).size();
        for (QChartView *chart : form_->findChildren<QChartView *>())
            for (QAbstractSeries *series : chart->chart()->series())
                named += series->objectName() == name;
        // The lookup above returns the first match and would hide a second component of the same
        // name. Counting both places shows it: a widget counts 1 from the form and 0 from the
        // charts, a series the other way round.
        QCOMPARE(named, 1);
    }

    void pagesInOrder()
    {
        // Pages are compared by pointer, so index i must hold the very widget named TabSheet(i +
        // 1). Other tests rely on this order when they call setPage with a fixed number, such as 3
        // for TabSheet4.
        const QWidget *sheets[] = {
            Named<QWidget>(*form_, "TabSheet1"), Named<QWidget>(*form_, "TabSheet2"),
            Named<QWidget>(*form_, "TabSheet3"), Named<QWidget>(*form_, "TabSheet4"),
            Named<QWidget>(*form_, "TabSheet5"), Named<QWidget>(*form_, "TabSheet6")};
        QCOMPARE(pages()->count(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(pages()->widget(i), sheets[i]);
    }

    // Each row packs all the texts of one component into a single string, in the order in which
    // texts() collects them: a label gives text, tooltip and status tip, a chart gives its title,
    // horizontal axis title and vertical axis title. The comparison is exact, so trailing spaces,
    // blank lines and quotation marks in these strings count.
    void texts_data()
    {
        QTest::addColumn<QString>("text");
        const struct {
            const char *name;
            QString text;
        } rows[] = {
            {"Form1", "Исследование и расчёт рабочего заземления"},
            {"TabSheet1", "Титульный лист"},
            {"TabSheet2", "Параметры"},
            {"TabSheet3", "Доп. параметры"},
            {"TabSheet4", "V(L)"},
            {"TabSheet5", "V(L1)"},
            {"TabSheet6", "V(F)"},
            {"Memo2", joined({"ЛАБОРАТОРНАЯ РАБОТА N 10", "по курсу", "\"БЕЗОПАСНОСТЬ ",
                              "ЖИЗНЕДЕЯТЕЛЬНОСТИ\"", "", "ИССЛЕДОВАНИЕ И РАСЧЕТ РАБОЧЕГО ",
                              "ЗАЗЕМЛЕНИЯ", "ДЛЯ ЭЛЕКТРОУСТАНОВОК СВЯЗИ"})},
            {"BitBtn7", "Приступить"},
            {"Memo1", joined({"заземление состоит из N вертикальных электродов длиной ",
                              "каждый L (м), диаметром D (м), вершины электродов ", "соединены ",
                              "горизонтальными полосами длиной L1 (м) каждая, шириной ",
                              "D1 (м), глубина", "размещения полос равна F (м).",
                              "   Удельное сопротивление грунта для вертикального ",
                              "электрода составляет Q,  для горизонтального - Q1\"",
                              "           Реализуемые размеры L, L1, D, D1, F: \"",
                              "            L = 2.7...15 м\"", "            L1 > L\"",
                              "            D , D1 = 0.05...0.09 м\"", "            F = 0.8...3 м\"",
                              "Рабочий ток I (А)", "Сопротивление заземления R (Ом)"})},
            {"BitBtn9", "Далее"},
            {"Label1", joined({"ввведите коэффициент сезонности", "", ""})},
            {"Memo3", joined({"Климати ", "ческая ", "зона"})},
            {"Memo4", "Коэфициент сезонности"},
            {"Memo5", "Для L=3 м"},
            {"Memo6", "Для L=5 м"},
            {"Memo7", "Для L=10 м"},
            {"Memo8", "Для L=50 м"},
            {"Memo9", joined({"1", "2", "3", "4"})},
            {"Memo10", joined({"1,7", "1,5", "1,3", "1,1"})},
            {"Memo11", joined({"1,4", "1,3", "1,2", "1,1"})},
            {"Memo12", joined({"5,5", "3,5", "2,5", "1,5"})},
            {"Memo13", joined({"4,5", "3,0", "2,0", "1,4"})},
            {"BitBtn8", "Далее"},
            {"Memo15", "\n"},
            {"Memo14", ""},
            {"BitBtn1", "Вычислить"},
            {"BitBtn6", "Далее"},
            {"Memo16", ""},
            {"BitBtn2", "Вычислить"},
            {"BitBtn4", "Далее"},
            {"Memo17", ""},
            {"BitBtn3", "Вычислить"},
            {"Chart1", joined({"V( L )", "L, м", "V, куб. дм"})},
            {"Chart2", joined({"V( L1 )", "L1, м", "V, куб. дм"})},
            {"Chart3", joined({"V( F )", "F, м", "V, куб. дм"})},
            {"StatusBar1", ""},
        };
        for (const auto &row : rows)
            QTest::newRow(row.name) << row.text;
        // Row i belongs to kParameters[i]: row 5, for example, is "210" with its hint and is
        // checked against Edit_Q. The numbers are compared as text, so the decimal comma is part
        // of the expected value.
        const char *edits[][2] = {{"2,7", "Длина вертикальных электродов"},
                                  {"5", "Длина горизонтальных электродов"},
                                  {"0,07", "Ширина вертикальных электродов"},
                                  {"0,07", "Ширина горизонтальных электродов"},
                                  {"0,8", "Глуьина размещения полос"},
                                  {"210", "Удельное сопротивление грунта для вертикального  "
                                          "электрода"},
                                  {"180", "Удельное сопротивление грунта для горизонтального  "
                                          "электрода"},
                                  {"40", "Рабочий ток"},
                                  {"4", "Сопротивление заземления"},
                                  {"1,7", "Коэффициент сезонности вертикального электрода"},
                                  {"1,4", "Коэффициент сезонности горизонтального электрода"}};
        // The bound is the length of both kParameters and edits, and has to change with them.
        for (int i = 0; i < 11; ++i) {
            // A text, then its hint as tooltip and as status tip.
            QTest::addRow("Edit_%s", kParameters[i])
                << joined({edits[i][0], edits[i][1], edits[i][1]});
            QTest::addRow("StaticText_%s", kParameters[i]) << joined({kParameters[i], "", ""});
        }
    }

    void texts()
    {
        QFETCH(QString, text);
        QObject *c = component(*form_, QString::fromLatin1(QTest::currentDataTag()));
        // The form is not its own descendant, so the lookup gives null for it. Any other null
        // falls through to the check below and fails the row.
        if (c == nullptr && QByteArray(QTest::currentDataTag()) == "Form1")
            c = form_.get();
        QVERIFY(c);
        QString actual;
        // The branches choose what counts as the text of a component by its class. Whatever
        // matches none of them is taken for a page and gives its tab's caption; a widget that is
        // no page would have index -1 and give an empty string, so a row for a new class of
        // component needs its own branch.
        if (c == form_.get())
            actual = form_->windowTitle();
        else if (auto *memo = qobject_cast<QTextEdit *>(c))
            actual = memo->toPlainText();
        else if (auto *button = qobject_cast<QPushButton *>(c))
            actual = button->text();
        else if (auto *edit = qobject_cast<QLineEdit *>(c))
            actual = QStringList{edit->text(), edit->toolTip(), edit->statusTip()}.join(u'\n');
        else if (auto *label = qobject_cast<QLabel *>(c))
            actual = QStringList{label->text(), label->toolTip(), label->statusTip()}.join(u'\n');
        else if (auto *bar = qobject_cast<QStatusBar *>(c))
            actual = bar->currentMessage();
        else if (auto *chart = qobject_cast<QChartView *>(c))
            actual = QStringList{chart->chart()->title(),
                                 chart->chart()->axes(Qt::Horizontal).value(0)->titleText(),
                                 chart->chart()->axes(Qt::Vertical).value(0)->titleText()}
                         .join(u'\n');
        else
            actual = pages()->tabText(pages()->indexOf(static_cast<QWidget *>(c)));
        QCOMPARE(actual, text);
    }

    // How each memo behaves for the user: whether typing changes it, whether
    // its lines are centred, whether it has a visible border, whether Tab
    // stops on it (the whole sequence is navigation_test's), and that Tab
    // leaves it rather than being typed into it.
    void memoStyles_data()
    {
        QTest::addColumn<bool>("editable");
        QTest::addColumn<bool>("centred");
        QTest::addColumn<bool>("border");
        QTest::addColumn<bool>("tabStop");
        // The rows fall into three groups. The two explanatory memos are read-only, borderless and
        // skipped by Tab; the table cells on TabSheet3 are read-only but bordered and reachable by
        // Tab; Memo14 to Memo17 accept typing and are the only ones aligned left.
        QTest::newRow("Memo1") << false << true << false << false;
        QTest::newRow("Memo2") << false << true << false << false;
        for (int i = 3; i <= 13; ++i)
            QTest::addRow("Memo%d", i) << false << true << true << true;
        for (int i = 14; i <= 17; ++i)
            QTest::addRow("Memo%d", i) << true << false << true << true;
    }

    void memoStyles()
    {
        QFETCH(bool, editable);
        QFETCH(bool, centred);
        QFETCH(bool, border);
        QFETCH(bool, tabStop);
        auto *memo = form_->findChild<QTextEdit *>(QTest::currentDataTag());
        QVERIFY(memo);
        // Brings the memo's page to the front before typing into it and measuring its text. The
        // page is found by ancestry because a memo may lie inside a panel on the page, as Memo1
        // does in Panel1.
        for (int page = 0; page < pages()->count(); ++page)
            if (pages()->widget(page)->isAncestorOf(memo))
                setPage(page);

        const QString before = memo->toPlainText();
        // Typing happens at the cursor, so it is moved to the end to make the expected text simply
        // the old text plus x. For Memo15 that is a line feed followed by x.
        memo->moveCursor(QTextCursor::End);
        QTest::keyClicks(memo, QStringLiteral("x"));
        // The Tab key is pressed after the letter so that one comparison covers both: if Tab were
        // typed into an editable memo, the text would end in x and a tab character instead of x.
        QTest::keyClick(memo, Qt::Key_Tab);
        QCOMPARE(memo->toPlainText(), editable ? before + u'x' : before);

        // The last line of text lies in the middle of the memo, or at its left.
        const QTextBlock last = memo->document()->lastBlock();
        // A block has lines only once it has been laid out. Without this check, the index below
        // could be -1.
        QVERIFY(last.layout()->lineCount() > 0);
        // naturalTextRect covers only the space the text takes up. The line's full rectangle would
        // span the available width and say nothing about alignment.
        const QRectF line = last.layout()->lineAt(last.layout()->lineCount() - 1).naturalTextRect();
        // Line positions are measured inside the block, which starts after the document margin, so
        // the margin is taken off on both sides. With a text width of 300 and a margin of 4, the
        // line may use 292, and a centred one must have its middle within 1.5 of 146.
        const qreal width = memo->document()->textWidth() - 2 * memo->document()->documentMargin();
        if (centred)
            QVERIFY2(qAbs(line.center().x() - width / 2) <= 1.5,
                     qPrintable(QString::number(line.x())));
        else
            QCOMPARE(line.left(), 0.0);

        QCOMPARE(memo->frameWidth() > 0, border);
        QCOMPARE(bool(memo->focusPolicy() & Qt::TabFocus), tabStop);
        QCOMPARE(memo->lineWrapMode(), QTextEdit::WidgetWidth);
        // Takes out the typed x, because later tests see the same memo.
        if (editable)
            memo->setPlainText(before);
    }

    void fonts()
    {
        // QFontInfo describes the font that is really used after matching, whereas QFont would
        // only repeat what was asked for. The sizes and families checked here therefore depend on
        // the fonts available where the test runs.
        const QFontInfo form(form_->font());
        QCOMPARE(form.pixelSize(), 11);
        QCOMPARE(form.style(), QFont::StyleNormal);
        QVERIFY(!form.underline());
        // The edit on the parameter panel stands for the controls that share the form's family.
        QCOMPARE(QFontInfo(lineEdit("Edit_L")->font()).family(), form.family());

        const QFontInfo title(memo("Memo2")->font());
        QCOMPARE(title.pixelSize(), 19);
        QVERIFY(title.underline());
        // If the title's font were missing and replaced by the form's, the two families would be
        // equal and this check would fail.
        QVERIFY(title.family() != form.family());

        // All eight title lines fit the memo at the design size and at the
        // minimum size.
        panel("Panel3")->show();
        setPage(0);
        // Both sizes have the same width, so the lines wrap alike and only the room in height
        // changes, by 23 pixels.
        for (const QSize size : {QSize(533, 406), QSize(533, 383)}) {
            form_->resize(size);
            QCoreApplication::processEvents();
            // The document's height includes every wrapped line and the margins. As long as it
            // does not exceed the viewport's height, the title can be read without scrolling.
            const QSizeF content = memo("Memo2")->document()->size();
            QVERIFY2(content.height() <= memo("Memo2")->viewport()->height(),
                     qPrintable(QStringLiteral("%1 > %2")
                                    .arg(content.height())
                                    .arg(memo("Memo2")->viewport()->height())));
        }
        // Puts back the design size for the tests that follow.
        form_->resize(533, 406);
    }

    // Rectangles relative to the parent's client area: at the design size,
    // larger, at the minimum size, and on the title page with the parameter
    // panel hidden.
    void placements_data()
    {
        QTest::addColumn<QSize>("client");
        QTest::addColumn<bool>("panelShown");
        QTest::addColumn<QRect>("expected");
        // The expected rectangles follow from these sizes. The panel takes 118 of the width and
        // the status bar 19 of the height, which leaves the page control 533 - 118 = 415 by 406 -
        // 19 = 387. The large window adds 167 and 94, the minimum one takes 23 off the height.
        const QSize design(533, 406), large(700, 500), minimum(533, 383);
        // Controls react to a resize in different ways. Chart1 stretches both ways, 393 + 167 =
        // 560 and 210 + 94 = 304; Panel1 only widens; BitBtn9 keeps its size and moves with the
        // lower right corner, to 304 + 167 = 471 and 328 + 94 = 422; the cells on TabSheet3 stay
        // put. BitBtn7 keeps its centre in proportion: 203 * 578 / 411 - 37 = 248 in the large
        // window.
        const struct {
            const char *name;
            QRect atDesign, atLarge, atMinimum;
        } rows[] = {
            {"PageControl1", {0, 0, 415, 387}, {0, 0, 582, 481}, {0, 0, 415, 364}},
            {"Panel3", {415, 0, 118, 387}, {582, 0, 118, 481}, {415, 0, 118, 364}},
            {"StatusBar1", {0, 387, 533, 19}, {0, 481, 700, 19}, {0, 364, 533, 19}},
            {"Panel2", {8, 8, 389, 297}, {8, 8, 556, 391}, {8, 8, 389, 274}},
            // Lower than designed, the title memo keeps the height its lines need.
            {"Memo2", {8, 48, 373, 161}, {8, 48, 540, 255}, {8, 48, 373, 161}},
            {"BitBtn7", {166, 320, 75, 25}, {248, 414, 75, 25}, {166, 297, 75, 25}},
            {"Panel1", {8, 16, 388, 260}, {8, 16, 555, 260}, {8, 16, 388, 260}},
            {"Memo1", {8, 8, 372, 244}, {8, 8, 539, 244}, {8, 8, 372, 244}},
            {"BitBtn9", {304, 328, 75, 25}, {471, 422, 75, 25}, {304, 305, 75, 25}},
            {"Label1", {113, 24, 181, 13}, {113, 24, 181, 13}, {113, 24, 181, 13}},
            {"Memo3", {16, 80, 57, 57}, {16, 80, 57, 57}, {16, 80, 57, 57}},
            {"Memo4", {80, 80, 313, 25}, {80, 80, 313, 25}, {80, 80, 313, 25}},
            {"Memo5", {80, 112, 73, 25}, {80, 112, 73, 25}, {80, 112, 73, 25}},
            {"Memo6", {160, 112, 73, 25}, {160, 112, 73, 25}, {160, 112, 73, 25}},
            {"Memo7", {240, 112, 73, 25}, {240, 112, 73, 25}, {240, 112, 73, 25}},
            {"Memo8", {320, 112, 73, 25}, {320, 112, 73, 25}, {320, 112, 73, 25}},
            {"Memo9", {16, 144, 57, 73}, {16, 144, 57, 73}, {16, 144, 57, 73}},
            {"Memo10", {80, 144, 73, 73}, {80, 144, 73, 73}, {80, 144, 73, 73}},
            {"Memo11", {160, 144, 73, 73}, {160, 144, 73, 73}, {160, 144, 73, 73}},
            {"Memo12", {240, 144, 73, 73}, {240, 144, 73, 73}, {240, 144, 73, 73}},
            {"Memo13", {320, 144, 73, 73}, {320, 144, 73, 73}, {320, 144, 73, 73}},
            {"BitBtn8", {304, 328, 75, 25}, {471, 422, 75, 25}, {304, 305, 75, 25}},
            {"Memo15", {8, 0, 393, 41}, {8, 0, 560, 41}, {8, 0, 393, 41}},
            {"Chart1", {8, 48, 393, 210}, {8, 48, 560, 304}, {8, 48, 393, 187}},
            {"Memo14", {8, 264, 393, 57}, {8, 358, 560, 57}, {8, 241, 393, 57}},
            {"BitBtn1", {200, 328, 91, 25}, {367, 422, 91, 25}, {200, 305, 91, 25}},
            {"BitBtn6", {304, 328, 75, 25}, {471, 422, 75, 25}, {304, 305, 75, 25}},
            {"Chart2", {8, 8, 393, 210}, {8, 8, 560, 304}, {8, 8, 393, 187}},
            {"Memo16", {8, 264, 393, 57}, {8, 358, 560, 57}, {8, 241, 393, 57}},
            {"BitBtn2", {200, 328, 91, 25}, {367, 422, 91, 25}, {200, 305, 91, 25}},
            {"BitBtn4", {304, 328, 75, 25}, {471, 422, 75, 25}, {304, 305, 75, 25}},
            {"Chart3", {8, 8, 393, 210}, {8, 8, 560, 304}, {8, 8, 393, 187}},
            {"Memo17", {8, 264, 393, 57}, {8, 358, 560, 57}, {8, 241, 393, 57}},
            {"BitBtn3", {304, 328, 91, 25}, {471, 422, 91, 25}, {304, 305, 91, 25}},
            {"Edit_L", {32, 48, 65, 21}, {32, 48, 65, 21}, {32, 48, 65, 21}},
            {"StaticText_L", {18, 51, 10, 17}, {18, 51, 10, 17}, {18, 51, 10, 17}},
            {"Edit_L1", {32, 72, 65, 21}, {32, 72, 65, 21}, {32, 72, 65, 21}},
            {"StaticText_L1", {12, 75, 16, 17}, {12, 75, 16, 17}, {12, 75, 16, 17}},
            {"Edit_D", {32, 96, 65, 21}, {32, 96, 65, 21}, {32, 96, 65, 21}},
            {"StaticText_D", {16, 99, 12, 17}, {16, 99, 12, 17}, {16, 99, 12, 17}},
            {"Edit_D1", {32, 120, 65, 21}, {32, 120, 65, 21}, {32, 120, 65, 21}},
            {"StaticText_D1", {10, 123, 18, 17}, {10, 123, 18, 17}, {10, 123, 18, 17}},
            {"Edit_F", {32, 144, 65, 21}, {32, 144, 65, 21}, {32, 144, 65, 21}},
            {"StaticText_F", {18, 147, 10, 17}, {18, 147, 10, 17}, {18, 147, 10, 17}},
            {"Edit_Q", {32, 168, 65, 21}, {32, 168, 65, 21}, {32, 168, 65, 21}},
            {"StaticText_Q", {16, 171, 12, 17}, {16, 171, 12, 17}, {16, 171, 12, 17}},
            {"Edit_Q1", {32, 192, 65, 21}, {32, 192, 65, 21}, {32, 192, 65, 21}},
            {"StaticText_Q1", {10, 195, 18, 17}, {10, 195, 18, 17}, {10, 195, 18, 17}},
            {"Edit_I", {32, 216, 65, 21}, {32, 216, 65, 21}, {32, 216, 65, 21}},
            {"StaticText_I", {21, 219, 7, 17}, {21, 219, 7, 17}, {21, 219, 7, 17}},
            {"Edit_R", {32, 240, 65, 21}, {32, 240, 65, 21}, {32, 240, 65, 21}},
            {"StaticText_R", {16, 243, 12, 17}, {16, 243, 12, 17}, {16, 243, 12, 17}},
            {"Edit_K1", {32, 264, 65, 21}, {32, 264, 65, 21}, {32, 264, 65, 21}},
            {"StaticText_K1", {11, 267, 17, 17}, {11, 267, 17, 17}, {11, 267, 17, 17}},
            {"Edit_K2", {32, 288, 65, 21}, {32, 288, 65, 21}, {32, 288, 65, 21}},
            {"StaticText_K2", {11, 291, 17, 17}, {11, 291, 17, 17}, {11, 291, 17, 17}},
        };
        // Each component gives three rows. Its name is the last word of the tag, which is where
        // placements() looks for it, so a name must not contain a space.
        for (const auto &row : rows) {
            QTest::addRow("design %s", row.name) << design << true << row.atDesign;
            QTest::addRow("large %s", row.name) << large << true << row.atLarge;
            QTest::addRow("minimum %s", row.name) << minimum << true << row.atMinimum;
        }
        // The page control takes the panel's width; the Start button's centre
        // moves in proportion: 203 * 529 / 411 - 37 = 224.
        QTest::newRow("no panel PageControl1") << design << false << QRect(0, 0, 533, 387);
        // Hiding the panel gives its 118 pixels to the pages: Panel2 grows from 389 to 507 and
        // Memo2 from 373 to 491, while their heights stay the same.
        QTest::newRow("no panel Panel2") << design << false << QRect(8, 8, 507, 297);
        QTest::newRow("no panel Memo2") << design << false << QRect(8, 48, 491, 161);
        QTest::newRow("no panel BitBtn7") << design << false << QRect(224, 320, 75, 25);
        // The status bar spans the whole window whether or not the panel is shown, so its
        // rectangle equals the one in the design row.
        QTest::newRow("no panel StatusBar1") << design << false << QRect(0, 387, 533, 19);
    }

    void placements()
    {
        QFETCH(QSize, client);
        QFETCH(bool, panelShown);
        QFETCH(QRect, expected);
        // Takes the part after the last space: "no panel BitBtn7" gives BitBtn7.
        const QString name = QString::fromLatin1(QTest::currentDataTag()).section(u' ', -1);
        auto *control = form_->findChild<QWidget *>(name);
        QVERIFY(control);

        // Visibility and size are set for every row, since the previous row leaves its own behind.
        // The last rows leave the panel hidden, so a later test that needs it has to show it
        // again.
        panel("Panel3")->setVisible(panelShown);
        form_->resize(client);
        QCoreApplication::processEvents();
        // Confirms that the window really took the requested size. Otherwise a refused resize
        // would look like a misplaced control.
        QCOMPARE(form_->size(), client);
        // Climbs from the control to the form and shows the page met on the way. indexOf gives -1
        // for a widget that is not a page, so for the page control, the panel and the status bar
        // the current page stays as it is.
        for (QWidget *w = control->parentWidget(); w != form_.get(); w = w->parentWidget())
            if (const int page = pages()->indexOf(w); page >= 0)
                setPage(page);
        // geometry() is relative to the parent widget, as the expected rectangles are. BitBtn7 is
        // thus measured inside TabSheet1, not inside the window.
        QCOMPARE(control->geometry(), expected);
    }

    void sizeLimits()
    {
        QCOMPARE(form_->minimumSize(), QSize(533, 383));
        // QWIDGETSIZE_MAX is Qt's value for a widget without an upper limit.
        QCOMPARE(form_->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        // Both dimensions are below the minimum, so the resize must stop at 533 by 383.
        form_->resize(300, 200);
        QCoreApplication::processEvents();
        QCOMPARE(form_->size(), QSize(533, 383));
        form_->resize(533, 406);
        QCoreApplication::processEvents();
    }

    void statusBarShowsTheHintUnderTheMouse()
    {
        // The events are sent straight to the widgets, so the result does not depend on where the
        // real mouse pointer is.
        QEvent enter(QEvent::Enter), leave(QEvent::Leave);
        QApplication::sendEvent(lineEdit("Edit_Q"), &enter);
        QCOMPARE(statusBar()->currentMessage(),
                 QStringLiteral("Удельное сопротивление грунта для вертикального  электрода"));
        QApplication::sendEvent(lineEdit("Edit_Q"), &leave);
        QCOMPARE(statusBar()->currentMessage(), QString());
        // The caption StaticText_Q has no hint, unlike the edit beside it, so entering it must
        // leave the status bar empty.
        QApplication::sendEvent(Named<QLabel>(*form_, "StaticText_Q"), &enter);
        QCOMPARE(statusBar()->currentMessage(), QString());
    }

    void charts()
    {
        for (QChartView *view : {chartView("Chart1"), chartView("Chart2"), chartView("Chart3")}) {
            QChart *chart = view->chart();
            // The study's series first, then the optimum's marker: both empty.
            QCOMPARE(chart->series().size(), 2);
            auto *series = qobject_cast<QScatterSeries *>(chart->series().first());
            QVERIFY(series);
            // Both series are empty only until something is calculated. No test here presses a
            // calculation button, so the shared window still has them as they were built.
            QCOMPARE(series->count(), 0);
            auto *marker = qobject_cast<QScatterSeries *>(chart->series().last());
            QVERIFY(marker);
            // The marker's name is derived from its series: next to Series1 it is Series1Optimum.
            // As the names differ, the marker does not count as a second Series1 in componentTree.
            QCOMPARE(marker->objectName(), series->objectName() + QStringLiteral("Optimum"));
            QCOMPARE(marker->count(), 0);
            QCOMPARE(series->color(), QColor(Qt::red));
            QCOMPARE(series->markerShape(), QScatterSeries::MarkerShapeCircle);
            QCOMPARE(series->pen().style(), Qt::NoPen);
            QVERIFY(!chart->legend()->isVisible());
            QCOMPARE(chart->backgroundBrush().color(), QColor(192, 192, 192));
            // One horizontal and one vertical axis are expected, and both must be plain number
            // axes.
            QCOMPARE(series->attachedAxes().size(), 2);
            for (QAbstractAxis *axis : series->attachedAxes())
                QVERIFY(qobject_cast<QValueAxis *>(axis));
            QCOMPARE(view->rubberBand(), QChartView::NoRubberBand);
        }
    }

    void dragOnAChartNeverZooms()
    {
        // The placement rows before this test end with the panel hidden, so it is shown again
        // before the chart is used.
        panel("Panel3")->show();
        setPage(3);
        auto *axis =
            qobject_cast<QValueAxis *>(chartView("Chart1")->chart()->axes(Qt::Horizontal)[0]);
        const qreal min = axis->min(), max = axis->max();
        // A chart view is a scroll area and receives mouse events through its viewport, so the
        // drag has to be sent there.
        QWidget *viewport = chartView("Chart1")->viewport();
        // The drag spans 120 by 80 pixels, large enough for a rubber band to select an area if one
        // were enabled. An unchanged axis range shows that nothing was zoomed.
        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(80, 40));
        QTest::mouseMove(viewport, QPoint(200, 120));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(200, 120));
        QCOMPARE(axis->min(), min);
        QCOMPARE(axis->max(), max);
    }

    // The rows fix these rules: the name is cut at the first full stop, the first letter keeps its
    // case, and the letters after it become lower case, Cyrillic ones included. A name that starts
    // with a full stop gives an empty title.
    void applicationTitle_data()
    {
        QTest::addColumn<QString>("fileName");
        QTest::addColumn<QString>("title");
        QTest::newRow("plain") << "earthing"
                               << "earthing";
        QTest::newRow("capitals") << "EARTHING"
                                  << "Earthing";
        QTest::newRow("extension") << "Earthing.exe"
                                   << "Earthing";
        QTest::newRow("first full stop") << "my.Prog.bin"
                                         << "my";
        QTest::newRow("Cyrillic") << "ЗАЗЕМЛЕНИЕ.exe"
                                  << "Заземление";
        QTest::newRow("leading full stop") << ".hidden"
                                           << "";
    }

    void applicationTitle()
    {
        QFETCH(QString, fileName);
        QFETCH(QString, title);
        QCOMPARE(ApplicationTitle(fileName), title);
    }

    // The rows fit one rule: a full stop is added when the last character comes after the full
    // stop in character order. Space, exclamation mark, apostrophe, bracket, comma and hyphen come
    // before it and add nothing, while slash (47 against 46), digits, colon and letters do. An
    // empty message has no last character and stays empty.
    void errorDisplayText_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        QTest::newRow("letter") << "Floating point overflow"
                                << "Floating point overflow.";
        QTest::newRow("full stop") << "Done."
                                   << "Done.";
        QTest::newRow("apostrophe") << "'x'"
                                    << "'x'";
        QTest::newRow("closing bracket") << "(x)"
                                         << "(x)";
        QTest::newRow("comma") << "a,"
                               << "a,";
        QTest::newRow("hyphen") << "a-"
                                << "a-";
        QTest::newRow("space") << "a "
                               << "a ";
        QTest::newRow("exclamation") << "a!"
                                     << "a!";
        QTest::newRow("slash, just after the stop") << "a/"
                                                    << "a/.";
        QTest::newRow("digit") << "a 1"
                               << "a 1.";
        QTest::newRow("colon") << "a:"
                               << "a:.";
        // The function takes a std::string, so the last character here is a UTF-8 byte above 127.
        // Compared as a signed char it would be negative and the full stop would be left out.
        QTest::newRow("Cyrillic") << "Ошибка"
                                  << "Ошибка.";
        QTest::newRow("empty") << ""
                               << "";
    }

    void errorDisplayText()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(QString::fromStdString(ErrorDisplayText(message.toStdString())), shown);
    }

    // Whatever a handler throws is shown once in the error display, under the
    // application title, and the event loop goes on.
    void handlerExceptionsReachTheErrorDisplay()
    {
        // Records the boxes in a list, so the test can compare them afterwards without anyone
        // having to close a dialog.
        RecordingDialogs dialogs;
        bool later = false;
        // The handlers run from the event loop, as real ones do, and start only when QTRY_VERIFY
        // below lets it run. The expected list relies on their running in the order they are
        // queued here. The lambdas refer to local variables, so they have to run before the test
        // returns.
        QTimer::singleShot(0, [&] { RunHandler(dialogs, [] { throw EOverflow(); }); });
        QTimer::singleShot(0, [&] {
            RunHandler(dialogs,
                       [] { throw EConvertError("'x' is not a valid floating point value"); });
        });
        // The text shown comes from what(), whose wording for bad_alloc is chosen by the standard
        // library in use.
        QTimer::singleShot(0, [&] { RunHandler(dialogs, [] { throw std::bad_alloc(); }); });
        // An int is not derived from std::exception and carries no message, so it has to end in
        // the general text "Unknown exception.".
        QTimer::singleShot(0, [&] { RunHandler(dialogs, [] { throw 42; }); });
        // RunHandler must return true for a handler that finishes normally. Being queued last,
        // this one also shows that the event loop survived the four exceptions before it.
        QTimer::singleShot(0, [&] { later = RunHandler(dialogs, [] {}); });
        QTRY_VERIFY(later);
        const QString title = ApplicationTitle();
        // The whole list is compared, so a box shown twice, or one shown for the handler that does
        // not throw, fails the test as well. The first two messages also show the added full stop.
        QCOMPARE(dialogs.shown, (QList<ShownBox>{
                                    errorBox("Floating point overflow.", title),
                                    errorBox("'x' is not a valid floating point value.", title),
                                    errorBox("std::bad_alloc.", title),
                                    errorBox("Unknown exception.", title),
                                }));
    }
};

// Creates the QApplication that the widgets need and then runs the test class. The moc output is
// included after it because a class with Q_OBJECT is defined in this source file rather than in a
// header.
QTEST_MAIN(WindowTest)
#include "window_test.moc"
