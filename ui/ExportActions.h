#pragma once

// The table of the export actions: each one's member, object name, text,
// shortcut, place in the chart's menu, what it needs to be enabled and what
// it does.

#include <QKeySequence>

class QAction;
class ResultsExport;

// What the current chart must offer for an action to be enabled.
enum class ExportNeeds {
    FinishedStudy,  // a finished study, and none running
    NoStudyRunning, // only that no study runs
    Points,         // points on it, of a finished study or one ended early
    Chart,          // only a chart
};

// The menu's groups, between separators, in their order.
enum ExportMenuGroup { kNotInMenu = -1, kViewGroup, kPointsGroup, kPictureGroup, kReportGroup };

struct ExportAction {
    QAction *ResultsExport::*action;
    const char *name;
    const char *text; // UTF-8, & before the mnemonic
    QKeySequence shortcut;
    int menuGroup; // an ExportMenuGroup
    ExportNeeds needs;
    void (*run)(ResultsExport &);
};
