// One Compute click as the user sees it: from the click to the chart repainted
// once with its new curve, on the offscreen platform. Each click follows a
// change of the soil's resistivity Q (210 and 220 Ω·m in turn), so that every
// click draws a curve other than the one shown, as when a student changes a
// parameter and computes again. Beside each page's click, a bare redraw: a
// chart as Qt draws it, of the same size, with the same axes, given the same
// two curves in turn with one replace() each and repainted once. At the end the
// click and the bare redraw are timed again in interleaved repetitions, and
// each click's time is printed as the median of its multiples of the bare
// redraw's beside it (--paired=N repetitions, 41 by default, 0 for none), and
// so is the floor no click can go below: the study alone plus the bare redraw.
// The same ratios from each benchmark's least time come before them, with the
// floor of a click that also fits its axes and shows its summary, as every
// click must: the study, the memos and the bare chart with its axes set to each
// curve's range in Qt's own way (Redraw/FittedVL). The benchmarks after them
// take a V(L) click apart: the study alone, the reading of the fields, the
// memos, the chart with its axes fitted, the points alone (beside Redraw) and
// the axes' fitting alone.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <vector>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QGraphicsLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QTest>
#include <QTextEdit>
#include <QValueAxis>

#include "ChartAxes.h"
#include "MarkerLayer.h"
#include "NoDialogs.h"
#include "PageControl.h"
#include "QuietSink.h"
#include "RatioReporter.h"
#include "StudyChart.h"
#include "StudyPage.h"
#include "Unit1.h"

namespace {

// The two texts of Q the clicks alternate between.
const QString kResistivities[] = {QStringLiteral("210"), QStringLiteral("220")};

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

// The window on the study page of `kind`.
class ShownPage {
public:
    explicit ShownPage(StudyKind kind) : form_(dialogs_, calc_), page_(*form_.studyPage(kind))
    {
        form_.FormCreate(&form_);
        form_.show();
        form_.findChild<PageControl *>(QStringLiteral("PageControl1"))
            ->setCurrentIndex(static_cast<int>(page_.row().page));
        resistivity_ = form_.findChild<QLineEdit *>(QStringLiteral("Edit_Q"));
    }

    // Sets Q to its `which` text, clicks Compute and waits for the chart's
    // one repaint.
    void compute(int which)
    {
        resistivity_->setText(kResistivities[which]);
        QTest::mouseClick(page_.computeButton(), Qt::LeftButton);
        paint_.wait();
    }

    // compute() kept out of line, so that a profiler can be told to count
    // only the timed clicks: valgrind --tool=callgrind
    // --toggle-collect='*timedClick*' ui_compute_bench --benchmark_filter=Compute/VL$
    [[gnu::noinline]] void timedClick(int which) { compute(which); }

    // The study's state as the click reads it for Q's `which` text.
    CalcState readState(int which)
    {
        resistivity_->setText(kResistivities[which]);
        form_.ReadParameters();
        return calc_;
    }

    // The curves the two texts of Q give, each drawn by a click.
    std::array<QList<QPointF>, 2> curves()
    {
        std::array<QList<QPointF>, 2> drawn;
        for (int which : {0, 1}) {
            compute(which);
            drawn[which] = page_.points();
        }
        if (drawn[0] == drawn[1])
            qFatal("the two resistivities give the same curve");
        return drawn;
    }

    StudyPage &page() { return page_; }
    TForm1 &form() { return form_; }
    void hide() { form_.hide(); }

private:
    NoDialogs dialogs_;
    CalcState calc_{};
    TForm1 form_;
    StudyPage &page_;
    QLineEdit *resistivity_;
    PaintOnce paint_{page_.chartView()->viewport()};
};

void Compute(benchmark::State &state, StudyKind kind)
{
    ShownPage shown(kind);
    shown.compute(0);
    int which = 0;
    for (auto _ : state) {
        which ^= 1;
        shown.timedClick(which);
    }
}

// A chart as Qt draws it, set up as the chart of `page` is: its size,
// title, colours, margins, axes and points, the points as a plain scatter
// series.
class BareChart {
public:
    explicit BareChart(const StudyPage &page)
    {
        const QChartView *shown = page.chartView();
        QScatterSeries *shownSeries = page.series();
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
        series_->replace(page.points());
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

// The bare chart given the two curves in turn, each with one replace() and
// repainted once. With `followCurve`, both axes are also set to the curve's
// range, 2 % wider on each side, in Qt's own way (one setRange() each): what
// any chart that shows a new curve whole pays beside the bare redraw with
// its axes fixed, as Qt lays an axis out anew when its range changes, and the
// chart with it.
void Redraw(benchmark::State &state, StudyKind kind, bool followCurve)
{
    ShownPage shown(kind);
    const auto curves = shown.curves();
    BareChart bare(shown.page());
    shown.hide();
    PaintOnce paint(bare.viewport());
    const QList<QAbstractAxis *> axes = bare.series()->attachedAxes();
    int which = 1;
    for (auto _ : state) {
        which ^= 1;
        bare.series()->replace(curves[which]);
        if (followCurve)
            for (QAbstractAxis *axis : axes) {
                const AxisSpan span = PaddedSpan(PointsSpan(curves[which], axis->orientation()));
                axis->setRange(span.low, span.high);
            }
        paint.wait();
    }
}

// Where a click's time goes, each part on its own with the same two values
// of Q in turn.

void Study(benchmark::State &state, StudyKind kind)
{
    ShownPage shown(kind);
    const CalcState read[] = {shown.readState(0), shown.readState(1)};
    QuietSink sink;
    int which = 0;
    for (auto _ : state) {
        which ^= 1;
        CalcState calc = read[which];
        benchmark::DoNotOptimize(RunVolumeStudy(kind, calc, sink));
    }
}

// Reading the eleven parameter fields into the study's state.
void Fields(benchmark::State &state, StudyKind kind)
{
    ShownPage shown(kind);
    for (auto _ : state)
        shown.form().ReadParameters();
}

// The summary (and composition) memos given the two studies' texts in turn
// and repainted once.
void Memos(benchmark::State &state, StudyKind kind)
{
    ShownPage shown(kind);
    QTextEdit *summary = shown.page().summary();
    QTextEdit *composition = shown.page().composition();
    QString texts[2][2];
    for (int which : {0, 1}) {
        shown.compute(which);
        texts[which][0] = summary->toPlainText();
        if (composition)
            texts[which][1] = composition->toPlainText();
    }
    if (texts[0][0] == texts[1][0])
        qFatal("the two resistivities give the same summary");
    PaintOnce paint(summary->viewport());
    int which = 1;
    for (auto _ : state) {
        which ^= 1;
        summary->setPlainText(texts[which][0]);
        if (composition)
            composition->setPlainText(texts[which][1]);
        paint.wait();
    }
}

// The page's chart given the two curves in turn, handed to its points layer,
// and repainted once: with the axes fitted to the points as a click fits them
// (Chart), or with its axes as they are (Points: the page's drawing of the
// points beside the bare chart's, Redraw).
void Repaint(benchmark::State &state, StudyKind kind, bool fitAxes)
{
    ShownPage shown(kind);
    const auto curves = shown.curves();
    QChartView *view = shown.page().chartView();
    PaintOnce paint(view->viewport());
    int which = 1;
    for (auto _ : state) {
        which ^= 1;
        shown.page().chart()->pointsLayer()->setPoints(curves[which]);
        if (fitAxes)
            FitAxesToPoints(view->chart(), curves[which]);
        paint.wait();
    }
}

// The axes' fitting alone, with the chart's layout it leads to, unpainted.
void Axes(benchmark::State &state, StudyKind kind)
{
    ShownPage shown(kind);
    const auto curves = shown.curves();
    QChart *chart = shown.page().chartView()->chart();
    int which = 1;
    for (auto _ : state) {
        which ^= 1;
        FitAxesToPoints(chart, curves[which]);
    }
}

// The process's CPU time, in microseconds, as the benchmarks above take it.
double cpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e6 + static_cast<double>(now.tv_nsec) / 1e3;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

// The click beside the bare redraw in interleaved repetitions: each one
// times, back to back, a few clicks, as many bare redraws of the same
// curves, and as many studies alone, so that the machine's load at that
// moment weighs on all three alike. Prints, per page, the median of each
// and the median of the per-repetition ratios: the click's to the bare
// redraw's, and its floor's, (the study + the bare redraw) / the bare
// redraw.
void PrintPairedRatios(int repetitions)
{
    constexpr int kRounds = 4; // of each, per repetition: two of each curve
    std::printf("\nCompute click / bare redraw, painted once, CPU time in us, paired:\n"
                "medians of %d interleaved repetitions of %d clicks, %d bare redraws and %d\n"
                "studies alone; ratio = the median of the repetitions' ratios (goal <= 1.5),\n"
                "floor = the median of (the study + the bare redraw) / the bare redraw:\n",
                repetitions, kRounds, kRounds, kRounds);
    const struct {
        const char *label;
        StudyKind kind;
    } pages[] = {
        {"V(L)", StudyKind::StudyL}, {"V(L1)", StudyKind::StudyL1}, {"V(F)", StudyKind::StudyF}};
    for (const auto &page : pages) {
        ShownPage shown(page.kind);
        const auto curves = shown.curves();
        const CalcState read[] = {shown.readState(0), shown.readState(1)};
        BareChart bare(shown.page());
        PaintOnce barePaint(bare.viewport());
        QuietSink sink;
        shown.compute(1);
        std::vector<double> clicks, redraws, studies, ratios, floors;
        for (int repetition = 0; repetition < repetitions; ++repetition) {
            double start = cpuMicroseconds();
            for (int round = 0; round < kRounds; ++round)
                shown.timedClick(round % 2);
            const double click = cpuMicroseconds() - start;
            start = cpuMicroseconds();
            for (int round = 0; round < kRounds; ++round) {
                bare.series()->replace(curves[round % 2]);
                barePaint.wait();
            }
            const double redraw = cpuMicroseconds() - start;
            start = cpuMicroseconds();
            for (int round = 0; round < kRounds; ++round) {
                CalcState calc = read[round % 2];
                benchmark::DoNotOptimize(RunVolumeStudy(page.kind, calc, sink));
            }
            const double study = cpuMicroseconds() - start;
            clicks.push_back(click / kRounds);
            redraws.push_back(redraw / kRounds);
            studies.push_back(study / kRounds);
            ratios.push_back(click / redraw);
            floors.push_back((study + redraw) / redraw);
        }
        std::printf("  %-6s click %7.1f, bare redraw %7.1f, study %7.1f: ratio %.2f, floor %.2f\n",
                    page.label, median(clicks), median(redraws), median(studies), median(ratios),
                    median(floors));
    }
    std::fflush(stdout);
}

BENCHMARK_CAPTURE(Compute, VL, StudyKind::StudyL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, VL, StudyKind::StudyL, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compute, VL1, StudyKind::StudyL1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, VL1, StudyKind::StudyL1, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Compute, VF, StudyKind::StudyF)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, VF, StudyKind::StudyF, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Redraw, FittedVL, StudyKind::StudyL, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Study, VL, StudyKind::StudyL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Fields, VL, StudyKind::StudyL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Memos, VL, StudyKind::StudyL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, ChartVL, StudyKind::StudyL, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Repaint, PointsVL, StudyKind::StudyL, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Axes, VL, StudyKind::StudyL)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Study, VL1, StudyKind::StudyL1)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(Study, VF, StudyKind::StudyF)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The default texts are written with a decimal comma.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    // As the program does: the figures print with ".".
    std::setlocale(LC_NUMERIC, "C");
    // --paired=N: N interleaved repetitions of the paired figures, 0 for
    // none (as under callgrind, which counts every timed click).
    int repetitions = 41;
    for (int i = 1; i < argc; ++i)
        if (std::strncmp(argv[i], "--paired=", 9) == 0) {
            repetitions = std::atoi(argv[i] + 9);
            std::copy(argv + i + 1, argv + argc, argv + i);
            --argc;
            break;
        }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(
        "The same from each benchmark's least time (which flatters the quicker side under\n"
        "load): Compute click / bare redraw; its floor, (the study alone + bare redraw) / bare\n"
        "redraw, and the floor of a click that also fits its axes to the curve and shows its\n"
        "summary, (the study + the memos + the bare redraw with its axes following the curve)\n"
        "/ bare redraw:",
        {{"V(L)", "Compute/VL", "Redraw/VL"},
         {"V(L1)", "Compute/VL1", "Redraw/VL1"},
         {"V(F)", "Compute/VF", "Redraw/VF"},
         {"floor V(L)", "Study/VL+Redraw/VL", "Redraw/VL"},
         {"floor V(L1)", "Study/VL1+Redraw/VL1", "Redraw/VL1"},
         {"floor V(F)", "Study/VF+Redraw/VF", "Redraw/VF"},
         {"floor V(L), axes fitted", "Study/VL+Memos/VL+Redraw/FittedVL", "Redraw/VL"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    if (repetitions > 0)
        PrintPairedRatios(repetitions);
    return 0;
}
