/*
 * Turns mouse movement over a chart's viewport into read-outs of the nearest drawn point, and
 * keeps a hollow ring and an accessible description in step with the results store. Mouse and
 * tooltip events enter through eventFilter, which hit-tests with pointAt and shows text through
 * showReadout. A store change enters through resultChanged, which resets the ring, drops the
 * read-out and rewrites the description. Hit-testing, ring and description take their points from
 * the store, while points() and showWholeCurve() use the layer, which can hold the points of a
 * study ended early.
 */
#include "StudyChart.h"

#include <cmath>

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QContextMenuEvent>
#include <QHelpEvent>
#include <QLegend>
#include <QLegendMarker>
#include <QMouseEvent>
#include <QScatterSeries>
#include <QStatusTipEvent>
#include <QToolTip>
#include <QValueAxis>

#include "ChartAxes.h"
#include "MarkerLayer.h"
#include "NumberSettings.h"
#include "PointsText.h"
#include "ResultsStore.h"
#include "RussianPlural.h"
#include "Translation.h"

namespace {

// How far from a point's centre, in pixels, the mouse still reads it out.
constexpr int kPickRadius = 6;

// The optimum's ring: drawn over the study's red point, larger and hollow.
constexpr qreal kMarkerSize = 13;

QString fromUtf8(const std::string &text)
{
    return QString::fromStdString(text);
}

} // namespace

StudyChart::StudyChart(StudyKind kind, QChartView *view, QScatterSeries *series,
                       const ResultsStore &results)
    : QObject(view), kind_(kind), view_(view), series_(series), layer_(MarkerLayer::of(*series)),
      results_(results)
{
    // points() dereferences layer_ unchecked, so the points layer must be attached to the series
    // before this object is built.
    Q_ASSERT(layer_);
    setObjectName(series->objectName() + QStringLiteral("Tools"));
    marker_ = new QScatterSeries;
    marker_->setObjectName(series->objectName() + QStringLiteral("Optimum"));
    marker_->setName(tr("Оптимум"));
    marker_->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    marker_->setMarkerSize(kMarkerSize);
    marker_->setBrush(Qt::NoBrush);
    marker_->setPen(QPen(QColor(0, 0, 128), 1.5));
    QChart *chart = view->chart();
    // The chart takes ownership of the marker here. A series accepts axes only once it is in a
    // chart, so the axes are attached afterwards; sharing them keeps the ring on the curve when it
    // is panned.
    chart->addSeries(marker_);
    for (QAbstractAxis *axis : series->attachedAxes())
        marker_->attachAxis(axis);
    // The legend, where a chart shows one, names only the study's series.
    const auto markers = chart->legend()->markers(marker_);
    for (auto *legendMarker : markers)
        legendMarker->setVisible(false);

    // Without tracking, Qt sends move events only while a button is held, and the filter reads
    // points out only when none is.
    view->setMouseTracking(true);
    view->viewport()->setMouseTracking(true);
    viewport_ = view->viewport();
    viewport_->installEventFilter(this);
    // The panning tells a right click from a right drag and lets only a
    // click's menu request through, once the button is released; the menu
    // key's request comes the same way. The menu opens after the event.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(view, &QWidget::customContextMenuRequested, this, [this](QPoint position) {
        // The signal gives viewport coordinates. They are made global before queuing, so a later
        // move of the view cannot shift the menu; the queued call is dropped if this object is
        // deleted first.
        const QPoint global = view_->viewport()->mapToGlobal(position);
        QMetaObject::invokeMethod(
            this, [this, global] { emit menuRequested(global); }, Qt::QueuedConnection);
    });
    view->setAccessibleName(tr("График %1").arg(title()));
    // The description tells where the ring is, which moves with the plot.
    connect(chart, &QChart::plotAreaChanged, this, &StudyChart::updateDescription);
    // Panning or refitting moves the ring without any change of result, so the axis ranges trigger
    // the description too.
    for (QAbstractAxis *axis : series->attachedAxes())
        if (auto *valueAxis = qobject_cast<QValueAxis *>(axis))
            connect(valueAxis, &QValueAxis::rangeChanged, this, &StudyChart::updateDescription);
    setMenuHint(QString());
    connect(&results, &ResultsStore::changed, this, [this](StudyKind changed) {
        if (changed == kind_)
            resultChanged();
    });
    updateDescription();
}

// Rebuilds the whole tooltip, so a second hint replaces the first instead of being added to it; an
// empty hint leaves the reading instruction alone. The filter shows this text where no point is in
// reach.
void StudyChart::setMenuHint(const QString &hint)
{
    const QString readout = tr("Наведите указатель на точку, чтобы прочитать её значения.");
    view_->setToolTip(hint.isEmpty() ? readout : readout + u' ' + hint);
}

QString StudyChart::title() const
{
    return StudyTitle(kind_);
}

bool StudyChart::computed() const
{
    return results_.current(kind_);
}

const StudyResult &StudyChart::result() const
{
    return results_.result(kind_);
}

int StudyChart::optimumIndex() const
{
    return results_.optimumIndex(kind_);
}

void StudyChart::resultChanged()
{
    // Holds one point or none, so a computed study without an optimum also ends up without a ring.
    QList<QPointF> optimum;
    if (const int index = optimumIndex(); index >= 0) {
        const VolumePoint &p = result().Points[index];
        optimum.append(QPointF(static_cast<double>(p.X), static_cast<double>(p.V)));
    }
    if (computed())
        marker_->replace(optimum);
    else
        marker_->clear();
    // shownPoint_ is an index into the previous result. Left set, it would make showReadout skip
    // the status bar when the same index is pointed at in the new one.
    hideReadout();
    updateDescription();
}

const QList<QPointF> &StudyChart::points() const
{
    return layer_->points();
}

bool StudyChart::hasPoints() const
{
    return !points().isEmpty();
}

void StudyChart::showWholeCurve()
{
    if (hasPoints())
        FitAxesToPoints(view_->chart(), points());
}

// Maps study values to chart, scene and then viewport coordinates without rounding. The series
// argument selects the axes whose ranges apply, so an answer holds only until the next pan or
// resize. The index must be valid in result().Points; it is not checked here.
QPointF StudyChart::exactPosition(int index) const
{
    const VolumePoint &p = result().Points[index];
    QChart *chart = view_->chart();
    const QPointF inChart =
        chart->mapToPosition(QPointF(static_cast<double>(p.X), static_cast<double>(p.V)), series_);
    return view_->viewportTransform().map(chart->mapToScene(inChart));
}

QPoint StudyChart::pointPosition(int index) const
{
    return exactPosition(index).toPoint();
}

// Scans the store's points, not the layer's: without a current result nothing is read out, even if
// the chart still draws points.
int StudyChart::pointAt(QPoint viewportPosition) const
{
    if (!computed())
        return -1;
    // Points lie closer together than a pixel, so distances are measured
    // to where they are drawn, not to the pixel they round to; and the
    // optimum, which the ring invites the user to point at, wins when it is
    // within half a pixel of the nearest.
    const QPointF at(viewportPosition);
    const int optimum = optimumIndex();
    int nearest = -1;
    // With the strict comparison below, an ordinary point is in reach under 6.5 pixels, and the
    // optimum, whose distance is lowered by 0.5, under 7.
    qreal nearestDistance = kPickRadius + 0.5;
    for (int i = 0; i < static_cast<int>(result().Points.size()); ++i) {
        const QPointF d = exactPosition(i) - at;
        const qreal distance = std::hypot(d.x(), d.y()) - (i == optimum ? 0.5 : 0.0);
        // With an ordinary point 2.0 pixels away, an optimum at 2.4 counts as 1.9 and wins, while
        // one at 2.6 counts as 2.1 and loses. On a tie the lower index stays.
        if (distance < nearestDistance) {
            nearest = i;
            nearestDistance = distance;
        }
    }
    return nearest;
}

QString StudyChart::readout(int index) const
{
    return results_.readout(kind_, index);
}

QString StudyChart::description() const
{
    return view_->accessibleDescription();
}

void StudyChart::updateDescription()
{
    QString text = tr("Исследование %1: ").arg(title());
    const StudyResult &shown = result();
    if (!computed() || shown.Points.empty()) {
        text += tr("не вычислено.");
    } else {
        const std::string separator = RegionalDecimalSeparator();
        const std::size_t count = shown.Points.size();
        // The plural form is used as the index, so the order here must match the values
        // PluralFormIn returns. QT_TR_NOOP only marks the texts for extraction; tr() translates
        // the chosen one.
        const char *const forms[] = {QT_TR_NOOP("%1 от %2 до %3 м, %4 точка."),
                                     QT_TR_NOOP("%1 от %2 до %3 м, %4 точки."),
                                     QT_TR_NOOP("%1 от %2 до %3 м, %4 точек.")};
        const QByteArray language = LanguageInUse().toLatin1();
        text += tr(forms[static_cast<int>(PluralFormIn(language.constData(), count))])
                    .arg(QLatin1String(Study(kind_).letter))
                    .arg(fromUtf8(FloatText(shown.Points.front().X, separator)))
                    .arg(fromUtf8(FloatText(shown.Points.back().X, separator)))
                    .arg(count);
        if (optimumIndex() >= 0) {
            text += QLatin1Char(' ') + readout(optimumIndex()) + QLatin1Char('.');
            const QPoint ring = pointPosition(optimumIndex());
            QChart *chart = view_->chart();
            // The sentence is left out when the ring has been panned outside the plot area, or
            // once the viewport's Destroy event has set viewport_ to null.
            if (viewport_ &&
                chart->plotArea().contains(chart->mapFromScene(view_->mapToScene(ring)))) {
                // The text counts from the edges of the whole view, so the viewport position is
                // converted to the view's coordinates.
                const QPoint inView = viewport_->mapTo(view_, ring);
                text += tr(" Кольцо оптимума: в %1 пикс. от левого и в %2 пикс. от "
                           "верхнего края графика.")
                            .arg(inView.x())
                            .arg(inView.y());
            }
        }
    }
    view_->setAccessibleDescription(text);
}

void StudyChart::showReadout(QPoint viewportPosition, QPoint globalPosition)
{
    const int index = pointAt(viewportPosition);
    if (index < 0) {
        hideReadout();
        return;
    }
    const QString text = readout(index);
    QToolTip::showText(globalPosition, text, view_->viewport());
    // Moves within reach of the same point do not send the status text again. The event climbs
    // from the view to the form, which puts it in the status bar.
    if (index != shownPoint_) {
        QStatusTipEvent tip(text);
        QApplication::sendEvent(view_, &tip);
    }
    shownPoint_ = index;
}

// Does nothing unless a read-out is shown, so calling it on each drag move does not wipe a tooltip
// or status message that is not its own. The empty status tip clears the bar.
void StudyChart::hideReadout()
{
    if (shownPoint_ < 0)
        return;
    shownPoint_ = -1;
    QToolTip::hideText();
    QStatusTipEvent tip{QString()};
    QApplication::sendEvent(view_, &tip);
}

// Returning false lets the view handle the event as well, which panning depends on; only tooltip
// requests are consumed.
bool StudyChart::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != viewport_)
        return false;
    switch (event->type()) {
    case QEvent::Destroy:
        // The view is being destroyed (its viewport goes before this
        // object): nothing of it may be used any more.
        viewport_->removeEventFilter(this);
        viewport_ = nullptr;
        break;
    case QEvent::MouseMove: {
        const auto *mouse = static_cast<QMouseEvent *>(event);
        // A held button means a drag, during which points may move under the pointer, so the
        // read-out is taken away.
        if (mouse->buttons() == Qt::NoButton)
            showReadout(mouse->position().toPoint(), mouse->globalPosition().toPoint());
        else
            hideReadout();
        break;
    }
    case QEvent::ToolTip: {
        const auto *help = static_cast<QHelpEvent *>(event);
        if (pointAt(help->pos()) >= 0)
            showReadout(help->pos(), help->globalPos());
        else
            QToolTip::showText(help->globalPos(), view_->toolTip(), view_->viewport());
        // Consumed so that the default tooltip handling cannot replace the text just shown.
        return true;
    }
    case QEvent::Leave:
        hideReadout();
        break;
    default:
        break;
    }
    return false;
}
