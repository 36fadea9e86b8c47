#pragma once

// The points of a scatter series, drawn in one item. The chart's own drawing
// makes an item of every point, each clipped and painted on its own, which
// costs most of a repaint for a study's few hundred points; this layer paints
// the same circles, with the same pen and brush at the same positions, in one
// pass. The series stays in the chart, hidden, for its points, its axes and
// everything that reads them.

#include <QGraphicsObject>

class QChart;
class QScatterSeries;

class MarkerLayer : public QGraphicsObject {
public:
    // Hides `series` (a circle-marked series of `chart`) and draws its points
    // in its place; the layer belongs to the chart.
    MarkerLayer(QChart *chart, QScatterSeries *series);

    QRectF boundingRect() const override;
    QPainterPath shape() const override;
    void paint(QPainter *painter, const QStyleOptionGraphicsItem *option, QWidget *widget) override;

private:
    void followPlotArea();

    QChart *chart_;
    QScatterSeries *series_;
    QRectF plot_; // the plot area, in the chart's coordinates
};
