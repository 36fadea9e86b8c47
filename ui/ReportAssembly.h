#pragma once

// What the report shows now: the parameter fields as they stand (their texts
// and the values they read as), and each study page's result from the
// results store, gathered for the report document.

#include <QList>

#include "ReportDocument.h"

class QWidget;
class ResultsStore;
class StudyPage;

// `window` holds the parameter fields, found by their objectNames; `pages`
// are the study pages in the order of the report.
ReportDocument AssembleReport(const QWidget &window, const ResultsStore &results,
                              const QList<StudyPage *> &pages);
