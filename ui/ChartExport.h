#pragma once

// Pictures of a study chart for the files that leave the program: a PNG at
// the size the chart has on the screen or at a size the user chooses, an
// SVG, and the vector drawing the report embeds. Each is drawn from a copy
// of the chart laid out at the size asked for, so that the text and the
// markers keep their size instead of being scaled with the picture.

#include <functional>

#include <QImage>
#include <QSize>

class QChart;
class QIODevice;
class QPainter;
class QRectF;

// Draws `chart` into `target` of `painter` as vectors, laid out as it would
// be at `layoutSize` pixels and scaled to fill `target`. With `fitData` the
// axes span the data (as after a study) instead of the range on the screen.
void PaintChart(const QChart &chart, QPainter &painter, const QRectF &target, QSizeF layoutSize,
                bool fitData = false);

// The pictures below show the whole curve, however the chart on the screen
// was panned.

// The chart as an image of `size` device pixels at `devicePixelRatio`
// (2 on a display at twice the usual density: the layout is that of
// size / devicePixelRatio). An image larger than the chart on the screen
// shows it magnified: its text, markers and lines grow with it.
// A large image is drawn in parts, and `progress` (when given) is called
// after each with the part of the whole done, from above 0 to 1. A null
// image when there is not the memory for it.
QImage ChartImage(const QChart &chart, QSize size, qreal devicePixelRatio = 1,
                  const std::function<void(double)> &progress = {});

// The height in pixels of the smallest text of `chart`: its title, its
// axes' titles and tick labels.
qreal SmallestChartFont(const QChart &chart);

// Writes the chart at `size` as PNG or as SVG; false when the device refused it.
bool WriteChartPng(const QChart &chart, QSize size, qreal devicePixelRatio, QIODevice &device);
bool WriteChartSvg(const QChart &chart, QSize size, QIODevice &device);
