#pragma once

// The ways a study's results leave the program, as actions of the window:
// copy the points to the clipboard, save them as CSV, save the chart as PNG
// (at the screen's scale or a chosen size) or SVG, and save the report as
// PDF. A picture shows the whole curve, however the chart was panned, and
// "Показать всю кривую" brings the chart itself back to it. They act on the chart of the page
// shown; with no study on it they are disabled. The mouse reaches them through the chart's context
// menu, the keyboard through their shortcuts and Shift+F10 or the menu key.

#include <functional>
#include <optional>
#include <span>

#include <QHash>
#include <QKeySequence>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include "FileChooser.h"
#include "ReportDocument.h"
#include "VolumeStudy.h"

class Dialogs;
class QAction;
class QIODevice;
class QMenu;
class QWidget;
class ResultsStore;
class StudyPage;

class ResultsExport;
struct ExportAction;

class BusyWork;

class ResultsExport : public QObject {
    Q_OBJECT
public:
    // The actions are added to `window`, so that their shortcuts work
    // anywhere in it. The results come from `results`, which outlives this
    // object; `report` gathers what the report shows.
    ResultsExport(QWidget *window, Dialogs &dialogs, const ResultsStore &results,
                  std::function<ReportDocument()> report);

    // Where the file names and picture sizes come from: the real dialogs
    // unless a test sets others.
    void setFileChooser(FileChooser &files) { files_ = &files; }

    // The study page shown, null on a page without a study.
    void setCurrent(StudyPage *page);
    StudyPage *current() const { return current_; }
    // Enables the actions for the current page; done whenever a result changes.
    void update();
    // Clears what the exports last said in the status bar, if it still shows
    // it: when another page is shown, whose chart it was not about, and when
    // a study has ended.
    void withdrawMessage();
    // While a study runs its chart holds half a curve under the last
    // study's summary: nothing is exported or reported until it has ended.
    void setStudyRunning(bool running);

    // Opens the context menu at `globalPosition` (the current chart's
    // centre when null) and returns when it is closed.
    void showMenu(QPoint globalPosition = {});
    QMenu *menu() const { return menu_; }

    // The text the clipboard gets for the current chart.
    QString clipboardText() const;

    // How a chart's menu and the actions' shortcuts are reached, for its tooltip.
    QString menuHint() const;

    // A long save is under way (a picture being drawn), during which the
    // event loop runs.
    bool saving() const { return busy_ != nullptr; }
    // Closes the window once the save under way has ended, and says so
    // meanwhile in its progress dialog.
    void closeWhenSaved();
    // Called once while a picture is being drawn, for a test to act then.
    void setWhileSaving(std::function<void()> hook) { whileSaving_ = std::move(hook); }

    // The actions, as the table in ExportActions.cpp makes them.
    QAction *copyPoints;  // to the clipboard
    QAction *savePoints;  // CSV
    QAction *saveImage;   // PNG at the size on the screen
    QAction *saveImageAt; // PNG at a chosen size
    QAction *saveSvg;     // SVG
    QAction *saveReport;  // PDF
    QAction *showWhole;   // the whole curve again, after panning
    QAction *openMenu;    // the context menu from the keyboard

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    BusyWork *busy_ = nullptr; // the long save under way
    bool closeAfterSave_ = false;
    std::function<void()> whileSaving_;

    // The table of the actions, in the order they are added to the window.
    static std::span<const ExportAction> actions();

    // The current page shows a finished study.
    bool computed() const;
    const StudyResult &result() const;
    void copyPointsToClipboard();
    void savePointsAsCsv();
    void saveChartAsPng(bool chooseSize);
    void saveChartAsSvg();
    void saveReportAsPdf();
    // Asks for a name and saves through `write`; tells the user how it went.
    void save(const QString &caption, const QString &suggested, const QString &filter,
              const QString &suffix, const std::function<bool(QIODevice &)> &write);
    void tell(const QString &text);

    QWidget *window_;
    Dialogs &dialogs_;
    const ResultsStore &results_;
    DialogFileChooser dialogFiles_;
    FileChooser *files_ = &dialogFiles_;
    std::function<ReportDocument()> report_;
    // Where the last file of each kind, by its extension, was saved in this
    // run; the save dialog opens there. Nothing of it outlives the run.
    QHash<QString, QString> folders_;
    QString told_; // the last message given to the status bar
    StudyPage *current_ = nullptr;
    bool studyRunning_ = false;
    QMenu *menu_;
};

// What the current chart must offer for an export action to be enabled.
enum class ExportNeeds {
    FinishedStudy,  // a finished study, and none running
    NoStudyRunning, // only that no study runs
    Points,         // points on it, of a finished study or one ended early
    Chart,          // only a chart
};

// The chart menu's groups of actions, between separators, in their order.
enum ExportMenuGroup { kNotInMenu = -1, kViewGroup, kPointsGroup, kPictureGroup, kReportGroup };

// One row of the table of export actions (ExportActions.cpp): the member
// that holds the action, its object name, text, shortcut, place in the
// menu, what it needs to be enabled and what it does.
struct ExportAction {
    QAction *ResultsExport::*action;
    const char *name;
    const char *text; // UTF-8, & before the mnemonic
    QKeySequence shortcut;
    int menuGroup; // an ExportMenuGroup
    ExportNeeds needs;
    void (*run)(ResultsExport &);
};
