#pragma once

// Round, readable tick values on the value axes of a chart (the rules are
// ChartScale's), kept up to date as the chart changes.

#include <QList>
#include <QPointF>
#include <QString>

#include "ChartScale.h"

class QChart;
class QValueAxis;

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

// From the least to the greatest x (Qt::Horizontal) or y (Qt::Vertical) of
// `points`, which must not be empty.
AxisSpan PointsSpan(const QList<QPointF> &points, Qt::Orientation orientation);

// How far the markers of `chart`'s scatter series reach from a point's
// centre, in pixels: half the largest marker and its pen, and a pixel more.
double MarkerReach(const QChart &chart);

// Sets the value axes of `chart` to show all of `points` (not empty), every
// marker drawn whole at the chart's present size. A chart that will be a
// little smaller still shows them whole.
void FitAxesToPoints(QChart *chart, const QList<QPointF> &points);
