#include "MarkerLayer.h"

#include <cmath>
#include <optional>

#include <QChart>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

namespace {

// The chart's series draw above its grid and axes and below its legend.
constexpr qreal kSeriesLayer = 4;

// A stamped circle is placed to a 64th of a pixel.
constexpr int kStepBits = 6;
constexpr int kSteps = 1 << kStepBits;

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
    connect(series, &QScatterSeries::colorChanged, this, repaint);
    connect(series, &QScatterSeries::markerSizeChanged, this, repaint);
    connect(series, &QScatterSeries::penChanged, this, repaint);
    for (QAbstractAxis *axis : series->attachedAxes())
        if (auto *valueAxis = qobject_cast<QValueAxis *>(axis))
            connect(valueAxis, &QValueAxis::rangeChanged, this, repaint);
    followPlotArea();
}

MarkerLayer *MarkerLayer::of(const QScatterSeries &series)
{
    if (const QChart *chart = series.chart())
        for (QGraphicsItem *item : chart->childItems())
            if (auto *layer = dynamic_cast<MarkerLayer *>(item); layer && layer->series_ == &series)
                return layer;
    return nullptr;
}

QList<QPointF> ShownPoints(const QScatterSeries &series)
{
    const MarkerLayer *layer = MarkerLayer::of(series);
    return layer ? layer->points() : series.points();
}

void MarkerLayer::setPoints(const QList<QPointF> &points)
{
    points_ = points;
    update();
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
    QValueAxis *xAxis = nullptr, *yAxis = nullptr;
    for (QAbstractAxis *axis : series_->attachedAxes()) {
        auto *valueAxis = qobject_cast<QValueAxis *>(axis);
        (axis->orientation() == Qt::Horizontal ? xAxis : yAxis) = valueAxis;
    }
    if (points_.isEmpty() || !xAxis || !yAxis)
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

    // The circle of `point`, none for a point outside the axes' ranges: it
    // has no marker, not even the part that would reach into the plot area.
    const auto circleOf = [&](const QPointF &point) -> std::optional<QRectF> {
        if (point.x() < minX || point.x() > maxX || point.y() < minY || point.y() > maxY)
            return std::nullopt;
        const qreal x = (point.x() - minX) * deltaX;
        const qreal y = (point.y() - minY) * -deltaY + size.height();
        return QRectF(x - bounds / 2, y - bounds / 2, diameter, diameter);
    };

    // The marker items are clipped to the plot area as their group is.
    painter->setClipPath(shape(), Qt::IntersectClip);
    painter->setPen(pen);
    painter->setBrush(series_->brush());
    // A painter that only moves its drawing stamps each circle without an
    // outline: a copy of the same circle drawn once, to the 64th of a pixel
    // its place has there; drawing each would set up the same fill four
    // hundred times. With an outline, antialiasing or a scaled painter,
    // each circle is drawn as the series' items draw it.
    const QTransform device = painter->deviceTransform();
    if (referenceDrawing_ || pen.style() != Qt::NoPen || device.type() > QTransform::TxTranslate ||
        painter->testRenderHint(QPainter::Antialiasing)) {
        for (const QPointF &point : points_)
            if (const auto circle = circleOf(point))
                painter->drawEllipse(*circle);
        return;
    }

    // Where each circle is stamped, to the pixel, and with which stamp; the
    // stamps missing drawn first, all with one painter.
    prepareStamps(diameter);
    struct Stamp {
        QPoint pixel;
        int offset;
    };
    QList<Stamp> stamps;
    stamps.reserve(points_.size());
    std::optional<QPainter> drawing;
    for (const QPointF &point : points_) {
        const auto circle = circleOf(point);
        if (!circle)
            continue;
        const QPointF at = device.map(circle->topLeft());
        const int stepX = qRound(at.x() * kSteps), stepY = qRound(at.y() * kSteps);
        const int offset = (stepX & (kSteps - 1)) * kSteps + (stepY & (kSteps - 1));
        stamps.append({QPoint(stepX >> kStepBits, stepY >> kStepBits), offset});
        if (stamped_.testBit(offset))
            continue;
        if (!drawing) {
            drawing.emplace(&stamps_);
            drawing->setPen(Qt::NoPen);
            drawing->setBrush(series_->brush());
        }
        const QRect cell = stampCell(offset);
        drawing->setClipRect(cell);
        drawing->drawEllipse(QRectF(cell.x() + qreal(offset / kSteps) / kSteps,
                                    cell.y() + qreal(offset % kSteps) / kSteps, diameter,
                                    diameter));
        stamped_.setBit(offset);
    }
    drawing.reset();
    painter->save();
    painter->resetTransform();
    for (const Stamp &stamp : stamps)
        painter->drawImage(stamp.pixel, stamps_, stampCell(stamp.offset));
    painter->restore();
}

QRect MarkerLayer::stampCell(int offset) const
{
    return QRect(offset / kSteps * stampSide_, offset % kSteps * stampSide_, stampSide_,
                 stampSide_);
}

void MarkerLayer::prepareStamps(qreal diameter)
{
    const QBrush brush = series_->brush();
    if (!stamps_.isNull() && stampBrush_ == brush && stampDiameter_ == diameter)
        return;
    stampBrush_ = brush;
    stampDiameter_ = diameter;
    stampSide_ = int(std::ceil(diameter)) + 1;
    stamps_ = QImage(stampSide_ * kSteps, stampSide_ * kSteps, QImage::Format_ARGB32_Premultiplied);
    stamps_.fill(Qt::transparent);
    stamped_.fill(false, kSteps * kSteps);
}
