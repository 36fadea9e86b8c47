// One Compute click as the user sees it: from the click to the chart
// repainted once with its new curve, on the offscreen platform. Each click
// follows a change of the soil's resistivity Q (210 and 220 Ω·m in turn), so
// that every click draws a curve other than the one shown, as when a student
// changes a parameter and computes again. Beside each page's click, a bare
// redraw: a chart as Qt draws it, of the same size, with the same axes,
// given the same two curves in turn with one replace() each and repainted
// once. At the end each click's time is printed as a multiple of its bare
// redraw's, and so is the floor no click can go below: the study alone plus
// the bare redraw; and the floor of a click that also fits its axes and
// shows its summary, as every click must: the study, the memos and the bare
// chart with its axes set to each curve's range in Qt's own way
// (Redraw/FittedVL). The benchmarks after them take a V(L) click apart: the
// study alone, the reading of the fields, the memos, the chart with its axes
// fitted, the points alone (beside Redraw) and the axes' fitting alone.
#include <benchmark/benchmark.h>

#include <array>
#include <clocale>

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
#include "NoDialogs.h"
#include "PageControl.h"
#include "QuietSink.h"
#include "RatioReporter.h"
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
            drawn[which] = page_.series()->points();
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
    BareChart bare(shown.page().chartView(), shown.page().series());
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

// The page's chart given the two curves in turn with one replace() each and
// repainted once: with the axes fitted to the points as a click fits them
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
        shown.page().series()->replace(curves[which]);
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
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter(
        "Compute click / bare redraw, painted once, CPU time in us (goal <= 1.3);\n"
        "its floor, (the study alone + bare redraw) / bare redraw, and the floor of a click\n"
        "that also fits its axes to the curve and shows its summary, (the study + the memos +\n"
        "the bare redraw with its axes following the curve) / bare redraw:",
        {{"V(L)", "Compute/VL", "Redraw/VL"},
         {"V(L1)", "Compute/VL1", "Redraw/VL1"},
         {"V(F)", "Compute/VF", "Redraw/VF"},
         {"floor V(L)", "Study/VL+Redraw/VL", "Redraw/VL"},
         {"floor V(L1)", "Study/VL1+Redraw/VL1", "Redraw/VL1"},
         {"floor V(F)", "Study/VF+Redraw/VF", "Redraw/VF"},
         {"floor V(L), axes fitted", "Study/VL+Memos/VL+Redraw/FittedVL", "Redraw/VL"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
