#pragma once

// Everything the window offers around the results of its studies: each study
// chart's read-out, optimum marker and context menu, the exports and the
// report, and the accessible names and descriptions of the window's
// controls. The window creates it once its controls exist and tells it when
// a study has finished.

#include <QList>
#include <QObject>
#include <QStringList>

#include "VolumeStudy.h"

class Dialogs;
class HelpWindow;
class QChartView;
class ResultsExport;
class StudyChart;
class TForm1;
struct ReportContent;

class ResultTools : public QObject {
    Q_OBJECT
public:
    ResultTools(TForm1 &form, Dialogs &dialogs);

    // A study starts or has ended, whichever way it ended.
    void setStudyRunning(bool running);
    // The study on `chart` finished with `result`, computed from the fields'
    // present texts.
    void studyFinished(QChartView *chart, const StudyResult &result);
    // The study on `chart` ended with an error; `curveCleared` when it had
    // begun a new curve, which then shows no finished study.
    void studyFailed(QChartView *chart, bool curveCleared);

    StudyChart *chart(QChartView *view) const;
    ResultsExport *exports() const { return exports_; }
    HelpWindow *help() const { return help_; }

    // What the report shows now.
    ReportContent reportContent() const;

private:
    void pageChanged();
    QStringList parameterTexts() const;

    TForm1 &form_;
    QList<StudyChart *> charts_; // V(L), V(L1), V(F)
    ResultsExport *exports_;
    HelpWindow *help_;
};

// Gives every control a user can reach an accessible name and description:
// a parameter field its letter and its hint, a button its caption and what
// it does, a memo what it holds, the page control its pages.
void DescribeControls(TForm1 &form);
