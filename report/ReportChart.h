#pragma once

// A report's chart drawn with Qt Charts: the study's points as small red
// circles, the optimum ringed, the axes at the document's range and ticks,
// in the look of the window's charts.

#include <memory>

#include <QSizeF>

#include "ReportDocument.h"

class QChart;
class QPainter;
class QRectF;

// The size, in pixels, at which a report chart is laid out before it is
// drawn to the paper: its text keeps the window's 11 pixels and comes out
// at 9 pt on the report's width.
QSizeF ReportChartLayoutSize(double paperWidthPoints);

// The chart of `chart`, laid out at `size` in a scene of its own, which the
// object owns.
class ReportChartScene {
public:
    // `white`: on a white background, for the printer, not the window's grey.
    ReportChartScene(const ReportChart &chart, QSizeF size, const std::string &separator,
                     bool white = false);
    ~ReportChartScene();
    // Draws it into `target`, scaled to fill it.
    void paint(QPainter &painter, const QRectF &target);
    QChart *chart() const { return chart_; }

private:
    struct Scene;
    std::unique_ptr<Scene> scene_;
    QChart *chart_;
};
