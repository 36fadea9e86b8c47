#include "ChartAxes.h"

#include <algorithm>
#include <cmath>

#include <QChart>
#include <QFontMetrics>
#include <QGraphicsLayout>
#include <QLocale>
#include <QScatterSeries>
#include <QValueAxis>

namespace {

// The first of the ticks `anchor + k * step` at or above `low`, computed as
// Qt's value axes compute it, for their tick marks and labels alike: every
// later tick follows from it by adding the step.
double firstTick(double anchor, double step, double low)
{
    return anchor - std::floor((anchor - low) / step) * step;
}

// Sets an axis's ticks for the range from `low` to `high` and its length in
// pixels; false, the ticks left as they are, for an empty range or axis.
bool fitTicks(QValueAxis *axis, double length, double low, double high)
{
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span) || length <= 0)
        return false;
    const QFontMetrics metrics(axis->labelsFont());
    const AxisScale scale = RoundTicks({low, high}, length, axis->orientation() == Qt::Horizontal,
                                       metrics.height(), [&metrics](std::string_view label) {
                                           return metrics.horizontalAdvance(QString::fromLatin1(
                                               label.data(), qsizetype(label.size())));
                                       });
    const QString format = QString::fromStdString(scale.format);
    if (axis->tickType() != QValueAxis::TicksDynamic)
        axis->setTickType(QValueAxis::TicksDynamic);
    // Any multiple of the step anchors the same ticks, but a new anchor has
    // Qt lay the whole chart out again, as for labels of a new width (a
    // range that starts a step further, as V(F)'s do from one soil to the
    // next, gets one): the axis keeps its anchor while that puts the first
    // tick on the same value, to the bit, and so every tick and label.
    const bool sameTicks =
        axis->tickInterval() == scale.step &&
        firstTick(axis->tickAnchor(), scale.step, low) == firstTick(scale.anchor, scale.step, low);
    if (axis->tickAnchor() != scale.anchor && !sameTicks)
        axis->setTickAnchor(scale.anchor);
    if (axis->tickInterval() != scale.step)
        axis->setTickInterval(scale.step);
    if (axis->labelFormat() != format)
        axis->setLabelFormat(format);
    return true;
}

void fitAllTicks(QChart *chart)
{
    const QRectF plot = chart->plotArea();
    for (QAbstractAxis *a : chart->axes())
        if (auto *axis = qobject_cast<QValueAxis *>(a))
            fitTicks(axis, axis->orientation() == Qt::Horizontal ? plot.width() : plot.height(),
                     axis->min(), axis->max());
}

} // namespace

void UseRoundTicks(QChart *chart)
{
    QLocale locale = QLocale::system();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart->setLocale(locale);
    chart->setLocalizeNumbers(true);

    QObject::connect(chart, &QChart::plotAreaChanged, chart, [chart] { fitAllTicks(chart); });
    for (QAbstractAxis *a : chart->axes())
        if (auto *axis = qobject_cast<QValueAxis *>(a))
            QObject::connect(axis, &QValueAxis::rangeChanged, chart,
                             [chart] { fitAllTicks(chart); });
    fitAllTicks(chart);
}

void SetAxisRange(QValueAxis *axis, double low, double high, double length)
{
    // The same range again gives no rangeChanged, which alone would bring the
    // round ticks back: the axis keeps the ticks it has.
    if (axis->min() == low && axis->max() == high)
        return;
    // Changing the ticks only marks the layout for later; the new range lays
    // the axis out at once, with the ticks it then has. Where no round ticks
    // fit yet, a fixed number of them until rangeChanged fits them.
    if (!fitTicks(axis, length, low, high))
        axis->setTickType(QValueAxis::TicksFixed);
    axis->setRange(low, high);
}

AxisSpan PointsSpan(const QList<QPointF> &points, Qt::Orientation orientation)
{
    const auto value = [orientation](const QPointF &p) {
        return orientation == Qt::Horizontal ? p.x() : p.y();
    };
    AxisSpan span{value(points.front()), value(points.front())};
    for (const QPointF &p : points) {
        span.low = std::min(span.low, value(p));
        span.high = std::max(span.high, value(p));
    }
    return span;
}

double MarkerReach(const QChart &chart)
{
    double reach = 0;
    for (QAbstractSeries *s : chart.series())
        if (auto *scatter = qobject_cast<QScatterSeries *>(s))
            reach = std::max(reach, (scatter->markerSize() + scatter->pen().widthF()) / 2 + 1);
    return reach;
}

void FitAxesToPoints(QChart *chart, const QList<QPointF> &points)
{
    // The plot area shrinks a little when the new tick labels are wider, and
    // with the window: room for a tenth less.
    constexpr double kShrink = 0.9;
    const double reach = MarkerReach(*chart);
    // The margins depend on the plot area, and the plot area on the tick
    // labels the new range gets: fitted, laid out anew and fitted again, so
    // that the same points give the same range whatever the chart showed.
    for (int pass = 0; pass < 2; ++pass) {
        const QRectF plot = chart->plotArea();
        for (QAbstractAxis *a : chart->axes()) {
            auto *axis = qobject_cast<QValueAxis *>(a);
            if (!axis)
                continue;
            const Qt::Orientation orientation = axis->orientation();
            const double length = orientation == Qt::Horizontal ? plot.width() : plot.height();
            const AxisSpan span =
                PaddedSpan(PointsSpan(points, orientation), length * kShrink, reach);
            SetAxisRange(axis, span.low, span.high, length);
        }
        if (QGraphicsLayout *layout = chart->layout()) {
            // A chart still laid out has the plot area the ranges were
            // fitted to: the same ranges, or new ones whose labels take the
            // room the old ones took. Laying it out anyway would come out as
            // it is (laying out the axes' labels costs more than a study).
            if (layout->isActivated())
                break;
            layout->activate();
        }
    }
}
