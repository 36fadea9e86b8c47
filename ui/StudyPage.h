#pragma once

// One study page, built on its tab sheet from its row of kStudyPages: it owns
// the page's controls (the composition memo where the page has one, the
// chart and its series, the summary memo and the Compute button), the
// chart's read-out and optimum marker, and the running of its study, whose
// result it puts into the results store.

#include <QList>
#include <QObject>
#include <QPoint>
#include <QPointF>
#include <QStringList>

#include "PageTable.h"

class Dialogs;
class QChartView;
class QPushButton;
class QScatterSeries;
class QTextEdit;
class QWidget;
class ResultsStore;
class StudyChart;
struct CalcState;

class StudyPage : public QObject {
    Q_OBJECT
public:
    // Creates the page's controls on `sheet`, in the order of the focus
    // chain. `results` and `dialogs` outlive the page.
    StudyPage(const StudyPageRow &row, QWidget *sheet, ResultsStore &results, Dialogs &dialogs);

    const StudyPageRow &row() const { return row_; }
    StudyKind kind() const { return row_.kind; }
    // "V(L)", "V(L1)" or "V(F)".
    QString title() const;

    QPushButton *computeButton() const { return compute_; }
    QChartView *chartView() const { return view_; }
    QScatterSeries *series() const { return series_; }
    QTextEdit *summary() const { return summary_; }
    QTextEdit *composition() const { return composition_; } // null where the page has none
    StudyChart *chart() const { return chart_; }

    // The points the chart shows, of a finished study or of one ended early.
    const QList<QPointF> &points() const;
    bool hasPoints() const;
    // Sets the axes to show the whole curve, as after a study: undoes panning.
    void showWholeCurve();

    // Runs the study on `calc`, whose parameters were read from fields
    // holding `parameterTexts`, and shows it on the page. A finished study
    // becomes the store's result; one ended by the user or by an error
    // after it cleared the curve leaves none. The study's exceptions go on
    // to the caller, StudyAbandoned included: `abandoned` is read after
    // every warning.
    void run(CalcState &calc, const QStringList &parameterTexts, const bool &abandoned);

signals:
    // The user asks for the chart's context menu at `globalPosition`.
    void menuRequested(QPoint globalPosition);

private:
    // Gives the page's controls their accessible names and descriptions.
    void describeControls();

    const StudyPageRow &row_;
    ResultsStore &results_;
    Dialogs &dialogs_;
    QTextEdit *composition_ = nullptr;
    QChartView *view_;
    QScatterSeries *series_ = nullptr;
    QTextEdit *summary_;
    QPushButton *compute_;
    StudyChart *chart_;
};
