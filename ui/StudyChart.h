#pragma once

// What a study chart offers beyond the curve: the read-out of the point under
// the mouse (a tooltip and the status bar), the optimum marked with a ring,
// the chart's accessible name and description, and the request for its
// context menu on a right click that is not a drag (a right drag pans).
// It keeps the study's result, which the exports and the report use.

#include <QObject>
#include <QPoint>
#include <QStringList>

#include "VolumeStudy.h"

class QChartView;
class QScatterSeries;

class StudyChart : public QObject {
    Q_OBJECT
public:
    // `series` is the study's own series on `view`; the marker is added to
    // the same chart, on the same axes. The object lives as long as the view.
    StudyChart(StudyKind kind, QChartView *view, QScatterSeries *series);

    StudyKind kind() const { return kind_; }
    QChartView *view() const { return view_; }
    // The study's title, as its page calls it: "V(L)", "V(L1)" or "V(F)".
    QString title() const { return title(kind_); }
    // "V(L)", "V(L1)", "V(F)".
    static QString title(StudyKind kind);

    // A study has finished on this chart: its points, optimum and summary,
    // and the texts of the eleven parameter fields it was computed from.
    void setResult(const StudyResult &result, const QStringList &parameterTexts);
    // The curve no longer shows a finished study (one ended with an error
    // after clearing it): nothing to read out, mark or export.
    void clearResult();
    bool computed() const { return computed_; }
    const StudyResult &result() const { return result_; }
    const QStringList &parameterTexts() const { return parameterTexts_; }
    // Index in result().Points of the optimum, -1 when not computed.
    int optimumIndex() const { return optimumIndex_; }
    QScatterSeries *optimumMarker() const { return marker_; }

    // The chart shows points (of a finished study, or of one ended early).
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

    // The user's decimal separator, with which every number is written.
    static std::string decimalSeparator();

signals:
    // The user asks for the chart's context menu at `globalPosition`.
    void menuRequested(QPoint globalPosition);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showReadout(QPoint viewportPosition, QPoint globalPosition);
    void hideReadout();
    void updateDescription();

    StudyKind kind_;
    QChartView *view_;
    QWidget *viewport_ = nullptr; // the view's, whose events are watched; null once destroyed
    QScatterSeries *series_;
    QScatterSeries *marker_;
    bool computed_ = false;
    StudyResult result_;
    QStringList parameterTexts_;
    int optimumIndex_ = -1;
    int shownPoint_ = -1; // the point whose read-out is shown, -1: none
};
