// One Compute click as the user sees it: from the click to the window
// repainted once with the new curve, on the offscreen platform. Beside each
// page's click, a bare redraw: a chart as Qt draws it, of the same size, with
// the same axes and the same points, given them with one replace() and
// repainted once. The points are the same at every click, which a chart
// would not repaint at all: both sides repaint the whole chart, as after a
// click that changed the curve. At the end each click's time is printed as a
// multiple of its bare redraw's.
#include <benchmark/benchmark.h>

#include <clocale>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>

#include "NoDialogs.h"
#include "PageControl.h"
#include "PageTable.h"
#include "RatioReporter.h"
#include "Unit1.h"

namespace {

// Runs the event loop until `widget` has been painted once: the repaint a
// change leads to, in the window's one backing store.
class PaintOnce : public QObject {
public:
    explicit PaintOnce(QWidget *widget) : widget_(widget) { widget->installEventFilter(this); }

    void wait()
    {
        painted_ = false;
        for (int round = 0; !painted_; ++round) {
            if (round == 1000)
                qFatal("no repaint");
            QCoreApplication::processEvents();
        }
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == widget_ && event->type() == QEvent::Paint)
            painted_ = true;
        return false;
    }

private:
    QWidget *widget_;
    bool painted_ = false;
};

// The window shown on the page of `kind`, its chart drawn once with the
// study's curve.
void ShowPage(TForm1 &form, const StudyPageRow &page)
{
    form.FormCreate(&form);
    form.show();
    form.PageControl1->setCurrentIndex(static_cast<int>(page.page));
    QTest::mouseClick(form.*page.compute.member, Qt::LeftButton);
    PaintOnce((form.*page.chart.member)->viewport()).wait();
}

void Compute(benchmark::State &state, StudyKind kind)
{
    const StudyPageRow &page = StudyPageOf(kind);
    NoDialogs dialogs;
    CalcState calc{};
    TForm1 form(dialogs, calc);
    ShowPage(form, page);
    QWidget *viewport = (form.*page.chart.member)->viewport();
    PaintOnce paint(viewport);
    for (auto _ : state) {
        QTest::mouseClick(form.*page.compute.member, Qt::LeftButton);
        viewport->update();
        paint.wait();
    }
}

// A chart as Qt draws it, set up as `shown` is: its size, title, colours,
// margins, axes and points, the points as a plain scatter series.
class BareChart {
public:
    explicit BareChart(QChartView *shown, QScatterSeries *shownSeries)
    {
        QChart *from = shown->chart();
        auto *chart = new QChart;
        chart->setTitle(from->title());
        chart->setTitleFont(from->titleFont());
        chart->legend()->hide();
        chart->setBackgroundBrush(from->backgroundBrush());
        chart->setBackgroundRoundness(0);
        chart->layout()->setContentsMargins(0, 0, 0, 0);
        chart->setMargins(from->margins());
        chart->setLocale(from->locale());
        chart->setLocalizeNumbers(from->localizeNumbers());
        series_ = new QScatterSeries;
        series_->setColor(shownSeries->color());
        series_->setPen(shownSeries->pen());
        series_->setMarkerShape(shownSeries->markerShape());
        series_->setMarkerSize(shownSeries->markerSize());
        chart->addSeries(series_);
        for (QAbstractAxis *a : shownSeries->attachedAxes()) {
            auto *axis = static_cast<QValueAxis *>(a);
            auto *copy = new QValueAxis;
            copy->setTitleText(axis->titleText());
            copy->setTitleFont(axis->titleFont());
            copy->setLabelsFont(axis->labelsFont());
            copy->setRange(axis->min(), axis->max());
            copy->setTickType(axis->tickType());
            copy->setTickAnchor(axis->tickAnchor());
            copy->setTickInterval(axis->tickInterval());
            copy->setLabelFormat(axis->labelFormat());
            chart->addAxis(copy, axis->alignment());
            series_->attachAxis(copy);
        }
        series_->replace(shownSeries->points());
        view_.setChart(chart);
        view_.setFrameStyle(shown->frameStyle());
        view_.setBackgroundBrush(shown->backgroundBrush());
        view_.resize(shown->size());
        view_.show();
        PaintOnce(view_.viewport()).wait();
    }

    QScatterSeries *series() const { return series_; }
    QWidget *viewport() const { return view_.viewport(); }

private:
    QChartView view_;
    QScatterSeries *series_;
};

void Redraw(benchmark::State &state, StudyKind kind)
{
    const StudyPageRow &page = StudyPageOf(kind);
    NoDialogs dialogs;
    CalcState calc{};
    TForm1 form(dialogs, calc);
    ShowPage(form, page);
    BareChart bare(form.*page.chart.member, form.*page.series.member);
    form.hide();
    const QList<QPointF> points = bare.series()->points();
    PaintOnce paint(bare.viewport());
    for (auto _ : state) {
        bare.series()->replace(points);
        bare.viewport()->update();
        paint.wait();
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
    RatioReporter reporter(
        "Compute click / bare redraw, painted once, CPU time in ms (goal <= 1.3):",
        {{"V(L)", "Compute/VL", "Redraw/VL"},
         {"V(L1)", "Compute/VL1", "Redraw/VL1"},
         {"V(F)", "Compute/VF", "Redraw/VF"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
