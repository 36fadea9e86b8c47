#pragma once

// Panning a chart with the right mouse button: dragging with the right
// button held moves the view of the chart (both directions) with the
// pointer. A right click without a drag stays a right click: the view gets
// its context menu event when the button is released, and at no other time.

#include <QObject>
#include <QPoint>

class QChartView;

class ChartPanning final : public QObject {
    Q_OBJECT
public:
    // Pans `view`; the object belongs to the view.
    explicit ChartPanning(QChartView *view);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QChartView *view_;
    bool pressed_ = false;  // the right button is down
    bool dragging_ = false; // ... and the pointer has moved far enough to pan
    QPoint start_;
    QPoint last_;
    bool sendingMenuEvent_ = false;
};
