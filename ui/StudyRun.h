#pragma once

// One run of a volume study as its page shows it: warnings as message boxes,
// the composition and the summary in the page's memos, the points on the
// page's chart.

#include <QList>
#include <QPointF>

#include "VolumeStudy.h"

class Dialogs;
class MarkerLayer;
class QChartView;
class QTextEdit;
class QWidget;

// Thrown out of a study whose window was closed while the study waited in
// one of its warnings: the study ends there, nothing is shown.
struct StudyAbandoned {};

class StudyRun final : public StudySink {
public:
    // `composition` is null on the pages that show none. `abandoned` is read
    // after every warning: once it is true the study is given up.
    StudyRun(StudyKind kind, Dialogs &dialogs, QWidget *window, QChartView *chart,
             MarkerLayer *points, QTextEdit *summary, QTextEdit *composition,
             const bool &abandoned);
    // Hands the points received so far to the chart, also when the study
    // ended with an error: the page keeps what the study handed over.
    ~StudyRun() override;

    StudyRun(const StudyRun &) = delete;
    StudyRun &operator=(const StudyRun &) = delete;

    void Warn(const Message &text, const Message &caption) override;
    void ShowComposition(const Message &text) override;
    void ClearPoints() override;
    void AddPoint(const VolumePoint &point) override;
    void ShowSummary(const Message &text) override;
    // The uneconomical warning at a sweep point, which lets the user end the study.
    SweepAnswer WarnAtSweepPoint(const Message &text, const Message &caption) override;
    // The summary memo holds only the note that the study was ended, its
    // number written as the chart's axes write theirs.
    void ShowEnded(const Message &note) override;

    // The study has cleared the curve to draw a new one.
    bool cleared() const { return cleared_; }

private:
    // The points reach the chart's points layer all at once, before a
    // warning, so that its box shows the curve drawn so far, and when the
    // study ends.
    void showPoints();

    StudyKind kind_;
    Dialogs &dialogs_;
    QWidget *window_;
    QChartView *chart_;
    MarkerLayer *layer_;
    QTextEdit *summary_;
    QTextEdit *composition_;
    const bool &abandoned_;
    QList<QPointF> points_;
    bool pointsChanged_ = false;
    bool cleared_ = false;
};
