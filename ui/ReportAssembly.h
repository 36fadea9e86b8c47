#pragma once

// What the report shows now: the window's title and title page, the
// parameter fields as they stand, and each study page's result from the
// results store with its chart.

#include <QList>

#include "Report.h"

class QWidget;
class ResultsStore;
class StudyPage;

// `window` holds the title page's memo and the parameter fields, found by
// their objectNames; `pages` are the study pages in the order of the report.
ReportContent AssembleReport(const QWidget &window, const ResultsStore &results,
                             const QList<StudyPage *> &pages);
