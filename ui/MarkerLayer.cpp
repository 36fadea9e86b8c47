#include "MarkerLayer.h"

#include <QChart>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

namespace {

// The chart's series draw above its grid and axes and below its legend.
constexpr qreal kSeriesLayer = 4;

} // namespace

MarkerLayer::MarkerLayer(QChart *chart, QScatterSeries *series)
    : QGraphicsObject(chart), chart_(chart), series_(series)
{
    series->setVisible(false);
    setZValue(kSeriesLayer);
    // Kept as painted, in device pixels, until the points, ranges or plot
    // area change: a repaint of the chart for anything else (a tooltip, the
    // window uncovered, Compute with the same curve) only copies it.
    setCacheMode(QGraphicsItem::DeviceCoordinateCache);
    const auto repaint = [this] { update(); };
    connect(chart, &QChart::plotAreaChanged, this, &MarkerLayer::followPlotArea);
    connect(series, &QXYSeries::pointsReplaced, this, repaint);
    connect(series, &QXYSeries::pointAdded, this, repaint);
    connect(series, &QXYSeries::pointReplaced, this, repaint);
    connect(series, &QXYSeries::pointRemoved, this, repaint);
    connect(series, &QXYSeries::pointsRemoved, this, repaint);
    connect(series, &QScatterSeries::colorChanged, this, repaint);
    connect(series, &QScatterSeries::markerSizeChanged, this, repaint);
    connect(series, &QScatterSeries::penChanged, this, repaint);
    for (QAbstractAxis *axis : series->attachedAxes())
        if (auto *valueAxis = qobject_cast<QValueAxis *>(axis))
            connect(valueAxis, &QValueAxis::rangeChanged, this, repaint);
    followPlotArea();
}

void MarkerLayer::followPlotArea()
{
    prepareGeometryChange();
    plot_ = chart_->plotArea();
    setPos(plot_.topLeft());
    update(); // drawn anew: the cache would only be moved by whole pixels
}

QRectF MarkerLayer::boundingRect() const
{
    return QRectF(QPointF(0, 0), plot_.size());
}

QPainterPath MarkerLayer::shape() const
{
    QPainterPath path;
    path.addRect(boundingRect());
    return path;
}

void MarkerLayer::paint(QPainter *painter, const QStyleOptionGraphicsItem *, QWidget *)
{
    const QList<QPointF> points = series_->points();
    QValueAxis *xAxis = nullptr, *yAxis = nullptr;
    for (QAbstractAxis *axis : series_->attachedAxes()) {
        auto *valueAxis = qobject_cast<QValueAxis *>(axis);
        (axis->orientation() == Qt::Horizontal ? xAxis : yAxis) = valueAxis;
    }
    if (points.isEmpty() || !xAxis || !yAxis)
        return;

    // Where the chart puts each point in its plot area, and where its marker
    // item's circle starts: the circle's bounds, widened by half the pen,
    // centred on the point.
    const QSizeF size = plot_.size();
    const qreal minX = xAxis->min(), minY = yAxis->min();
    const qreal maxX = xAxis->max(), maxY = yAxis->max();
    const qreal deltaX = size.width() / (maxX - minX);
    const qreal deltaY = size.height() / (maxY - minY);
    const QPen pen = series_->pen();
    const qreal diameter = series_->markerSize();
    const qreal bounds = diameter + (pen.style() == Qt::NoPen ? 0 : pen.widthF());

    // The marker items are clipped to the plot area as their group is.
    painter->setClipPath(shape(), Qt::IntersectClip);
    painter->setPen(pen);
    painter->setBrush(series_->brush());
    for (const QPointF &point : points) {
        // A point outside the axes' ranges has no marker, not even the part
        // that would reach into the plot area.
        if (point.x() < minX || point.x() > maxX || point.y() < minY || point.y() > maxY)
            continue;
        const qreal x = (point.x() - minX) * deltaX;
        const qreal y = (point.y() - minY) * -deltaY + size.height();
        painter->drawEllipse(QRectF(x - bounds / 2, y - bounds / 2, diameter, diameter));
    }
}
