// One Compute click as the user sees it: from the click to the chart
// repainted with its new curve, on the offscreen platform.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QChartView>
#include <QPixmap>
#include <QPushButton>
#include <QTest>

#include "Dialogs.h"
#include "PageControl.h"
#include "PageTable.h"
#include "Unit1.h"

namespace {

// The default parameters show no message box: one would mean the click did
// not compute what is measured, and ends the run.
class NoDialogs : public Dialogs {
public:
    void message(QWidget *, const QString &text, const QString &, Owner) override { fail(text); }
    void errorDisplay(const QString &text, const QString &) override { fail(text); }

private:
    [[noreturn]] static void fail(const QString &text)
    {
        qFatal("unexpected message box: %s", qPrintable(text));
    }
};

void Compute(benchmark::State &state, StudyKind kind)
{
    const StudyPageRow &page = StudyPageOf(kind);
    NoDialogs dialogs;
    CalcState calc{};
    TForm1 form(dialogs, calc);
    form.FormCreate(&form);
    form.show();
    form.PageControl1->setCurrentIndex(static_cast<int>(page.page));
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::mouseClick(form.*page.compute.member, Qt::LeftButton);
        // The chart's scene updates itself from the event loop; grab() then
        // renders the whole view as a repaint would.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize((form.*page.chart.member)->grab());
    }
}

void ComputeVL(benchmark::State &state)
{
    Compute(state, StudyKind::StudyL);
}
void ComputeVL1(benchmark::State &state)
{
    Compute(state, StudyKind::StudyL1);
}
void ComputeVF(benchmark::State &state)
{
    Compute(state, StudyKind::StudyF);
}

BENCHMARK(ComputeVL)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeVL1)->Unit(benchmark::kMillisecond);
BENCHMARK(ComputeVF)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The default texts are written with a decimal comma.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
