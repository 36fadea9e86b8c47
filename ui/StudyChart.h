#pragma once

// What a study chart offers beyond the curve: the read-out of the point under
// the mouse (a tooltip and the status bar), the optimum marked with a ring,
// the chart's accessible name and description, and the request for its
// context menu on a right click that is not a drag (a right drag pans).
// The result it shows is the results store's, whose changes it follows.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QStringList>

#include "VolumeStudy.h"

class MarkerLayer;
class ResultsStore;

class QChartView;
class QScatterSeries;

class StudyChart : public QObject {
    Q_OBJECT
public:
    // `series` is the study's own series on `view`, whose points a points
    // layer draws; the marker is added to the same chart, on the same axes.
    // The object lives as long as the view; `results` outlives it.
    StudyChart(StudyKind kind, QChartView *view, QScatterSeries *series,
               const ResultsStore &results);

    StudyKind kind() const { return kind_; }
    QChartView *view() const { return view_; }
    // The study's title, as its page calls it: "V(L)", "V(L1)" or "V(F)".
    QString title() const;

    // The store's result of this study, as the chart shows it.
    bool computed() const;
    const StudyResult &result() const;
    // Index in result().Points of the optimum, -1 when not computed.
    int optimumIndex() const;
    QScatterSeries *optimumMarker() const { return marker_; }

    // The points the chart shows, of a finished study or of one ended early,
    // and the layer that draws them.
    const QList<QPointF> &points() const;
    MarkerLayer *pointsLayer() const { return layer_; }
    bool hasPoints() const;
    // Sets the axes to show the whole curve, as after a study: undoes panning.
    void showWholeCurve();

    // The point drawn within a few pixels of `viewportPosition`, the nearest
    // one; -1 when there is none.
    int pointAt(QPoint viewportPosition) const;
    // Where point `index` is drawn, in viewport coordinates: to the pixel,
    // and exactly.
    QPoint pointPosition(int index) const;
    QPointF exactPosition(int index) const;
    // The read-out of point `index`: "L = 3,135382 м; V = 53,267372 дм³; N = 30",
    // the optimum introduced as such.
    QString readout(int index) const;
    // The chart's description for assistive technology: not computed yet, or
    // the range swept and the optimum.
    QString description() const;

    // Completes the chart's tooltip, which tells how to read a point, with
    // `hint`: how its menu and shortcuts are reached.
    void setMenuHint(const QString &hint);

signals:
    // The user asks for the chart's context menu at `globalPosition`.
    void menuRequested(QPoint globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The store's result has changed: the marker, the read-out and the description follow.
    void resultChanged();
    void showReadout(QPoint viewportPosition, QPoint globalPosition);
    void hideReadout();
    void updateDescription();

    StudyKind kind_;
    QChartView *view_;
    QWidget *viewport_ = nullptr; // the view's, whose events are watched; null once destroyed
    QScatterSeries *series_;
    MarkerLayer *layer_;
    QScatterSeries *marker_;
    const ResultsStore &results_;
    int shownPoint_ = -1; // the point whose read-out is shown, -1: none
};
