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

// Room a tick's label needs along its axis, in pixels, besides its text.
constexpr int kLabelGap = 24;
// Between the ticks of a vertical axis: this many label heights.
constexpr double kVerticalPitch = 2.5;

int decimalExponent(double value)
{
    return static_cast<int>(std::floor(std::log10(value)));
}

// Sets an axis's ticks for the range from `low` to `high` and its length in
// pixels; false, the ticks left as they are, for an empty range or axis.
bool fitTicks(QValueAxis *axis, double length, double low, double high)
{
    const double span = high - low;
    if (!(span > 0) || !std::isfinite(span) || length <= 0)
        return false;
    const QFontMetrics metrics(axis->labelsFont());
    const bool horizontal = axis->orientation() == Qt::Horizontal;

    // The label width depends on the step and the step on the room for
    // labels: start from the labels of a step of a tenth of the span.
    double step = RoundTickStep(span, 10);
    for (int pass = 0; pass < 2; ++pass) {
        double pitch = metrics.height() * kVerticalPitch;
        if (horizontal) {
            const QByteArray format = TickLabelFormat(low, high, step).toLatin1();
            pitch =
                kLabelGap + std::max(metrics.horizontalAdvance(QString::asprintf(format, low)),
                                     metrics.horizontalAdvance(QString::asprintf(format, high)));
        }
        step = RoundTickStep(span, std::max(1, static_cast<int>(length / pitch)));
    }
    // The ticks lie on multiples of the step, counted from one inside the range.
    const double anchor = std::floor(low / step) * step;
    const QString format = TickLabelFormat(low, high, step);
    if (axis->tickType() != QValueAxis::TicksDynamic)
        axis->setTickType(QValueAxis::TicksDynamic);
    if (axis->tickAnchor() != anchor)
        axis->setTickAnchor(anchor);
    if (axis->tickInterval() != step)
        axis->setTickInterval(step);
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

double RoundTickStep(double span, int maxIntervals)
{
    const double least = span / std::max(maxIntervals, 1);
    const double power = std::pow(10.0, decimalExponent(least));
    for (const double factor : {1.0, 2.0, 5.0, 10.0})
        if (factor * power >= least * (1 - 1e-12))
            return factor * power;
    return 10 * power;
}

QString TickLabelFormat(double low, double high, double step)
{
    const double magnitude = std::max(std::fabs(low), std::fabs(high));
    if (magnitude >= 1e6 || magnitude < 1e-3) {
        const int digits = decimalExponent(magnitude) - decimalExponent(step);
        return QStringLiteral("%.%1e").arg(std::clamp(digits, 0, 15));
    }
    return QStringLiteral("%.%1f").arg(std::clamp(-decimalExponent(step), 0, 15));
}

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

AxisSpan PaddedSpan(AxisSpan span, double length, double reach)
{
    if (span.low == span.high) {
        const double margin = std::max(std::fabs(span.low) * 0.01, 1.0);
        return {span.low - margin, span.high + margin};
    }
    // The margin m on each side takes m / (S + 2m) of the length: at least
    // `reach` pixels when m (length - 2 reach) >= reach S.
    const double width = span.high - span.low;
    double margin = width * 0.02;
    if (reach > 0 && length > 4 * reach)
        margin = std::max(margin, reach * width / (length - 2 * reach));
    return {span.low - margin, span.high + margin};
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
