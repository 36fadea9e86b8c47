#pragma once

// Points marked as a scatter series marks them, drawn in one item. The
// chart's own drawing makes an item of every point, each clipped and painted
// on its own, which costs most of a repaint for a study's few hundred points;
// this layer paints the same circles, with the series' pen and brush at the
// positions the series would give them, in one pass, a circle without an
// outline stamped from a copy drawn once for its place within a pixel (to a
// 64th of one: a pixel on a circle's edge may come out otherwise than the
// series draws it, a few in a chart). The points are the layer's: the series
// stays in the chart, hidden and empty, for its look, its axes and the
// mapping of values to positions. Given points, a series still works out
// where each would go, which a hidden one never shows.

#include <QBitArray>
#include <QBrush>
#include <QGraphicsObject>
#include <QImage>
#include <QList>
#include <QPointF>

class QChart;
class QScatterSeries;

class MarkerLayer : public QGraphicsObject {
public:
    // Hides `series` (a circle-marked series of `chart`, without points) and
    // draws the layer's points in its place; the layer belongs to the chart.
    MarkerLayer(QChart *chart, QScatterSeries *series);

    // The layer that draws the points of `series`, null where none does.
    static MarkerLayer *of(const QScatterSeries &series);

    const QList<QPointF> &points() const { return points_; }
    void setPoints(const QList<QPointF> &points);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

    // Draws every circle on its own, as the series' items do: for a test
    // to compare the stamped circles with.
    void setReferenceDrawing(bool reference)
    {
        referenceDrawing_ = reference;
        update();
    }

private:
    void followPlotArea();
    // The stamps of circles of `diameter` in the series' brush, emptied
    // when either has changed.
    void prepareStamps(qreal diameter);
    // Where in stamps_ the circle is that starts offset / 64 and offset % 64
    // 64ths of a pixel right of and below a pixel's corner.
    QRect stampCell(int offset) const;

    QChart *chart_;
    QScatterSeries *series_;
    QList<QPointF> points_;
    QRectF plot_; // the plot area, in the chart's coordinates
    bool referenceDrawing_ = false;
    // One circle at each 64th of a pixel across and down, side by side in
    // cells stampSide_ pixels square; stamped_ marks those drawn.
    QImage stamps_;
    QBitArray stamped_;
    QBrush stampBrush_;
    qreal stampDiameter_ = 0;
    int stampSide_ = 0;
};

// The points `series` shows: those of the layer that draws them in its
// place, or the series' own.
QList<QPointF> ShownPoints(const QScatterSeries &series);
