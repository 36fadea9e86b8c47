#pragma once

// The program's one window: six pages of the laboratory exercise, the
// parameter panel on the right and the status bar at the bottom.

#include <QList>
#include <QWidget>

#include "CalcState.h"
#include "PageTable.h"
#include "VolumeStudy.h"

class Anchoring;
class Dialogs;
class HelpWindow;
class PageControl;
class QFrame;
class QLabel;
class QLineEdit;
class QStatusBar;
class ResultsExport;
class ResultsStore;
class StudyPage;
struct ReportDocument;

// The window works on one record shared with the calculation: the program
// passes its Calc, a test its own. Its parts and its tests reach its
// controls by their objectNames or through the study pages.
class TForm1 : public QWidget {
    Q_OBJECT
public:
    TForm1(Dialogs &dialogs, CalcState &calc, QWidget *parent = nullptr);
    ~TForm1() override;

    // The window is built in two steps, so that it shows sooner: at once the
    // page control with its six tabs, the title page, the parameter panel and
    // the status bar; the other pages' controls once the window has been
    // painted for the first time. Whatever reaches those controls builds them
    // first: a page change however it comes, the report, studyPages() and
    // studyPage(). Code that finds them by name (a test, a tool) calls this
    // first; it builds them unless they are built already.
    void completeWindow();
    bool isComplete() const { return complete_; }

    // Event handlers; Sender is not used.
    void FormCreate(QObject *Sender);
    void PageControl1Changing(QObject *Sender, bool &AllowChange);
    void PageControl1Change(QObject *Sender);
    void BitBtn7Click(QObject *Sender);
    void BitBtn1Click(QObject *Sender);
    void BitBtn2Click(QObject *Sender);
    void BitBtn3Click(QObject *Sender);

    // Reads the eleven edits into the record, in the order L, L1, D, D1, F, Q,
    // Q1, I, R, K1, K2, with the regional decimal separator. A refused text
    // throws EConvertError and a value too large throws EOverflow; the fields
    // read before it keep their new values.
    void ReadParameters();
    // Reads the parameters; leaving the task page also tests L, L1 and F
    // against their limits, shows what is wrong and answers false.
    bool CheckParameters(Page leaving);

    Page currentPage() const;

    // The study pages, in the order of kStudyPages, and the page of `kind`.
    const QList<StudyPage *> &studyPages() const;
    StudyPage *studyPage(StudyKind kind) const;
    // The studies' results, the exports of the page shown, the help.
    const ResultsStore &results() const { return *results_; }
    ResultsExport *exports() const { return exports_; }
    HelpWindow *help() const { return help_; }
    // What the report shows now.
    ReportDocument reportContent() const;

signals:
    // The whole window is built: completeWindow() has run.
    void completed();

protected:
    bool event(QEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    // The window's components, named as the exercise names them; each one's
    // objectName is its name. The window keeps those it reaches after
    // building them: the page control, the parameter panel and the status
    // bar. It reaches the fields through edits_ and letters_, the study
    // pages' controls through studyPages_; the others are built, placed by
    // their objectNames and left to themselves.
    PageControl *PageControl1;
    QFrame *Panel3; // the parameter panel: one edit per parameter with its letter beside it
    QStatusBar *StatusBar1;

    void createPages();
    void createTextPages();
    void createParameterPanel();
    void createStudyPages();
    void createNextButton(Page page);
    void createStatusBar();
    void createResultTools();
    // The handlers of the controls built at once, and of those built later.
    void connectHandlers();
    void connectPageHandlers();
    void connectNextButton(Page page);
    // The exports follow the page shown.
    void pageShown();

    // Runs a handler; an exception is shown in the error display. False when one was.
    template <class Handler>
    bool guarded(Handler &&handler);

    // Runs the study of `kind` for its Compute button and shows it on its page.
    void runStudy(StudyKind kind);
    // Turns down a click while a study waits in one of its boxes.
    void refuseWhileStudying();

    Dialogs &dialogs_;
    CalcState &calc_;
    Anchoring *anchoring_;
    ResultsStore *results_;
    QList<QLineEdit *> edits_; // the parameter fields, in the order of kParameterFields
    QList<QLabel *> letters_;  // their letters
    QList<StudyPage *> studyPages_;
    ResultsExport *exports_ = nullptr;
    HelpWindow *help_ = nullptr;
    // A study is under way: it waits in one of its warnings, whose boxes leave
    // this window usable. Nothing that writes the record may start meanwhile.
    bool studyRunning_ = false;
    // The window was closed while a study waited in a warning: give it up.
    bool studyAbandoned_ = false;
    // The pages the first page hides are built; their building is queued.
    bool complete_ = false;
    bool completionQueued_ = false;
};

extern TForm1 *Form1;
