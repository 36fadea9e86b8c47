#include "Unit1.h"

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QCloseEvent>
#include <QFrame>
#include <QGraphicsLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QScatterSeries>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTextEdit>
#include <QValueAxis>

#include "Anchoring.h"
#include "CalcState.h"
#include "Dialogs.h"
#include "PageControl.h"
#include "ParameterTable.h"
#include "Sizing.h"
#include "StudyPage.h"
#include "TextToFloat.h"

TForm1 *Form1 = nullptr;

namespace {

// The window at its design size: client area 533 x 406 at (174, 129) on the
// screen; the client area is never made smaller than 533 x 383.
constexpr QPoint kDesignPosition(174, 129);
constexpr QSize kDesignClientSize(533, 406);
constexpr QSize kMinimumClientSize(533, 383);
constexpr QSize kMinimumPageSize(280, 260); // the page control and the two text panels

constexpr QColor kInfoBk(255, 255, 225); // tooltip yellow of the coefficient table's headings
constexpr QColor kSilver(192, 192, 192); // chart background

// Where every control sits, in pixels relative to its parent's client area
// at the design size, with the edges it keeps its distance to (see
// Anchoring.h), grouped by parent. tabOrder is the control's place in its
// parent's Tab sequence (-1: none).
struct Placement {
    const char *control;
    QRect rect;
    Anchors anchors = AnchorLeftTop;
    int tabOrder = -1;
    Dock dock = Dock::None;
};

constexpr Anchors kLeftTopRight = AnchorLeft | AnchorTop | AnchorRight;
constexpr Anchors kLeftRightBottom = AnchorLeft | AnchorRight | AnchorBottom;
constexpr Anchors kRightBottom = AnchorRight | AnchorBottom;

constexpr Placement kPlacements[] = {
    // The form
    {"StatusBar1", {0, 387, 533, 19}, AnchorLeftTop, -1, Dock::Bottom},
    {"Panel3", {415, 0, 118, 387}, AnchorLeftTop, 1, Dock::Right},
    {"PageControl1", {0, 0, 415, 387}, AnchorLeftTop, 0, Dock::Client},
    // Page 0, title page
    {"Panel2", {8, 8, 389, 297}, AnchorAll, 0},
    {"Memo2", {8, 48, 373, 161}, AnchorAll, 0},
    {"BitBtn7", {166, 320, 75, 25}, AnchorBottom, 1},
    // Page 1, the task
    {"Panel1", {8, 16, 388, 260}, kLeftTopRight, 0},
    {"Memo1", {8, 8, 372, 244}, AnchorAll, 0},
    {"BitBtn9", {304, 328, 75, 25}, kRightBottom, 1},
    // Page 2, seasonal coefficients
    {"Label1", {113, 24, 181, 13}},
    {"Memo3", {16, 80, 57, 57}, AnchorLeftTop, 0},
    {"Memo4", {80, 80, 313, 25}, AnchorLeftTop, 1},
    {"Memo5", {80, 112, 73, 25}, AnchorLeftTop, 2},
    {"Memo6", {160, 112, 73, 25}, AnchorLeftTop, 3},
    {"Memo7", {240, 112, 73, 25}, AnchorLeftTop, 4},
    {"Memo8", {320, 112, 73, 25}, AnchorLeftTop, 5},
    {"Memo9", {16, 144, 57, 73}, AnchorLeftTop, 6},
    {"Memo10", {80, 144, 73, 73}, AnchorLeftTop, 7},
    {"Memo11", {160, 144, 73, 73}, AnchorLeftTop, 8},
    {"Memo12", {240, 144, 73, 73}, AnchorLeftTop, 9},
    {"Memo13", {320, 144, 73, 73}, AnchorLeftTop, 10},
    {"BitBtn8", {304, 328, 75, 25}, kRightBottom, 11},
    // Page 3, V(L)
    {"Memo15", {8, 0, 393, 41}, kLeftTopRight, 3},
    {"Chart1", {8, 48, 393, 210}, AnchorAll, 0},
    {"Memo14", {8, 264, 393, 57}, kLeftRightBottom, 2},
    {"BitBtn1", {200, 328, 91, 25}, kRightBottom, 1},
    {"BitBtn6", {304, 328, 75, 25}, kRightBottom, 4},
    // Page 4, V(L1)
    {"Chart2", {8, 8, 393, 210}, AnchorAll, 0},
    {"Memo16", {8, 264, 393, 57}, kLeftRightBottom, 2},
    {"BitBtn2", {200, 328, 91, 25}, kRightBottom, 1},
    {"BitBtn4", {304, 328, 75, 25}, kRightBottom, 3},
    // Page 5, V(F)
    {"Chart3", {8, 8, 393, 210}, AnchorAll, 0},
    {"Memo17", {8, 264, 393, 57}, kLeftRightBottom, 2},
    {"BitBtn3", {304, 328, 91, 25}, kRightBottom, 1},
    // The parameter panel: edits 24 pixels apart, each letter right-aligned
    // at x = 28 and three pixels lower than its edit.
    {"Edit_L", {32, 48, 65, 21}, AnchorLeftTop, 0},
    {"StaticText_L", {18, 51, 10, 17}, AnchorLeftTop, 1},
    {"Edit_L1", {32, 72, 65, 21}, AnchorLeftTop, 2},
    {"StaticText_L1", {12, 75, 16, 17}, AnchorLeftTop, 3},
    {"Edit_D", {32, 96, 65, 21}, AnchorLeftTop, 4},
    {"StaticText_D", {16, 99, 12, 17}, AnchorLeftTop, 5},
    {"Edit_D1", {32, 120, 65, 21}, AnchorLeftTop, 6},
    {"StaticText_D1", {10, 123, 18, 17}, AnchorLeftTop, 7},
    {"Edit_F", {32, 144, 65, 21}, AnchorLeftTop, 8},
    {"StaticText_F", {18, 147, 10, 17}, AnchorLeftTop, 9},
    {"Edit_Q", {32, 168, 65, 21}, AnchorLeftTop, 10},
    {"StaticText_Q", {16, 171, 12, 17}, AnchorLeftTop, 11},
    {"Edit_Q1", {32, 192, 65, 21}, AnchorLeftTop, 12},
    {"StaticText_Q1", {10, 195, 18, 17}, AnchorLeftTop, 13},
    {"Edit_I", {32, 216, 65, 21}, AnchorLeftTop, 14},
    {"StaticText_I", {21, 219, 7, 17}, AnchorLeftTop, 15},
    {"Edit_R", {32, 240, 65, 21}, AnchorLeftTop, 16},
    {"StaticText_R", {16, 243, 12, 17}, AnchorLeftTop, 17},
    {"Edit_K1", {32, 264, 65, 21}, AnchorLeftTop, 18},
    {"StaticText_K1", {11, 267, 17, 17}, AnchorLeftTop, 19},
    {"Edit_K2", {32, 288, 65, 21}, AnchorLeftTop, 20},
    {"StaticText_K2", {11, 291, 17, 17}, AnchorLeftTop, 21},
};

constexpr QRect designRect(std::string_view control)
{
    for (const Placement &p : kPlacements)
        if (control == p.control)
            return p.rect;
    return {};
}

// The form's font: the named face where it exists, a plain sans-serif of the
// same height elsewhere.
QFont formFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

QFont titleFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif")});
    font.setStyleHint(QFont::Serif);
    font.setPixelSize(19);
    font.setUnderline(true);
    return font;
}

template <class Widget>
Widget *make(QWidget *parent, const char *name)
{
    auto *widget = new Widget(parent);
    widget->setObjectName(QLatin1String(name));
    return widget;
}

// A panel around a page's text: an etched frame (outer bevel lowered, inner
// raised), never smaller than a page.
QFrame *makeTextPanel(QWidget *parent, const char *name)
{
    auto *panel = make<QFrame>(parent, name);
    panel->setFrameStyle(QFrame::Box | QFrame::Sunken);
    panel->setMinimumSize(kMinimumPageSize);
    return panel;
}

// How a memo looks and behaves.
struct MemoStyle {
    bool readOnly;
    bool centred;
    bool border;
    bool tabStop;
    QColor background; // invalid: the window colour
};

constexpr MemoStyle kNoteMemo{true, true, false, false, {}};       // a text on its parent's colour
constexpr MemoStyle kHeadingMemo{true, true, true, true, kInfoBk}; // a heading of the table
constexpr MemoStyle kValueMemo{true, true, true, true, {}};        // a column of the table
constexpr MemoStyle kResultMemo{false, false, true, true, {}};     // a text a study writes

QTextEdit *makeMemo(QWidget *parent, const char *name, const MemoStyle &style,
                    std::initializer_list<const char *> lines)
{
    auto *memo = make<QTextEdit>(parent, name);
    memo->setReadOnly(style.readOnly);
    memo->setAcceptRichText(false);
    memo->setTabChangesFocus(true);
    memo->setFocusPolicy(style.tabStop ? Qt::StrongFocus : Qt::ClickFocus);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setLineWrapMode(QTextEdit::WidgetWidth);
    if (!style.border)
        memo->setFrameShape(QFrame::NoFrame);

    QPalette palette = memo->palette();
    palette.setColor(QPalette::Base, style.background.isValid() ? style.background
                                                                : palette.color(QPalette::Window));
    memo->setPalette(palette);

    memo->document()->setDocumentMargin(2);
    QTextOption option = memo->document()->defaultTextOption();
    option.setAlignment(style.centred ? Qt::AlignHCenter : Qt::AlignLeft);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    memo->document()->setDefaultTextOption(option);

    QStringList text;
    for (const char *line : lines)
        text << QString::fromUtf8(line);
    memo->setPlainText(text.join(u'\n'));
    return memo;
}

// Sets the distance between a memo's lines, in pixels, for its present text.
void setLinePitch(QTextEdit *memo, int pixels)
{
    QTextCursor cursor(memo->document());
    cursor.select(QTextCursor::Document);
    QTextBlockFormat format;
    format.setLineHeight(pixels, QTextBlockFormat::FixedHeight);
    cursor.mergeBlockFormat(format);
    memo->document()->clearUndoRedoStacks();
}

QPushButton *makeButton(QWidget *parent, const char *name, const char *caption)
{
    auto *button = make<QPushButton>(parent, name);
    button->setText(QString::fromUtf8(caption));
    button->setAutoDefault(false);
    return button;
}

// A chart whose left, top and bottom margins are 1 % of its size and whose
// right margin is 3 %, as it is resized.
class PercentMarginChartView : public QChartView {
public:
    using QChartView::QChartView;

protected:
    void resizeEvent(QResizeEvent *event) override
    {
        const int w = event->size().width();
        const int h = event->size().height();
        chart()->setMargins(QMargins(w / 100, h / 100, 3 * w / 100, h / 100));
        QChartView::resizeEvent(event);
    }
};

// One of the three study charts: a title, one series of small red circles and
// an axis pair of our own (automatic ranges would not follow new points).
QChartView *makeChart(QWidget *parent, const char *name, const char *title, const char *xTitle,
                      QScatterSeries *&series, const char *seriesName)
{
    const QFont font = parent->font();
    auto *chart = new QChart;
    chart->setTitle(QString::fromUtf8(title));
    chart->setTitleFont(font);
    chart->legend()->hide();
    chart->setBackgroundBrush(kSilver);
    chart->setBackgroundRoundness(0);
    chart->layout()->setContentsMargins(0, 0, 0, 0);

    series = new QScatterSeries;
    series->setObjectName(QLatin1String(seriesName));
    series->setColor(Qt::red);
    series->setPen(Qt::NoPen);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(5);
    chart->addSeries(series);

    const struct {
        const char *title;
        Qt::Alignment side;
    } axes[] = {{xTitle, Qt::AlignBottom}, {"V, куб. дм", Qt::AlignLeft}};
    for (const auto &a : axes) {
        auto *axis = new QValueAxis;
        axis->setTitleText(QString::fromUtf8(a.title));
        axis->setTitleFont(font);
        axis->setLabelsFont(font);
        chart->addAxis(axis, a.side);
        series->attachAxis(axis);
    }

    auto *view = new PercentMarginChartView(chart, parent);
    view->setObjectName(QLatin1String(name));
    view->setFrameStyle(QFrame::Box | QFrame::Sunken);
    view->setBackgroundBrush(kSilver);
    view->setRubberBand(QChartView::NoRubberBand);
    view->setFocusPolicy(Qt::NoFocus); // no tab stop
    view->viewport()->setFocusPolicy(Qt::NoFocus);
    return view;
}

// The pages on which a parameter can be edited.
enum class FieldGroup {
    Lengths,  // L, L1: every page but the coefficient table (2)
    Site,     // D, D1, F, Q, Q1, I, R: the task page (1) only
    Seasonal, // K1, K2: every page but the task page (1)
};

bool editableOn(FieldGroup group, int page)
{
    switch (group) {
    case FieldGroup::Lengths:
        return page != 2;
    case FieldGroup::Site:
        return page == 1;
    case FieldGroup::Seasonal:
        return page != 1;
    }
    return true;
}

// The eleven parameter fields in the order they are read: the edit, the
// letter beside it (enabled together with it) and the value it is read into.
struct ParameterField {
    QLineEdit *TForm1::*edit;
    QLabel *TForm1::*letter;
    float CalcState::*value;
    FieldGroup group;
};

constexpr ParameterField kParameterFields[] = {
    {&TForm1::Edit_L, &TForm1::StaticText_L, &CalcState::L, FieldGroup::Lengths},
    {&TForm1::Edit_L1, &TForm1::StaticText_L1, &CalcState::L1, FieldGroup::Lengths},
    {&TForm1::Edit_D, &TForm1::StaticText_D, &CalcState::D, FieldGroup::Site},
    {&TForm1::Edit_D1, &TForm1::StaticText_D1, &CalcState::D1, FieldGroup::Site},
    {&TForm1::Edit_F, &TForm1::StaticText_F, &CalcState::F, FieldGroup::Site},
    {&TForm1::Edit_Q, &TForm1::StaticText_Q, &CalcState::Q, FieldGroup::Site},
    {&TForm1::Edit_Q1, &TForm1::StaticText_Q1, &CalcState::Q1, FieldGroup::Site},
    {&TForm1::Edit_I, &TForm1::StaticText_I, &CalcState::I, FieldGroup::Site},
    {&TForm1::Edit_R, &TForm1::StaticText_R, &CalcState::R, FieldGroup::Site},
    {&TForm1::Edit_K1, &TForm1::StaticText_K1, &CalcState::K1, FieldGroup::Seasonal},
    {&TForm1::Edit_K2, &TForm1::StaticText_K2, &CalcState::K2, FieldGroup::Seasonal},
};

// The decimal separator of the user's regional settings, as UTF-8.
std::string regionalDecimalSeparator()
{
    return QLocale::system().decimalPoint().toStdString();
}

} // namespace

template <class Handler>
bool TForm1::guarded(Handler &&handler)
{
    return RunHandler(dialogs_, std::forward<Handler>(handler));
}

TForm1::TForm1(Dialogs &dialogs, QWidget *parent)
    : QWidget(parent), dialogs_(dialogs), anchoring_(new Anchoring(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Исследование и расчёт рабочего заземления"));
    setFont(formFont());
    move(kDesignPosition);
    resize(kDesignClientSize);
    setMinimumSize(kMinimumClientSize);

    createPages();          // PageControl1, its six tab sheets and pages 0 to 2
    createParameterPanel(); // Panel3 with the eleven Edit_* fields and their letters
    createCharts();         // pages 3 to 5: Chart1..Chart3, their memos and buttons
    createStatusBar();      // StatusBar1
    placeControls();        // every rectangle and anchor, and the Tab order
    connectHandlers();

    guarded([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::createPages()
{
    PageControl1 = make<PageControl>(this, "PageControl1");
    PageControl1->setMinimumSize(kMinimumPageSize);
    const struct {
        QWidget *&sheet;
        const char *name;
        const char *caption;
    } pages[] = {
        {TabSheet1, "TabSheet1", "Титульный лист"}, {TabSheet2, "TabSheet2", "Параметры"},
        {TabSheet3, "TabSheet3", "Доп. параметры"}, {TabSheet4, "TabSheet4", "V(L)"},
        {TabSheet5, "TabSheet5", "V(L1)"},          {TabSheet6, "TabSheet6", "V(F)"},
    };
    for (const auto &page : pages) {
        page.sheet = make<QWidget>(nullptr, page.name);
        page.sheet->setAutoFillBackground(true); // the window colour, like the rest of the form
        PageControl1->addTab(page.sheet, QString::fromUtf8(page.caption));
    }

    // Page 0: the title of the exercise.
    Panel2 = makeTextPanel(TabSheet1, "Panel2");
    Memo2 = makeMemo(Panel2, "Memo2", kNoteMemo,
                     {
                         "ЛАБОРАТОРНАЯ РАБОТА N 10",
                         "по курсу",
                         "\"БЕЗОПАСНОСТЬ ",
                         "ЖИЗНЕДЕЯТЕЛЬНОСТИ\"",
                         "",
                         "ИССЛЕДОВАНИЕ И РАСЧЕТ РАБОЧЕГО ",
                         "ЗАЗЕМЛЕНИЯ",
                         "ДЛЯ ЭЛЕКТРОУСТАНОВОК СВЯЗИ",
                     });
    // Eight lines of the 19-pixel face fit the memo's 161 pixels only a
    // little closer together than the face's own 21.
    Memo2->setFont(titleFont());
    Memo2->document()->setDocumentMargin(0);
    setLinePitch(Memo2, 20);
    BitBtn7 = makeButton(TabSheet1, "BitBtn7", "Приступить");

    // Page 1: the task.
    Panel1 = makeTextPanel(TabSheet2, "Panel1");
    Memo1 = makeMemo(Panel1, "Memo1", kNoteMemo,
                     {
                         "заземление состоит из N вертикальных электродов длиной ",
                         "каждый L (м), диаметром D (м), вершины электродов ",
                         "соединены ",
                         "горизонтальными полосами длиной L1 (м) каждая, шириной ",
                         "D1 (м), глубина",
                         "размещения полос равна F (м).",
                         "   Удельное сопротивление грунта для вертикального ",
                         "электрода составляет Q,  для горизонтального - Q1\"",
                         "           Реализуемые размеры L, L1, D, D1, F: \"",
                         "            L = 2.7...15 м\"",
                         "            L1 > L\"",
                         "            D , D1 = 0.05...0.09 м\"",
                         "            F = 0.8...3 м\"",
                         "Рабочий ток I (А)",
                         "Сопротивление заземления R (Ом)",
                     });
    BitBtn9 = makeButton(TabSheet2, "BitBtn9", "Далее");

    // Page 2: the table of seasonal coefficients, which the user reads and
    // copies into K1 and K2. Nothing in the program reads it.
    Label1 = make<QLabel>(TabSheet3, "Label1");
    Label1->setText(QStringLiteral("ввведите коэффициент сезонности"));
    const struct {
        QTextEdit *&memo;
        const char *name;
        const MemoStyle &style;
        std::initializer_list<const char *> lines;
    } table[] = {
        {Memo3, "Memo3", kHeadingMemo, {"Климати ", "ческая ", "зона"}},
        {Memo4, "Memo4", kHeadingMemo, {"Коэфициент сезонности"}},
        {Memo5, "Memo5", kHeadingMemo, {"Для L=3 м"}},
        {Memo6, "Memo6", kHeadingMemo, {"Для L=5 м"}},
        {Memo7, "Memo7", kHeadingMemo, {"Для L=10 м"}},
        {Memo8, "Memo8", kHeadingMemo, {"Для L=50 м"}},
        {Memo9, "Memo9", kValueMemo, {"1", "2", "3", "4"}},
        {Memo10, "Memo10", kValueMemo, {"1,7", "1,5", "1,3", "1,1"}},
        {Memo11, "Memo11", kValueMemo, {"1,4", "1,3", "1,2", "1,1"}},
        {Memo12, "Memo12", kValueMemo, {"5,5", "3,5", "2,5", "1,5"}},
        {Memo13, "Memo13", kValueMemo, {"4,5", "3,0", "2,0", "1,4"}},
    };
    for (const auto &cell : table)
        cell.memo = makeMemo(TabSheet3, cell.name, cell.style, cell.lines);
    BitBtn8 = makeButton(TabSheet3, "BitBtn8", "Далее");
}

void TForm1::createParameterPanel()
{
    Panel3 = make<QFrame>(this, "Panel3");
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    const struct {
        QLineEdit *&edit;
        const char *editName;
        QLabel *&letter;
        const char *letterName;
        const char *caption;
        const char *text;
        const char *hint;
    } rows[] = {
        {Edit_L, "Edit_L", StaticText_L, "StaticText_L", "L", "2,7",
         "Длина вертикальных электродов"},
        {Edit_L1, "Edit_L1", StaticText_L1, "StaticText_L1", "L1", "5",
         "Длина горизонтальных электродов"},
        {Edit_D, "Edit_D", StaticText_D, "StaticText_D", "D", "0,07",
         "Ширина вертикальных электродов"},
        {Edit_D1, "Edit_D1", StaticText_D1, "StaticText_D1", "D1", "0,07",
         "Ширина горизонтальных электродов"},
        {Edit_F, "Edit_F", StaticText_F, "StaticText_F", "F", "0,8", "Глуьина размещения полос"},
        {Edit_Q, "Edit_Q", StaticText_Q, "StaticText_Q", "Q", "210",
         "Удельное сопротивление грунта для вертикального  электрода"},
        {Edit_Q1, "Edit_Q1", StaticText_Q1, "StaticText_Q1", "Q1", "180",
         "Удельное сопротивление грунта для горизонтального  электрода"},
        {Edit_I, "Edit_I", StaticText_I, "StaticText_I", "I", "40", "Рабочий ток"},
        {Edit_R, "Edit_R", StaticText_R, "StaticText_R", "R", "4", "Сопротивление заземления"},
        {Edit_K1, "Edit_K1", StaticText_K1, "StaticText_K1", "K1", "1,7",
         "Коэффициент сезонности вертикального электрода"},
        {Edit_K2, "Edit_K2", StaticText_K2, "StaticText_K2", "K2", "1,4",
         "Коэффициент сезонности горизонтального электрода"},
    };
    for (const auto &row : rows) {
        row.edit = make<QLineEdit>(Panel3, row.editName);
        row.edit->setText(QString::fromUtf8(row.text));
        row.edit->setToolTip(QString::fromUtf8(row.hint));
        row.edit->setStatusTip(QString::fromUtf8(row.hint));
        row.letter = make<QLabel>(Panel3, row.letterName);
        row.letter->setText(QString::fromUtf8(row.caption));
        row.letter->setAlignment(Qt::AlignRight | Qt::AlignTop);
        row.letter->setBuddy(row.edit);
    }
}

void TForm1::createCharts()
{
    // Page 3, V(L)
    // Memo15 starts with one empty line: its text is a single line break.
    Memo15 = makeMemo(TabSheet4, "Memo15", kResultMemo, {"", ""});
    Chart1 = makeChart(TabSheet4, "Chart1", "V( L )", "L, м", Series1, "Series1");
    Memo14 = makeMemo(TabSheet4, "Memo14", kResultMemo, {});
    BitBtn1 = makeButton(TabSheet4, "BitBtn1", "Вычислить");
    BitBtn6 = makeButton(TabSheet4, "BitBtn6", "Далее");
    // Page 4, V(L1)
    Chart2 = makeChart(TabSheet5, "Chart2", "V( L1 )", "L1, м", PointSeries1, "PointSeries1");
    Memo16 = makeMemo(TabSheet5, "Memo16", kResultMemo, {});
    BitBtn2 = makeButton(TabSheet5, "BitBtn2", "Вычислить");
    BitBtn4 = makeButton(TabSheet5, "BitBtn4", "Далее");
    // Page 5, V(F)
    Chart3 = makeChart(TabSheet6, "Chart3", "V( F )", "F, м", PointSeries2, "PointSeries2");
    Memo17 = makeMemo(TabSheet6, "Memo17", kResultMemo, {});
    BitBtn3 = makeButton(TabSheet6, "BitBtn3", "Вычислить");
}

void TForm1::createStatusBar()
{
    // The status bar shows the hint of the control under the mouse (the edits'
    // status tips, see event()) and nothing else.
    StatusBar1 = make<QStatusBar>(this, "StatusBar1");
}

void TForm1::placeControls()
{
    anchoring_->setDesignSize(this, kDesignClientSize);
    // The pages' controls were laid out in the page area of the page control
    // at its design size. How large that area is depends on the style's tabs
    // and frame; taking it as the pages' design size puts every control where
    // designed at the design size, and the anchors keep the distances from there.
    const QSize pageSize = PageControl1->pageAreaSize(designRect("PageControl1").size());
    for (QWidget *sheet : {TabSheet1, TabSheet2, TabSheet3, TabSheet4, TabSheet5, TabSheet6})
        anchoring_->setDesignSize(sheet, pageSize);

    struct Ordered {
        QWidget *control;
        int tabOrder;
    };
    std::vector<Ordered> ordered;
    for (const Placement &p : kPlacements) {
        auto *control = findChild<QWidget *>(QLatin1String(p.control));
        Q_ASSERT(control);
        if (control == Panel1 || control == Panel2 || control == Panel3)
            anchoring_->setDesignSize(control, p.rect.size());
        anchoring_->add(control, p.rect, p.anchors, p.dock);
        ordered.push_back({control, p.tabOrder});
    }
    anchoring_->layOutAll();

    // The Tab sequence: each parent's controls by their tab order, a container's
    // own controls right after it, the page control's pages after the page control.
    std::vector<QWidget *> chain;
    auto visit = [&](auto &&self, QWidget *container) -> void {
        std::vector<Ordered> children;
        std::copy_if(ordered.begin(), ordered.end(), std::back_inserter(children),
                     [&](const Ordered &o) {
                         return o.control->parentWidget() == container && o.tabOrder >= 0;
                     });
        std::stable_sort(children.begin(), children.end(), [](const Ordered &a, const Ordered &b) {
            return a.tabOrder < b.tabOrder;
        });
        for (const Ordered &o : children) {
            if (o.control->focusPolicy() & Qt::TabFocus)
                chain.push_back(o.control);
            if (o.control == PageControl1) {
                for (int i = 0; i < PageControl1->count(); ++i)
                    self(self, PageControl1->widget(i));
            } else {
                self(self, o.control);
            }
        }
    };
    visit(visit, this);
    for (std::size_t i = 1; i < chain.size(); ++i)
        setTabOrder(chain[i - 1], chain[i]);
}

void TForm1::connectHandlers()
{
    PageControl1->setHandlers(
        [this] {
            bool allow = true;
            if (!guarded([&] { PageControl1Changing(PageControl1, allow); }))
                return PageControl::Answer::Failed;
            return allow ? PageControl::Answer::Allow : PageControl::Answer::Refuse;
        },
        [this] { guarded([this] { PageControl1Change(PageControl1); }); });
    for (QPushButton *button : {BitBtn7, BitBtn9, BitBtn8, BitBtn6, BitBtn4})
        connect(button, &QPushButton::clicked, this,
                [this, button] { guarded([&] { BitBtn7Click(button); }); });
    connect(BitBtn1, &QPushButton::clicked, this,
            [this] { guarded([&] { BitBtn1Click(BitBtn1); }); });
    connect(BitBtn2, &QPushButton::clicked, this,
            [this] { guarded([&] { BitBtn2Click(BitBtn2); }); });
    connect(BitBtn3, &QPushButton::clicked, this,
            [this] { guarded([&] { BitBtn3Click(BitBtn3); }); });
}

bool TForm1::event(QEvent *event)
{
    if (event->type() == QEvent::StatusTip) {
        StatusBar1->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

void TForm1::FormCreate(QObject *)
{
    Panel3->hide();
    PageControl1->setCurrentIndex(0);
}

void TForm1::PageControl1Changing(QObject *, bool &AllowChange)
{
    // Leaving a page reads the parameters into Calc, which a study is using.
    if (studyRunning_) {
        AllowChange = false;
        return;
    }
    AllowChange = CheckParameters(PageControl1->currentIndex());
}

void TForm1::PageControl1Change(QObject *)
{
    const int page = PageControl1->currentIndex();
    Panel3->setVisible(page != 0);
    for (const ParameterField &field : kParameterFields) {
        const bool enabled = editableOn(field.group, page);
        (this->*field.edit)->setEnabled(enabled);
        (this->*field.letter)->setEnabled(enabled);
    }
}

void TForm1::BitBtn7Click(QObject *)
{
    // Set from the program, the page changes without asking: a button reads
    // and tests nothing.
    PageControl1->setCurrentIndex(PageControl1->currentIndex() + 1);
    PageControl1Change(this);
}

void TForm1::BitBtn1Click(QObject *)
{
    runStudy(StudyKind::StudyL, Chart1, Series1, Memo14, Memo15);
}

void TForm1::BitBtn2Click(QObject *)
{
    runStudy(StudyKind::StudyL1, Chart2, PointSeries1, Memo16, nullptr);
}

void TForm1::BitBtn3Click(QObject *)
{
    runStudy(StudyKind::StudyF, Chart3, PointSeries2, Memo17, nullptr);
}

void TForm1::runStudy(StudyKind kind, QChartView *chart, QScatterSeries *series, QTextEdit *summary,
                      QTextEdit *composition)
{
    // A second click while a study waits in one of its warnings would start
    // another study on the same Calc: it is turned down.
    if (studyRunning_) {
        QApplication::beep();
        return;
    }
    ReadParameters();
    studyRunning_ = true;
    struct Finished {
        bool &running;
        ~Finished() { running = false; }
    } finished{studyRunning_};
    try {
        StudyPage page(dialogs_, this, chart, series, summary, composition, studyAbandoned_);
        RunVolumeStudy(kind, Calc, page);
    } catch (const StudyAbandoned &) {
        // The window is closed and the program is ending: nothing to show.
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closed while a study waits in a warning: the study is given up as soon
    // as that box is gone, and the program ends. exit() ends every event loop,
    // the warning's own included.
    if (studyRunning_) {
        studyAbandoned_ = true;
        QCoreApplication::exit(0);
    }
    QWidget::closeEvent(event);
}

void TForm1::ReadParameters()
{
    const std::string separator = regionalDecimalSeparator();
    for (const ParameterField &field : kParameterFields)
        Calc.*field.value = TextToFloat32((this->*field.edit)->text().toStdString(), separator);
}

bool TForm1::CheckParameters(int pageIndex)
{
    ReadParameters();
    if (pageIndex != 1)
        return true;
    if (const char *message = TaskLimitsMessage(Calc)) {
        dialogs_.message(this, QString::fromUtf8(message), QString::fromUtf8(kErrorCaption),
                         Owner::MainWindow);
        return false;
    }
    return true;
}
