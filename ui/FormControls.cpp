// Building the window's controls: the pages and their fixed texts, the
// parameter panel from its table, the study pages from theirs, the status
// bar. Where each control sits is Placements.cpp's concern.

#include <limits>
#include <span>

#include <QChartView>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QStatusBar>
#include <QTextEdit>

#include "PageControl.h"
#include "PageTable.h"
#include "ParameterFields.h"
#include "Placements.h"
#include "Texts.h"
#include "Translation.h"
#include "Unit1.h"
#include "WidgetFactory.h"

void TForm1::createPages()
{
    PageControl1 = make<PageControl>(this, "PageControl1");
    PageControl1->setMinimumSize(kMinimumPageSize);
    for (const PageRow &row : kPages) {
        QWidget *sheet = this->*row.sheet.member = make<QWidget>(nullptr, row.sheet.name);
        sheet->setAutoFillBackground(true); // the window colour, like the rest of the form
        PageControl1->addTab(sheet, ExerciseText(row.caption));
    }

    // Page 0: the title of the exercise.
    Panel2 = makeTextPanel(TabSheet1, "Panel2");
    Memo2 = makeMemo(Panel2, "Memo2", kNoteMemo, texts::titleLines);
    // Eight lines of the 19-pixel face fit the memo's 161 pixels only a
    // little closer together than the face's own 21.
    Memo2->setFont(titleFont());
    Memo2->document()->setDocumentMargin(0);
    setLinePitch(Memo2, 20);
    // Where the window is lower than designed, the memo keeps its height
    // (and reaches into the panel's free space below it) rather than lose
    // its last line.
    Memo2->setMinimumHeight(DesignRect("Memo2").height());
    createNextButton(Page::Title);

    // Page 1: the task.
    Panel1 = makeTextPanel(TabSheet2, "Panel1");
    Memo1 = makeMemo(Panel1, "Memo1", kNoteMemo, texts::taskLines);
    createNextButton(Page::Task);

    // Page 2: the table of seasonal coefficients, which the user reads and
    // copies into K1 and K2. Nothing in the program reads it.
    Label1 = make<QLabel>(TabSheet3, "Label1");
    Label1->setText(ExerciseText(texts::seasonal::prompt));
    namespace seasonal = texts::seasonal;
    const struct {
        QTextEdit *&memo;
        const char *name;
        const MemoStyle &style;
        std::span<const char *const> lines;
    } table[] = {
        {Memo3, "Memo3", kHeadingMemo, seasonal::zoneHeading},
        {Memo4, "Memo4", kHeadingMemo, {&seasonal::heading, 1}},
        {Memo5, "Memo5", kHeadingMemo, {&seasonal::columnHeadings[0], 1}},
        {Memo6, "Memo6", kHeadingMemo, {&seasonal::columnHeadings[1], 1}},
        {Memo7, "Memo7", kHeadingMemo, {&seasonal::columnHeadings[2], 1}},
        {Memo8, "Memo8", kHeadingMemo, {&seasonal::columnHeadings[3], 1}},
        {Memo9, "Memo9", kValueMemo, seasonal::zones},
        {Memo10, "Memo10", kValueMemo, seasonal::columns[0]},
        {Memo11, "Memo11", kValueMemo, seasonal::columns[1]},
        {Memo12, "Memo12", kValueMemo, seasonal::columns[2]},
        {Memo13, "Memo13", kValueMemo, seasonal::columns[3]},
    };
    for (const auto &cell : table)
        cell.memo = makeMemo(TabSheet3, cell.name, cell.style, cell.lines);
    createNextButton(Page::Coefficients);
}

void TForm1::createParameterPanel()
{
    Panel3 = make<QFrame>(this, "Panel3");
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (const ParameterField &field : kParameterFields) {
        const QString letter = QString::fromUtf8(field.parameter.letter);
        QLineEdit *edit = this->*field.edit = new QLineEdit(Panel3);
        edit->setObjectName(QStringLiteral("Edit_") + letter);
        // The whole text as typed or pasted is read: Qt would keep only the
        // first 32767 characters.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setText(QString::fromUtf8(field.defaultText));
        edit->setToolTip(ExerciseText(field.hint));
        edit->setStatusTip(ExerciseText(field.hint));
        QLabel *label = this->*field.letter = new QLabel(Panel3);
        label->setObjectName(QStringLiteral("StaticText_") + letter);
        label->setText(letter);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setBuddy(edit);
    }
}

void TForm1::createStudyPages()
{
    for (const StudyPageRow &row : kStudyPages) {
        QWidget *sheet = PageControl1->widget(static_cast<int>(row.page));
        // The composition memo starts with one empty line: its text is a single line break.
        if (row.composition.member)
            this->*row.composition.member =
                makeMemo(sheet, row.composition.name, kResultMemo, {"", ""});
        this->*row.chart.member = makeChart(sheet, row.chart.name, row.title, row.xTitle,
                                            this->*row.series.member, row.series.name);
        this->*row.summary.member = makeMemo(sheet, row.summary.name, kResultMemo, {});
        this->*row.compute.member = makeButton(sheet, row.compute.name, texts::compute);
        createNextButton(row.page);
    }
}

void TForm1::createNextButton(Page page)
{
    // Created after the rest of its page: the order of creation is the order
    // the focus chain starts from, which the Tab order is then set on.
    const PageRow &row = kPages[static_cast<int>(page)];
    if (row.next.member)
        this->*row.next.member =
            makeButton(this->*row.sheet.member, row.next.name, row.nextCaption);
}

void TForm1::createStatusBar()
{
    // The status bar shows the hint of the control under the mouse (the edits'
    // status tips, see event()) and nothing else.
    StatusBar1 = make<QStatusBar>(this, "StatusBar1");
}
