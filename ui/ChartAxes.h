#pragma once

// Round, readable tick values on the value axes of a chart.

#include <QList>
#include <QPointF>
#include <QString>

class QChart;
class QValueAxis;

// The distance between ticks on an axis spanning `span` (> 0) that has room
// for at most `maxIntervals` intervals: the least of 1, 2 or 5 times a power
// of ten that gives no more intervals. For a span of 1.35 and 5 intervals it
// is 0.5; for 1.35 and 20, 0.1.
double RoundTickStep(double span, int maxIntervals);

// The printf-style format of the tick labels on an axis from `low` to `high`
// with ticks `step` apart: fixed-point with just the decimals the step needs
// ("%.0f" for 1, "%.2f" for 0.05), or, for values of a million and more or
// below a thousandth, mantissa and exponent with the digits that tell the
// ticks apart ("%.2e" for ticks 2e36 apart about 1e38).
QString TickLabelFormat(double low, double high, double step);

// Gives the value axes of `chart` round ticks, as many as the axis's length
// allows, kept up to date as the axis's range and the chart's size change,
// and labels written with the user's decimal separator.
void UseRoundTicks(QChart *chart);

// Sets the range of an axis of such a chart, `length` pixels long. Qt lays
// the axis out as soon as its range changes, with the ticks it has then: the
// axis first takes the ticks of its new range, so that it is laid out once
// with them (with its old ticks, a range far wider than the old one would
// mean billions of ticks). The range it already has leaves it as it is.
void SetAxisRange(QValueAxis *axis, double low, double high, double length);

struct AxisSpan {
    double low, high;
};

// From the least to the greatest x (Qt::Horizontal) or y (Qt::Vertical) of
// `points`, which must not be empty.
AxisSpan PointsSpan(const QList<QPointF> &points, Qt::Orientation orientation);

// The range an axis `length` pixels long gets to show the values of `span`:
// 2 % wider on each side, so that the curve fills the chart, and wider still
// where that leaves less than `reach` pixels beyond the extreme values, so
// that a marker reaching that far from its point's centre is drawn whole. A
// single value gets a band around it: a flat curve (every V the same) lies
// mid-chart.
AxisSpan PaddedSpan(AxisSpan span, double length = 0, double reach = 0);

// How far the markers of `chart`'s scatter series reach from a point's
// centre, in pixels: half the largest marker and its pen, and a pixel more.
double MarkerReach(const QChart &chart);

// Sets the value axes of `chart` to show all of `points` (not empty), every
// marker drawn whole at the chart's present size. A chart that will be a
// little smaller still shows them whole.
void FitAxesToPoints(QChart *chart, const QList<QPointF> &points);
