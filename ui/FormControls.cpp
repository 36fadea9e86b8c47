// Building the window's controls: the pages and their fixed texts, the
// parameter panel from its table, the study pages from theirs, the status
// bar; each control gets its accessible name and description from the table
// that creates it. Where each control sits is Placements.cpp's concern.

#include <QCoreApplication>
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
#include "StudyPage.h"
#include "Texts.h"
#include "Translation.h"
#include "Unit1.h"
#include "WidgetFactory.h"

namespace {

void describe(QWidget *control, const QString &name, const QString &description)
{
    control->setAccessibleName(name);
    control->setAccessibleDescription(description);
}

} // namespace

void TForm1::createPages()
{
    PageControl1 = make<PageControl>(this, "PageControl1");
    PageControl1->setMinimumSize(kMinimumPageSize);
    PageControl1->setAccessibleName(tr("Страницы работы"));
    QStringList captions;
    for (const PageRow &row : kPages) {
        // Within the sentence a caption is a word of it: "титульный лист", "V(L)".
        QString caption = ExerciseText(row.caption);
        if (caption.size() > 1 && caption[1].isLower())
            caption[0] = caption[0].toLower();
        captions.append(caption);
    }
    PageControl1->setAccessibleDescription(
        tr("Страницы: %1; Ctrl+Tab — следующая страница").arg(captions.join(QStringLiteral(", "))));
    for (const PageRow &row : kPages) {
        QWidget *sheet = make<QWidget>(nullptr, row.sheet);
        sheet->setAutoFillBackground(true); // the window colour, like the rest of the form
        PageControl1->addTab(sheet, ExerciseText(row.caption));
        // The tab strip describes the page whose tab is current by that tab's tooltip.
        PageControl1->setTabToolTip(static_cast<int>(row.page),
                                    QCoreApplication::translate("Pages", row.description));
    }
    QWidget *titlePage = PageControl1->widget(static_cast<int>(Page::Title));

    // Page 0: the title of the exercise.
    QFrame *Panel2 = makeTextPanel(titlePage, "Panel2");
    QTextEdit *Memo2 = makeMemo(Panel2, "Memo2", kNoteMemo, texts::titleLines);
    describe(Memo2, tr("Титульный лист"), tr("Название лабораторной работы"));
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
}

void TForm1::createTextPages()
{
    QWidget *taskPage = PageControl1->widget(static_cast<int>(Page::Task));
    QWidget *coefficientsPage = PageControl1->widget(static_cast<int>(Page::Coefficients));

    // Page 1: the task.
    QFrame *Panel1 = makeTextPanel(taskPage, "Panel1");
    QTextEdit *Memo1 = makeMemo(Panel1, "Memo1", kNoteMemo, texts::taskLines);
    describe(Memo1, tr("Задание"), tr("Описание задания и допустимые размеры"));
    createNextButton(Page::Task);

    // Page 2: the table of seasonal coefficients, which the user reads and
    // copies into K1 and K2. Nothing in the program reads it.
    auto *Label1 = make<QLabel>(coefficientsPage, "Label1");
    Label1->setText(ExerciseText(texts::seasonal::prompt));
    namespace seasonal = texts::seasonal;
    // Each memo with its accessible name and description.
    const struct {
        const char *name;
        const MemoStyle &style;
        std::span<const char *const> lines;
        const char *accessibleName;
        const char *description;
    } table[] = {
        {"Memo3", kHeadingMemo, seasonal::zoneHeading,
         QT_TRANSLATE_NOOP("TForm1", "Климатическая зона"),
         QT_TRANSLATE_NOOP("TForm1", "Заголовок столбца: номера климатических зон 1–4")},
        {"Memo4",
         kHeadingMemo,
         {&seasonal::heading, 1},
         QT_TRANSLATE_NOOP("TForm1", "Коэфициент сезонности"),
         QT_TRANSLATE_NOOP("TForm1", "Заголовок таблицы коэффициентов сезонности")},
        {"Memo5",
         kHeadingMemo,
         {&seasonal::columnHeadings[0], 1},
         QT_TRANSLATE_NOOP("TForm1", "Для L=3 м"),
         QT_TRANSLATE_NOOP("TForm1", "Заголовок столбца коэффициентов для L = 3 м")},
        {"Memo6",
         kHeadingMemo,
         {&seasonal::columnHeadings[1], 1},
         QT_TRANSLATE_NOOP("TForm1", "Для L=5 м"),
         QT_TRANSLATE_NOOP("TForm1", "Заголовок столбца коэффициентов для L = 5 м")},
        {"Memo7",
         kHeadingMemo,
         {&seasonal::columnHeadings[2], 1},
         QT_TRANSLATE_NOOP("TForm1", "Для L=10 м"),
         QT_TRANSLATE_NOOP("TForm1", "Заголовок столбца коэффициентов для L = 10 м")},
        {"Memo8",
         kHeadingMemo,
         {&seasonal::columnHeadings[3], 1},
         QT_TRANSLATE_NOOP("TForm1", "Для L=50 м"),
         QT_TRANSLATE_NOOP("TForm1", "Заголовок столбца коэффициентов для L = 50 м")},
        {"Memo9", kValueMemo, seasonal::zones, QT_TRANSLATE_NOOP("TForm1", "Климатическая зона"),
         QT_TRANSLATE_NOOP("TForm1", "Зоны 1, 2, 3, 4")},
        {"Memo10", kValueMemo, seasonal::columns[0], QT_TRANSLATE_NOOP("TForm1", "Для L=3 м"),
         QT_TRANSLATE_NOOP("TForm1", "Коэффициенты сезонности для L = 3 м по зонам 1–4")},
        {"Memo11", kValueMemo, seasonal::columns[1], QT_TRANSLATE_NOOP("TForm1", "Для L=5 м"),
         QT_TRANSLATE_NOOP("TForm1", "Коэффициенты сезонности для L = 5 м по зонам 1–4")},
        {"Memo12", kValueMemo, seasonal::columns[2], QT_TRANSLATE_NOOP("TForm1", "Для L=10 м"),
         QT_TRANSLATE_NOOP("TForm1", "Коэффициенты сезонности для L = 10 м по зонам 1–4")},
        {"Memo13", kValueMemo, seasonal::columns[3], QT_TRANSLATE_NOOP("TForm1", "Для L=50 м"),
         QT_TRANSLATE_NOOP("TForm1", "Коэффициенты сезонности для L = 50 м по зонам 1–4")},
    };
    for (const auto &cell : table) {
        QTextEdit *memo = makeMemo(coefficientsPage, cell.name, cell.style, cell.lines);
        describe(memo, tr(cell.accessibleName), tr(cell.description));
    }
    createNextButton(Page::Coefficients);
}

void TForm1::createParameterPanel()
{
    Panel3 = make<QFrame>(this, "Panel3");
    Panel3->setFrameStyle(QFrame::Panel | QFrame::Raised);
    for (const ParameterField &field : kParameterFields) {
        const QString letter = QString::fromUtf8(field.parameter.letter);
        auto *edit = make<QLineEdit>(Panel3, field.edit);
        // The whole text as typed or pasted is read: Qt would keep only the
        // first 32767 characters.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setText(DefaultText(field));
        edit->setToolTip(ExerciseText(field.hint));
        edit->setStatusTip(ExerciseText(field.hint));
        auto *label = make<QLabel>(Panel3, field.letter);
        label->setText(letter);
        label->setAlignment(Qt::AlignRight | Qt::AlignTop);
        label->setBuddy(edit);
        edit->setAccessibleName(label->text());
        edit->setAccessibleDescription(
            *field.unit ? QStringLiteral("%1, %2").arg(edit->toolTip(), ExerciseText(field.unit))
                        : edit->toolTip());
        edits_.append(edit);
        letters_.append(label);
    }
}

void TForm1::createStudyPages()
{
    for (const StudyPageRow &row : kStudyPages) {
        QWidget *sheet = PageControl1->widget(static_cast<int>(row.page));
        studyPages_.append(new StudyPage(row, sheet, *results_, dialogs_));
        createNextButton(row.page);
    }
}

void TForm1::createNextButton(Page page)
{
    // Created after the rest of its page: the order of creation is the order
    // the focus chain starts from, which the Tab order is then set on.
    const PageRow &row = kPages[static_cast<int>(page)];
    if (!row.next)
        return;
    QPushButton *next =
        makeButton(PageControl1->widget(static_cast<int>(page)), row.next, row.nextCaption);
    describe(next, next->text(), QCoreApplication::translate("Pages", row.nextDescription));
}

void TForm1::createStatusBar()
{
    // The status bar shows the hint of the control under the mouse (the edits'
    // status tips, see event()) and nothing else.
    StatusBar1 = make<QStatusBar>(this, "StatusBar1");
}
