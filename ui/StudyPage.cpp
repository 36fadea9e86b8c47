/*
 * Builds one study's controls from a table row and carries the outcome of each run into the
 * results store. The chart's behaviour is left to a StudyChart, to which the page forwards its
 * point and axis calls. During run() a StudyRun feeds the chart and the memos while the study
 * computes; the store is written only afterwards, and StudyChart follows the store by itself.
 */
#include "StudyPage.h"

#include <QChartView>
#include <QPushButton>
#include <QScatterSeries>
#include <QTextEdit>

#include "ResultsStore.h"
#include "StudyChart.h"
#include "StudyRun.h"
#include "WidgetFactory.h"

StudyPage::StudyPage(const StudyPageRow &row, QWidget *sheet, ResultsStore &results,
                     Dialogs &dialogs)
    : QObject(sheet), row_(row), results_(results), dialogs_(dialogs)
{
    setObjectName(QLatin1String(row.chart) + QStringLiteral("Page"));
    // The composition memo starts with one empty line: its text is a single line break.
    if (row.composition)
        composition_ = makeMemo(sheet, row.composition, kResultMemo, {"", ""});
    view_ = makeChart(sheet, row.chart, row.title, row.xTitle, series_, row.series);
    summary_ = makeMemo(sheet, row.summary, kResultMemo, {});
    compute_ = makeButton(sheet, row.compute, texts::compute);
    // series_ is filled in by makeChart, so this has to come after it. The view becomes the new
    // object's parent and deletes it.
    chart_ = new StudyChart(row.kind, view_, series_, results_);
    connect(chart_, &StudyChart::menuRequested, this, &StudyPage::menuRequested);
    describeControls();
}

QString StudyPage::title() const
{
    return StudyTitle(row_.kind);
}

const QList<QPointF> &StudyPage::points() const
{
    return chart_->points();
}

bool StudyPage::hasPoints() const
{
    return chart_->hasPoints();
}

void StudyPage::showWholeCurve()
{
    chart_->showWholeCurve();
}

void StudyPage::run(CalcState &calc, const QStringList &parameterTexts, const bool &abandoned)
{
    // The values the texts were read as, before the study changes the record.
    FieldValues values;
    for (std::size_t i = 0; i < kParameterCount; ++i)
        values[i] = calc.*kParameterTable[i].field;
    // Declared outside the try block so that the handler can still ask cleared(). On either way
    // out its destructor passes on points not yet shown.
    StudyRun run(row_.kind, dialogs_, view_->window(), view_, chart_->pointsLayer(), summary_,
                 composition_, abandoned);
    try {
        const StudyResult result = RunVolumeStudy(row_.kind, calc, run);
        // Ended by the user, the page keeps the points so far, as after
        // an error, and shows no finished study.
        if (!result.Ended)
            results_.setResult(row_.kind, result, parameterTexts, values);
        else if (run.cleared())
            results_.clear(row_.kind);
    } catch (...) {
        // An error before the curve was cleared keeps the earlier result, which still matches the
        // chart. After clearing, that result would describe a curve no longer there.
        if (run.cleared())
            results_.clear(row_.kind);
        // The caller tells StudyAbandoned, which it ends quietly, from other errors, so the
        // exception goes on unchanged.
        throw;
    }
}

// Needs the controls to exist already: the button's caption doubles as its accessible name.
void StudyPage::describeControls()
{
    const auto describe = [](QWidget *control, const QString &name, const QString &description) {
        control->setAccessibleName(name);
        control->setAccessibleDescription(description);
    };
    const QString study = title();
    describe(compute_, compute_->text(),
             tr("Вычислить исследование %1 для введённых параметров").arg(study));
    describe(summary_, tr("Итог исследования %1").arg(study),
             tr("Диапазон %1 и оптимум").arg(QLatin1String(Study(row_.kind).letter)));
    if (composition_)
        describe(composition_, tr("Состав системы заземления"),
                 tr("Состав по исследованию %1").arg(study));
}
