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

#include <QHash>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

#include "Report.h"

class Dialogs;
class QAction;
class QIODevice;
class QMenu;
class QWidget;
class StudyChart;

// What the exports ask the user: a file name to save under, a picture size.
class FileChooser {
public:
    virtual ~FileChooser() = default;
    // The name to save under, or an empty string when the user cancelled.
    // `suggested` is the path proposed, folder and file name; `filter` as
    // QFileDialog takes it.
    virtual QString saveFileName(QWidget *window, const QString &caption, const QString &suggested,
                                 const QString &filter) = 0;
    // The size of a picture in pixels, starting from `suggested`; nothing
    // when the user cancelled.
    virtual std::optional<QSize> imageSize(QWidget *window, QSize suggested) = 0;
    // Whether to replace the file `path`, which exists: asked when the name
    // to write is not the one the save dialog asked about. `caption` is the
    // save dialog's.
    virtual bool replaceFile(QWidget *window, const QString &caption, const QString &path) = 0;
};

// The real dialogs.
class DialogFileChooser final : public FileChooser {
public:
    QString saveFileName(QWidget *window, const QString &caption, const QString &suggested,
                         const QString &filter) override;
    std::optional<QSize> imageSize(QWidget *window, QSize suggested) override;
    bool replaceFile(QWidget *window, const QString &caption, const QString &path) override;
};

class ResultsExport : public QObject {
    Q_OBJECT
public:
    // The actions are added to `window`, so that their shortcuts work
    // anywhere in it. `report` gathers what the report shows.
    ResultsExport(QWidget *window, Dialogs &dialogs, std::function<ReportContent()> report);

    // Where the file names and picture sizes come from: the real dialogs
    // unless a test sets others.
    void setFileChooser(FileChooser &files) { files_ = &files; }

    // The chart of the page shown, null on a page without one.
    void setCurrent(StudyChart *chart);
    StudyChart *current() const { return current_; }
    // Enables the actions for the current chart; call when its study changed.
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

    // The actions, as the table in ResultsExport.cpp makes them.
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
    struct ActionRow;
    static const ActionRow kActions[];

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
    DialogFileChooser dialogFiles_;
    FileChooser *files_ = &dialogFiles_;
    std::function<ReportContent()> report_;
    // Where the last file of each kind, by its extension, was saved in this
    // run; the save dialog opens there. Nothing of it outlives the run.
    QHash<QString, QString> folders_;
    QString told_; // the last message given to the status bar
    StudyChart *current_ = nullptr;
    bool studyRunning_ = false;
    QMenu *menu_;
};
