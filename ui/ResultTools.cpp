/*
 * Ties the form's study charts to the exports, the help window and the report. The form reports
 * the end of a study by its chart view; the matching StudyChart takes or drops the result, and the
 * exports then refresh their actions. A page change makes that page's chart the current one for
 * the exports. The report is gathered on demand from the form's fields and the charts, so it
 * reflects the moment it is asked for.
 */
#include "ResultTools.h"

#include <QChartView>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QTextEdit>

#include "HelpWindow.h"
#include "PageControl.h"
#include "PageTable.h"
#include "ParameterFields.h"
#include "Report.h"
#include "ResultsExport.h"
#include "StudyChart.h"
#include "Translation.h"
#include "Unit1.h"

// The order matters: pageChanged() uses both charts_ and exports_, and the help entry needs the
// menu that exports_ owns, so these exist before they are used.
ResultTools::ResultTools(TForm1 &form, Dialogs &dialogs) : QObject(&form), form_(form)
{
    setObjectName(QStringLiteral("ResultTools"));
    // The charts follow the rows of kStudyPages, and reportContent() walks the same list, so that
    // table also sets the order of the studies in the report.
    for (const StudyPageRow &row : kStudyPages)
        charts_.append(new StudyChart(row.kind, form.*row.chart.member, form.*row.series.member));
    // The callback is run when a report is wanted, not here; it captures this object, which must
    // therefore still exist at that time.
    exports_ = new ResultsExport(&form, dialogs, [this] { return reportContent(); });
    help_ = new HelpWindow(&form);
    exports_->menu()->addSeparator();
    exports_->menu()->addAction(help_->menuAction());
    connect(form.PageControl1, &QTabWidget::currentChanged, this, &ResultTools::pageChanged);
    // currentChanged is emitted on later changes only, so the page already showing is handled by
    // this direct call.
    pageChanged();
    DescribeControls(form);
}

// Finds a chart by comparing view pointers. Null means that the view belongs to no study, which
// studyFinished() and studyFailed() check before using the result.
StudyChart *ResultTools::chart(QChartView *view) const
{
    for (StudyChart *c : charts_)
        if (c->view() == view)
            return c;
    return nullptr;
}

// Picks the chart whose view lies somewhere inside the current page. On a page without a study, or
// with no page at all, `shown` stays null and the exports have no current chart.
void ResultTools::pageChanged()
{
    StudyChart *shown = nullptr;
    QWidget *page = form_.PageControl1->currentWidget();
    for (StudyChart *c : charts_)
        if (page && page->isAncestorOf(c->view()))
            shown = c;
    exports_->setCurrent(shown);
    exports_->withdrawMessage();
}

// The texts are in the order of kParameterFields. reportContent() later matches them to the fields
// by index, so the order must not differ between the two.
QStringList ResultTools::parameterTexts() const
{
    QStringList texts;
    for (const ParameterField &f : kParameterFields)
        texts << (form_.*f.edit)->text();
    return texts;
}

void ResultTools::setStudyRunning(bool running)
{
    exports_->setStudyRunning(running);
}

// The field texts are read during this call, not when the study began. It has to come before the
// fields can be edited again, or the result would be stored with parameters it was not computed
// from.
void ResultTools::studyFinished(QChartView *view, const StudyResult &result)
{
    if (StudyChart *c = chart(view))
        c->setResult(result, parameterTexts());
    exports_->update();
}

// With `curveCleared` false the earlier result is kept, since its curve was not touched. The
// exports are refreshed in both cases.
void ResultTools::studyFailed(QChartView *view, bool curveCleared)
{
    StudyChart *c = chart(view);
    if (c && curveCleared)
        c->clearResult();
    exports_->update();
}

ReportContent ResultTools::reportContent() const
{
    ReportContent content;
    content.title = form_.windowTitle();
    // simplified() turns line breaks and runs of spaces into single spaces, so a memo of several
    // lines becomes a subtitle of one line.
    content.subtitle = form_.Memo2->toPlainText().simplified();
    content.date = QDate::currentDate();
    for (const ParameterField &f : kParameterFields)
        content.parameters.append({(form_.*f.letter)->text(), (form_.*f.edit)->toolTip(),
                                   (form_.*f.edit)->text(), ExerciseText(f.unit)});
    for (const StudyChart *c : charts_) {
        if (Study(c->kind()).showsComposition && c->computed())
            content.composition = ModelText(c->result().Composition);
        // The chart pointer starts as null and is set below for a computed study only; that null
        // is how the report recognises a study still to be computed.
        ReportStudy study{c->title(), nullptr, {}, {}, {}};
        if (c->computed()) {
            study.chart = c->view()->chart();
            study.summary = ModelText(c->result().Summary);
            // Index 0 is a valid optimum at the first point; a negative index means there is none,
            // and the text stays empty.
            if (c->optimumIndex() >= 0)
                study.optimum = c->readout(c->optimumIndex());
            // The fields whose texts have changed since the study was computed.
            const QStringList then = c->parameterTexts();
            // The second bound stops the loop if fewer texts were stored than there are fields.
            // Example: L was "3" at the computation and the field now reads "2,7", so "L = 3" is
            // added, the value the chart was really made with.
            for (int i = 0; i < int(kParameterCount) && i < then.size(); ++i) {
                const ParameterField &f = kParameterFields[i];
                if (then[i] != (form_.*f.edit)->text())
                    study.otherValues
                        << QStringLiteral("%1 = %2").arg((form_.*f.letter)->text(), then[i]);
            }
        }
        // The composition comes from this study, so it shares the study's list of differing
        // fields. For a study not computed the list is empty.
        if (Study(c->kind()).showsComposition)
            content.compositionOtherValues = study.otherValues;
        content.studies.append(study);
    }
    return content;
}

// Reads captions and tooltips already set on the controls, so it has to run after they have their
// texts. A later change of those texts is not carried over unless it is called again.
void DescribeControls(TForm1 &form)
{
    for (const ParameterField &f : kParameterFields) {
        QLineEdit *edit = form.*f.edit;
        edit->setAccessibleName((form.*f.letter)->text());
        // The unit is tested by its first character: a coefficient has an empty one and gets the
        // hint alone, without a trailing comma. With a unit "м" the description reads as the hint,
        // then ", м".
        edit->setAccessibleDescription(
            *f.unit ? QStringLiteral("%1, %2").arg(edit->toolTip(), ExerciseText(f.unit))
                    : edit->toolTip());
    }

    const auto describe = [](QWidget *control, const QString &name, const QString &description) {
        control->setAccessibleName(name);
        control->setAccessibleDescription(description);
    };
    // The tab strip describes the page whose tab is current by that tab's tooltip.
    for (const PageRow &row : kPages) {
        // The tab's index is the numeric value of row.page, so that enumeration must keep the
        // order of the tabs.
        form.PageControl1->setTabToolTip(static_cast<int>(row.page),
                                         QCoreApplication::translate("Pages", row.description));
        // The member pointer is tested before it is applied to the form, because a page may have
        // no button leading on.
        if (QPushButton *next = row.next.member ? form.*row.next.member : nullptr)
            describe(next, next->text(), QCoreApplication::translate("Pages", row.nextDescription));
    }
    for (const StudyPageRow &row : kStudyPages) {
        const QString study = StudyChart::title(row.kind);
        QPushButton *compute = form.*row.compute.member;
        describe(compute, compute->text(),
                 ResultTools::tr("Вычислить исследование %1 для введённых параметров").arg(study));
        describe(
            form.*row.summary.member, ResultTools::tr("Итог исследования %1").arg(study),
            ResultTools::tr("Диапазон %1 и оптимум").arg(QLatin1String(Study(row.kind).letter)));
        // Not every study page has a composition box, hence the test before the member pointer is
        // used.
        if (row.composition.member)
            describe(form.*row.composition.member, ResultTools::tr("Состав системы заземления"),
                     ResultTools::tr("Состав по исследованию %1").arg(study));
    }

    // The macros only mark the strings for translation and leave them as they are; tr() in the
    // loop below looks them up. The context "ResultTools" must match the class whose tr() is
    // called, or no translation would be found.
    const struct {
        QTextEdit *memo;
        const char *name;
        const char *description;
    } memos[] = {
        {form.Memo1, QT_TRANSLATE_NOOP("ResultTools", "Задание"),
         QT_TRANSLATE_NOOP("ResultTools", "Описание задания и допустимые размеры")},
        {form.Memo2, QT_TRANSLATE_NOOP("ResultTools", "Титульный лист"),
         QT_TRANSLATE_NOOP("ResultTools", "Название лабораторной работы")},
        {form.Memo3, QT_TRANSLATE_NOOP("ResultTools", "Климатическая зона"),
         QT_TRANSLATE_NOOP("ResultTools", "Заголовок столбца: номера климатических зон 1–4")},
        {form.Memo4, QT_TRANSLATE_NOOP("ResultTools", "Коэфициент сезонности"),
         QT_TRANSLATE_NOOP("ResultTools", "Заголовок таблицы коэффициентов сезонности")},
        {form.Memo5, QT_TRANSLATE_NOOP("ResultTools", "Для L=3 м"),
         QT_TRANSLATE_NOOP("ResultTools", "Заголовок столбца коэффициентов для L = 3 м")},
        {form.Memo6, QT_TRANSLATE_NOOP("ResultTools", "Для L=5 м"),
         QT_TRANSLATE_NOOP("ResultTools", "Заголовок столбца коэффициентов для L = 5 м")},
        {form.Memo7, QT_TRANSLATE_NOOP("ResultTools", "Для L=10 м"),
         QT_TRANSLATE_NOOP("ResultTools", "Заголовок столбца коэффициентов для L = 10 м")},
        {form.Memo8, QT_TRANSLATE_NOOP("ResultTools", "Для L=50 м"),
         QT_TRANSLATE_NOOP("ResultTools", "Заголовок столбца коэффициентов для L = 50 м")},
        {form.Memo9, QT_TRANSLATE_NOOP("ResultTools", "Климатическая зона"),
         QT_TRANSLATE_NOOP("ResultTools", "Зоны 1, 2, 3, 4")},
        {form.Memo10, QT_TRANSLATE_NOOP("ResultTools", "Для L=3 м"),
         QT_TRANSLATE_NOOP("ResultTools", "Коэффициенты сезонности для L = 3 м по зонам 1–4")},
        {form.Memo11, QT_TRANSLATE_NOOP("ResultTools", "Для L=5 м"),
         QT_TRANSLATE_NOOP("ResultTools", "Коэффициенты сезонности для L = 5 м по зонам 1–4")},
        {form.Memo12, QT_TRANSLATE_NOOP("ResultTools", "Для L=10 м"),
         QT_TRANSLATE_NOOP("ResultTools", "Коэффициенты сезонности для L = 10 м по зонам 1–4")},
        {form.Memo13, QT_TRANSLATE_NOOP("ResultTools", "Для L=50 м"),
         QT_TRANSLATE_NOOP("ResultTools", "Коэффициенты сезонности для L = 50 м по зонам 1–4")},
    };
    for (const auto &m : memos)
        describe(m.memo, ResultTools::tr(m.name), ResultTools::tr(m.description));
    form.PageControl1->setAccessibleName(ResultTools::tr("Страницы работы"));
    form.PageControl1->setAccessibleDescription(
        ResultTools::tr("Шесть страниц: титульный лист, параметры, доп. параметры, V(L), V(L1), "
                        "V(F); Ctrl+Tab — следующая страница"));
}
