// One Compute click as the user sees it: from the click to the chart
// repainted with its new curve, on the offscreen platform. Beside each page's
// click, a bare redraw: the same points put into the same chart with one
// replace() and the same repaint, without the study. At the end each click's
// time is printed as a multiple of its bare redraw's.
#include <benchmark/benchmark.h>

#include <clocale>

#include <QApplication>
#include <QChartView>
#include <QPixmap>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>

#include "NoDialogs.h"
#include "PageControl.h"
#include "RatioReporter.h"
#include "StudyPage.h"
#include "Unit1.h"

namespace {

// The window shown on the study page of `kind`, its chart drawn once with
// the study's curve.
StudyPage &ShowPage(TForm1 &form, StudyKind kind)
{
    StudyPage &page = *form.studyPage(kind);
    form.FormCreate(&form);
    form.show();
    form.findChild<PageControl *>(QStringLiteral("PageControl1"))
        ->setCurrentIndex(static_cast<int>(page.row().page));
    QTest::mouseClick(page.computeButton(), Qt::LeftButton);
    QCoreApplication::processEvents();
    return page;
}

// The chart's scene updates itself from the event loop; grab() then renders
// the whole view as a repaint would.
void Repaint(const StudyPage &page)
{
    QCoreApplication::processEvents();
    benchmark::DoNotOptimize(page.chartView()->grab());
}

void Compute(benchmark::State &state, StudyKind kind)
{
    NoDialogs dialogs;
    CalcState calc{};
    TForm1 form(dialogs, calc);
    const StudyPage &page = ShowPage(form, kind);
    for (auto _ : state) {
        QTest::mouseClick(page.computeButton(), Qt::LeftButton);
        Repaint(page);
    }
}

void Redraw(benchmark::State &state, StudyKind kind)
{
    NoDialogs dialogs;
    CalcState calc{};
    TForm1 form(dialogs, calc);
    const StudyPage &page = ShowPage(form, kind);
    QScatterSeries *series = page.series();
    const QList<QPointF> points = series->points();
    for (auto _ : state) {
        series->replace(points);
        Repaint(page);
    }
}

BENCHMARK_CAPTURE(Compute, VL, StudyKind::StudyL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, VL, StudyKind::StudyL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compute, VL1, StudyKind::StudyL1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, VL1, StudyKind::StudyL1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Compute, VF, StudyKind::StudyF)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Redraw, VF, StudyKind::StudyF)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The default texts are written with a decimal comma.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    // As the program does: the figures print with ".".
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter("Compute click / bare redraw, CPU time in ms (goal <= 1.2):",
                           {{"V(L)", "Compute/VL", "Redraw/VL"},
                            {"V(L1)", "Compute/VL1", "Redraw/VL1"},
                            {"V(F)", "Compute/VF", "Redraw/VF"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
