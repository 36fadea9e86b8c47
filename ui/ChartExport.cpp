#include "ChartExport.h"

#include <algorithm>

#include <QChart>
#include <QFontInfo>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QMetaProperty>
#include <QPainter>
#include <QScatterSeries>
#include <QSvgGenerator>
#include <QValueAxis>

#include "ChartAxes.h"
#include "MarkerLayer.h"

namespace {

// Copies the readable, writable properties that `from` has beyond those of
// `base` onto `to`, an object of the same class, except those that would pin
// the copy to the original's geometry or animate it.
void copyProperties(const QObject &from, QObject &to, const QMetaObject &base)
{
    const QMetaObject *meta = from.metaObject();
    for (int i = base.propertyCount(); i < meta->propertyCount(); ++i) {
        const QMetaProperty property = meta->property(i);
        const QByteArray name = property.name();
        if (!property.isReadable() || !property.isWritable() || name == "plotArea" ||
            name == "theme" || name == "animationOptions")
            continue;
        property.write(&to, property.read(&from));
    }
}

// A copy of `chart` with its own series and axes, in a scene of its own,
// laid out at `size`.
class ChartCopy {
public:
    ChartCopy(const QChart &chart, QSizeF size, bool fitData)
    {
        copy_ = new QChart;
        copy_->setTheme(chart.theme());
        copy_->setAnimationOptions(QChart::NoAnimation);
        copyProperties(chart, *copy_, QGraphicsWidget::staticMetaObject);
        copy_->setFont(chart.font());
        copy_->setTitleFont(chart.titleFont());
        copy_->setTitleBrush(chart.titleBrush());
        copy_->setBackgroundBrush(chart.backgroundBrush());
        copy_->setBackgroundPen(chart.backgroundPen());
        copy_->setPlotAreaBackgroundBrush(chart.plotAreaBackgroundBrush());
        copy_->setPlotAreaBackgroundPen(chart.plotAreaBackgroundPen());
        copy_->setMargins(chart.margins());
        qreal left, top, right, bottom;
        chart.layout()->getContentsMargins(&left, &top, &right, &bottom);
        copy_->layout()->setContentsMargins(left, top, right, bottom);
        copy_->legend()->setVisible(chart.legend()->isVisible());

        QList<QAbstractAxis *> axes;
        for (QAbstractAxis *axis : chart.axes()) {
            auto *valueAxis = qobject_cast<QValueAxis *>(axis);
            auto *axisCopy = new QValueAxis;
            if (valueAxis)
                copyProperties(*valueAxis, *axisCopy, QObject::staticMetaObject);
            copy_->addAxis(axisCopy, axis->alignment());
            axes.append(axisCopy);
        }
        QList<QPointF> allPoints;
        for (QAbstractSeries *series : chart.series()) {
            auto *scatter = qobject_cast<QScatterSeries *>(series);
            if (!scatter)
                continue;
            auto *seriesCopy = new QScatterSeries;
            copyProperties(*scatter, *seriesCopy, QObject::staticMetaObject);
            seriesCopy->setPen(scatter->pen());
            seriesCopy->setBrush(scatter->brush());
            // The window draws the study's points itself, over its hidden series.
            seriesCopy->setVisible(true);
            const QList<QPointF> points = ShownPoints(*scatter);
            seriesCopy->replace(points);
            copy_->addSeries(seriesCopy);
            for (QAbstractAxis *axis : scatter->attachedAxes())
                seriesCopy->attachAxis(axes.value(chart.axes().indexOf(axis)));
            allPoints.append(points);
        }
        scene_.addItem(copy_);
        copy_->setGeometry(QRectF(QPointF(0, 0), size));
        // Lays the copy out now: the layout is otherwise done in the event loop.
        copy_->layout()->activate();
        if (fitData && !allPoints.isEmpty()) {
            // Fitted anew, the copy's axes need the round ticks the chart's
            // own get: the ticks copied were for the range the chart showed.
            UseRoundTicks(copy_);
            FitAxesToPoints(copy_, allPoints);
        }
    }

    void paint(QPainter &painter, const QRectF &target)
    {
        scene_.render(&painter, target, copy_->geometry(), Qt::IgnoreAspectRatio);
    }

private:
    QGraphicsScene scene_; // owns the copy
    QChart *copy_;
};

} // namespace

void PaintChart(const QChart &chart, QPainter &painter, const QRectF &target, QSizeF layoutSize,
                bool fitData)
{
    ChartCopy(chart, layoutSize, fitData).paint(painter, target);
}

QImage ChartImage(const QChart &chart, QSize size, qreal devicePixelRatio,
                  const std::function<void(double)> &progress)
{
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return image; // too large for the memory there is
    image.setDevicePixelRatio(devicePixelRatio);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const QSizeF layout = QSizeF(size) / devicePixelRatio;
    // A picture larger than the chart on the screen is the screen's chart
    // magnified: laid out at the screen's scale and drawn larger, text,
    // markers and lines alike.
    const QSizeF screen = chart.size();
    qreal scale = 1;
    if (screen.width() > 0 && screen.height() > 0)
        scale = std::max<qreal>(
            1, std::min(layout.width() / screen.width(), layout.height() / screen.height()));
    ChartCopy copy(chart, layout / scale, true);
    const QRectF target(QPointF(0, 0), layout);
    // Drawn in bands of about a million pixels, telling how far it has come
    // after each one.
    const int bands = std::clamp(int(qint64(size.width()) * size.height() / 1000000), 1, 64);
    for (int band = 0; band < bands; ++band) {
        painter.save();
        painter.setClipRect(
            QRectF(0, layout.height() * band / bands, layout.width(), layout.height() / bands + 1));
        copy.paint(painter, target);
        painter.restore();
        if (progress)
            progress(double(band + 1) / bands);
    }
    return image;
}

qreal SmallestChartFont(const QChart &chart)
{
    qreal smallest = QFontInfo(chart.titleFont()).pixelSize();
    for (QAbstractAxis *axis : chart.axes()) {
        smallest = std::min<qreal>(smallest, QFontInfo(axis->labelsFont()).pixelSize());
        smallest = std::min<qreal>(smallest, QFontInfo(axis->titleFont()).pixelSize());
    }
    return smallest;
}

bool WriteChartPng(const QChart &chart, QSize size, qreal devicePixelRatio, QIODevice &device)
{
    return ChartImage(chart, size, devicePixelRatio).save(&device, "PNG");
}

bool WriteChartSvg(const QChart &chart, QSize size, QIODevice &device)
{
    QSvgGenerator generator;
    generator.setOutputDevice(&device);
    generator.setSize(size);
    generator.setViewBox(QRect(QPoint(0, 0), size));
    generator.setTitle(chart.title());
    QPainter painter;
    if (!painter.begin(&generator))
        return false;
    PaintChart(chart, painter, QRectF(QPointF(0, 0), size), size, true);
    return painter.end();
}
