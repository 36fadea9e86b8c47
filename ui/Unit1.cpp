// The form itself: its construction as a table of contents, and its event
// handlers. The controls are built in FormControls.cpp and placed by
// Placements.cpp; the parameter fields and the pages are tables of their
// own, and each study page is an object of its own.

#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>
#include <QTimer>

#include "Anchoring.h"
#include "Dialogs.h"
#include "FocusMarks.h"
#include "HelpWindow.h"
#include "NumberSettings.h"
#include "PageControl.h"
#include "ParameterFields.h"
#include "ParameterTexts.h"
#include "Placements.h"
#include "ReportAssembly.h"
#include "ResultsExport.h"
#include "ResultsStore.h"
#include "StudyChart.h"
#include "StudyPage.h"
#include "StudyRun.h"
#include "TaskLimits.h"
#include "Texts.h"
#include "Translation.h"
#include "WidgetFactory.h"

TForm1 *Form1 = nullptr;

template <class Handler>
bool TForm1::guarded(Handler &&handler)
{
    return RunHandler(dialogs_, std::forward<Handler>(handler));
}

TForm1::TForm1(Dialogs &dialogs, CalcState &calc, QWidget *parent)
    : QWidget(parent), dialogs_(dialogs), calc_(calc), anchoring_(new Anchoring(this)),
      results_(new ResultsStore(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ExerciseText(texts::caption));
    setFont(formFont());
    resize(kDesignClientSize);
    setMinimumSize(kMinimumClientSize);

    // What the first page shows; the rest in completeWindow().
    createPages();                     // PageControl1, its six tab sheets and the title page
    createParameterPanel();            // Panel3 with the eleven Edit_* fields and their letters
    createStatusBar();                 // StatusBar1
    PlaceControls(*this, *anchoring_); // their rectangles and anchors, and the Tab order
    connectHandlers();
    ShowKeyboardFocus(this);
    // Where designed, unless the window would not lie wholly on the screen
    // there (at a display scale of 2, say). The frame is not known before the
    // window is shown: the designed outer size stands for it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(OpeningPosition(screen->availableGeometry(), kDesignOuterSize, kDesignPosition));
    createResultTools(); // the exports, the report and the help

    guarded([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

void TForm1::completeWindow()
{
    if (complete_)
        return;
    complete_ = true;
    createTextPages();  // pages 1 and 2: Memo1, the coefficient table, their Next buttons
    createStudyPages(); // pages 3 to 5: Chart1..Chart3, their memos, Compute and Next
    PlaceControls(*this, *anchoring_); // the new controls, and the Tab order of all
    connectPageHandlers();
    for (StudyPage *page : studyPages_)
        page->chart()->setMenuHint(exports_->menuHint());
    emit completed();
}

void TForm1::connectHandlers()
{
    PageControl1->setHandlers(
        [this] {
            bool allow = true;
            if (!guarded([&] { PageControl1Changing(PageControl1, allow); }))
                return PageControl::Answer::Failed;
            return allow ? PageControl::Answer::Allow : PageControl::Answer::Refuse;
        },
        [this] { guarded([this] { PageControl1Change(PageControl1); }); });
    // No page but the title is shown before the window is complete.
    PageControl1->setPreparer([this](int index) {
        if (index != static_cast<int>(Page::Title))
            guarded([this] { completeWindow(); });
    });
    connectNextButton(Page::Title);
}

void TForm1::connectPageHandlers()
{
    for (const PageRow &row : kPages)
        if (row.page != Page::Title)
            connectNextButton(row.page);
    // Compute runs its page's study: BitBtn1Click to BitBtn3Click, in the
    // order of kStudyPages.
    using Click = void (TForm1::*)(QObject *);
    static constexpr Click kComputeClicks[] = {&TForm1::BitBtn1Click, &TForm1::BitBtn2Click,
                                               &TForm1::BitBtn3Click};
    static_assert(std::size(kComputeClicks) == std::size(kStudyPages));
    for (int i = 0; i < studyPages_.size(); ++i) {
        QPushButton *button = studyPages_[i]->computeButton();
        connect(button, &QPushButton::clicked, this, [this, button, click = kComputeClicks[i]] {
            guarded([&] { (this->*click)(button); });
        });
    }
}

void TForm1::connectNextButton(Page page)
{
    const PageRow &row = kPages[static_cast<int>(page)];
    if (auto *button = row.next ? findChild<QPushButton *>(QLatin1String(row.next)) : nullptr)
        connect(button, &QPushButton::clicked, this,
                [this, button] { guarded([&] { BitBtn7Click(button); }); });
}

void TForm1::createResultTools()
{
    exports_ = new ResultsExport(this, dialogs_, *results_, [this] { return reportContent(); });
    help_ = new HelpWindow(this);
    exports_->menu()->addSeparator();
    exports_->menu()->addAction(help_->menuAction());
    connect(PageControl1, &QTabWidget::currentChanged, this, &TForm1::pageShown);
    pageShown();
}

void TForm1::pageShown()
{
    StudyPage *shown = nullptr;
    for (StudyPage *page : studyPages_)
        if (PageControl1->currentIndex() == static_cast<int>(page->row().page))
            shown = page;
    exports_->setCurrent(shown);
    exports_->withdrawMessage();
}

const QList<StudyPage *> &TForm1::studyPages() const
{
    // Building the rest of the window is no change a caller could see but
    // its controls appearing: the window itself is never const.
    const_cast<TForm1 *>(this)->completeWindow();
    return studyPages_;
}

StudyPage *TForm1::studyPage(StudyKind kind) const
{
    for (StudyPage *page : studyPages())
        if (page->kind() == kind)
            return page;
    return nullptr;
}

ReportDocument TForm1::reportContent() const
{
    return AssembleReport(*this, *results_, studyPages());
}

bool TForm1::event(QEvent *event)
{
    // The rest of the window is built once its first paint is on the screen.
    if (event->type() == QEvent::Paint && !complete_ && !completionQueued_) {
        completionQueued_ = true;
        QTimer::singleShot(0, this, [this] { guarded([this] { completeWindow(); }); });
    }
    if (event->type() == QEvent::StatusTip) {
        StatusBar1->showMessage(static_cast<QStatusTipEvent *>(event)->tip());
        return true;
    }
    return QWidget::event(event);
}

Page TForm1::currentPage() const
{
    return static_cast<Page>(PageControl1->currentIndex());
}

void TForm1::FormCreate(QObject *)
{
    Panel3->hide();
    PageControl1->setCurrentIndex(static_cast<int>(Page::Title));
}

void TForm1::PageControl1Changing(QObject *, bool &AllowChange)
{
    // Leaving a page reads the parameters into the record, which a study is using.
    if (studyRunning_) {
        refuseWhileStudying();
        AllowChange = false;
        return;
    }
    AllowChange = CheckParameters(currentPage());
}

void TForm1::PageControl1Change(QObject *)
{
    const Page page = currentPage();
    Panel3->setVisible(page != Page::Title);
    for (int i = 0; i < edits_.size(); ++i) {
        const bool enabled = EditableOn(kParameterFields[i].group, page);
        edits_[i]->setEnabled(enabled);
        letters_[i]->setEnabled(enabled);
    }
}

void TForm1::BitBtn7Click(QObject *)
{
    // Set from the program, the page changes without asking: a button reads
    // and tests nothing.
    PageControl1->setCurrentIndex(PageControl1->currentIndex() + 1);
    PageControl1Change(this);
}

void TForm1::BitBtn1Click(QObject *)
{
    runStudy(StudyKind::StudyL);
}

void TForm1::BitBtn2Click(QObject *)
{
    runStudy(StudyKind::StudyL1);
}

void TForm1::BitBtn3Click(QObject *)
{
    runStudy(StudyKind::StudyF);
}

void TForm1::refuseWhileStudying()
{
    // The study waits for the user to close its box: show which one.
    QApplication::beep();
    dialogs_.bringToFront();
}

void TForm1::runStudy(StudyKind kind)
{
    // A second click while a study waits in one of its warnings would start
    // another study on the same record: it is turned down.
    if (studyRunning_) {
        refuseWhileStudying();
        return;
    }
    ReadParameters();
    QStringList parameterTexts;
    for (const QLineEdit *edit : edits_)
        parameterTexts << edit->text();
    studyRunning_ = true;
    exports_->setStudyRunning(true);
    // However the study ends, the window is free again.
    struct Finished {
        TForm1 &form;
        ~Finished()
        {
            form.studyRunning_ = false;
            form.exports_->setStudyRunning(false);
        }
    } finished{*this};
    try {
        studyPage(kind)->run(calc_, parameterTexts, studyAbandoned_);
    } catch (const StudyAbandoned &) {
        // The window is closed and the program is ending: nothing to show.
    }
}

void TForm1::closeEvent(QCloseEvent *event)
{
    // Closed while a study waits in a warning: the study is given up as soon
    // as that box is gone, and the program ends. exit() ends every event loop,
    // the warning's own included.
    if (studyRunning_) {
        studyAbandoned_ = true;
        QCoreApplication::exit(0);
    }
    // Closed while a picture is saved: once it is saved.
    if (exports_ && exports_->saving()) {
        exports_->closeWhenSaved();
        event->ignore();
        return;
    }
    QWidget::closeEvent(event);
}

void TForm1::ReadParameters()
{
    ReadParameterTexts(
        calc_, [this](std::size_t i) { return edits_[static_cast<int>(i)]->text().toStdString(); },
        SeparatorRule::Always(RegionalDecimalSeparator()));
}

bool TForm1::CheckParameters(Page leaving)
{
    ReadParameters();
    if (leaving != Page::Task)
        return true;
    if (const char *message = TaskLimitsMessage(calc_)) {
        dialogs_.message(this, ExerciseText(message), ExerciseText(texts::errorCaption),
                         Owner::MainWindow);
        return false;
    }
    return true;
}
