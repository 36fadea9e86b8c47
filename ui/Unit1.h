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
class QChartView;
class QFrame;
class QLabel;
class QLineEdit;
class QTextEdit;
class QPushButton;
class QScatterSeries;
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
    // The window's components, named as the exercise names them. Each one's
    // objectName is its member name. Those of pages 1 to 5 are null until
    // completeWindow().
    // The page control, pages 0 to 3, the two text panels and the parameter panel.
    PageControl *PageControl1;
    QWidget *TabSheet1;       // page 0, title page
    QWidget *TabSheet2;       // page 1, the description of the task
    QWidget *TabSheet3;       // page 2, the table of seasonal coefficients
    QWidget *TabSheet4;       // page 3, study V(L)
    QFrame *Panel1 = nullptr; // page 1: frames Memo1
    QTextEdit *Memo1 = nullptr;
    QFrame *Panel2; // page 0: frames Memo2
    QTextEdit *Memo2;
    QFrame *Panel3; // the parameter panel: one edit per parameter with its letter beside it
    QLineEdit *Edit_L;
    QLabel *StaticText_L;
    QLineEdit *Edit_L1;
    QLabel *StaticText_L1;
    QLineEdit *Edit_D;
    QLabel *StaticText_D;
    QLineEdit *Edit_D1;
    QLabel *StaticText_D1;
    QLineEdit *Edit_F;
    QLabel *StaticText_F;
    QLineEdit *Edit_Q;
    QLabel *StaticText_Q;
    QLineEdit *Edit_Q1;
    QLabel *StaticText_Q1;
    QLineEdit *Edit_I;
    QLabel *StaticText_I;
    QLineEdit *Edit_R;
    QLabel *StaticText_R;
    QLineEdit *Edit_K1;
    QLabel *StaticText_K1;
    QLineEdit *Edit_K2;
    QLabel *StaticText_K2;
    QWidget *TabSheet5; // page 4, study V(L1)
    QWidget *TabSheet6; // page 5, study V(F)
    QStatusBar *StatusBar1;
    // Page 2: the seasonal coefficient table, one memo per cell group, and its heading.
    QTextEdit *Memo3 = nullptr;
    QTextEdit *Memo4 = nullptr;
    QTextEdit *Memo5 = nullptr;
    QTextEdit *Memo6 = nullptr;
    QTextEdit *Memo7 = nullptr;
    QTextEdit *Memo8 = nullptr;
    QTextEdit *Memo9 = nullptr;
    QTextEdit *Memo10 = nullptr;
    QTextEdit *Memo11 = nullptr;
    QTextEdit *Memo12 = nullptr;
    QTextEdit *Memo13 = nullptr;
    QLabel *Label1 = nullptr;
    // The study pages: chart, Compute button, summary memo; page 3 also has
    // the composition memo Memo15.
    QChartView *Chart1 = nullptr;
    QPushButton *BitBtn1 = nullptr; // Compute, page 3
    QTextEdit *Memo14 = nullptr;
    QScatterSeries *Series1 = nullptr;
    QTextEdit *Memo15 = nullptr;
    QChartView *Chart2 = nullptr;
    QScatterSeries *PointSeries1 = nullptr;
    QPushButton *BitBtn2 = nullptr; // Compute, page 4
    QChartView *Chart3 = nullptr;
    QScatterSeries *PointSeries2 = nullptr;
    QPushButton *BitBtn3 = nullptr; // Compute, page 5
    QTextEdit *Memo16 = nullptr;
    QTextEdit *Memo17 = nullptr;
    // Start (BitBtn7, page 0) and Next (BitBtn9, 8, 6, 4 on pages 1 to 4).
    QPushButton *BitBtn4 = nullptr;
    QPushButton *BitBtn6 = nullptr;
    QPushButton *BitBtn7;
    QPushButton *BitBtn8 = nullptr;
    QPushButton *BitBtn9 = nullptr;

    void createPages();
    void createTextPages();
    void createParameterPanel();
    void createStudyPages();
    void createNextButton(Page page);
    void createStatusBar();
    void createResultTools();
    // Point the components built from tables at their controls: those built
    // at once, and those of the pages built later.
    void findComponents();
    void findPageComponents();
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
