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

void Compute(benchmark::State &state, int page, QPushButton *TForm1::*button,
             QChartView *TForm1::*chart)
{
    NoDialogs dialogs;
    TForm1 form(dialogs);
    form.FormCreate(&form);
    form.show();
    form.PageControl1->setCurrentIndex(page);
    QCoreApplication::processEvents();
    for (auto _ : state) {
        QTest::mouseClick(form.*button, Qt::LeftButton);
        // The chart's scene updates itself from the event loop; grab() then
        // renders the whole view as a repaint would.
        QCoreApplication::processEvents();
        benchmark::DoNotOptimize((form.*chart)->grab());
    }
}

void ComputeVL(benchmark::State &state)
{
    Compute(state, 3, &TForm1::BitBtn1, &TForm1::Chart1);
}
void ComputeVL1(benchmark::State &state)
{
    Compute(state, 4, &TForm1::BitBtn2, &TForm1::Chart2);
}
void ComputeVF(benchmark::State &state)
{
    Compute(state, 5, &TForm1::BitBtn3, &TForm1::Chart3);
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
