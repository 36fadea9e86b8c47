// The form itself: its construction as a table of contents, and its event
// handlers. The controls are built in FormControls.cpp, placed in
// Placements.cpp; the parameter fields and the pages are tables of their own.

#include "Unit1.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QStatusTipEvent>

#include "Anchoring.h"
#include "Dialogs.h"
#include "FocusMarks.h"
#include "PageControl.h"
#include "PageTable.h"
#include "ParameterFields.h"
#include "Placements.h"
#include "ResultTools.h"
#include "Sizing.h"
#include "StudyPage.h"
#include "TextToFloat.h"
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
    : QWidget(parent), dialogs_(dialogs), calc_(calc), anchoring_(new Anchoring(this))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(ExerciseText(texts::caption));
    setFont(formFont());
    resize(kDesignClientSize);
    setMinimumSize(kMinimumClientSize);

    createPages();          // PageControl1, its six tab sheets and pages 0 to 2
    createParameterPanel(); // Panel3 with the eleven Edit_* fields and their letters
    createStudyPages();     // pages 3 to 5: Chart1..Chart3, their memos, Compute and Next
    createStatusBar();      // StatusBar1
    placeControls();        // every rectangle and anchor, and the Tab order
    connectHandlers();
    ShowKeyboardFocus(this);
    // Where designed, unless the window would not lie wholly on the screen
    // there (at a display scale of 2, say). The frame is not known before the
    // window is shown: the designed outer size stands for it.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(OpeningPosition(screen->availableGeometry(), kDesignOuterSize, kDesignPosition));
    resultTools_ = new ResultTools(*this, dialogs_); // read-out, exports, report, accessibility

    guarded([this] { FormCreate(this); });
}

TForm1::~TForm1() = default;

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
    for (const PageRow &row : kPages) {
        if (QPushButton *button = row.next.member ? this->*row.next.member : nullptr)
            connect(button, &QPushButton::clicked, this,
                    [this, button] { guarded([&] { BitBtn7Click(button); }); });
    }
    for (const StudyPageRow &row : kStudyPages) {
        QPushButton *button = this->*row.compute.member;
        connect(button, &QPushButton::clicked, this, [this, button, clicked = row.clicked] {
            guarded([&] { (this->*clicked)(button); });
        });
    }
}

bool TForm1::event(QEvent *event)
{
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
    for (const ParameterField &field : kParameterFields) {
        const bool enabled = EditableOn(field.group, page);
        (this->*field.edit)->setEnabled(enabled);
        (this->*field.letter)->setEnabled(enabled);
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
    studyRunning_ = true;
    resultTools_->setStudyRunning(true);
    // However the study ends, the window is free again.
    struct Finished {
        TForm1 &form;
        ~Finished()
        {
            form.studyRunning_ = false;
            form.resultTools_->setStudyRunning(false);
        }
    } finished{*this};
    const StudyPageRow &row = StudyPageOf(kind);
    try {
        StudyPage page(dialogs_, this, this->*row.chart.member, this->*row.series.member,
                       this->*row.summary.member,
                       row.composition.member ? this->*row.composition.member : nullptr,
                       studyAbandoned_);
        QChartView *chart = this->*row.chart.member;
        try {
            const StudyResult result = RunVolumeStudy(kind, calc_, page);
            // Ended by the user, the page keeps the points so far, as after
            // an error, and shows no finished study.
            if (result.Ended)
                resultTools_->studyFailed(chart, page.cleared());
            else
                resultTools_->studyFinished(chart, result);
        } catch (...) {
            resultTools_->studyFailed(chart, page.cleared());
            throw;
        }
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
    QWidget::closeEvent(event);
}

void TForm1::ReadParameters()
{
    const std::string separator = RegionalDecimalSeparator();
    for (const ParameterField &field : kParameterFields)
        calc_.*field.parameter.field =
            TextToFloat32((this->*field.edit)->text().toStdString(), separator);
}

bool TForm1::CheckParameters(Page leaving)
{
    ReadParameters();
    if (leaving != Page::Task)
        return true;
    if (const char *message = TaskLimitsMessage(calc_)) {
        dialogs_.message(this, ExerciseText(message), ExerciseText(kErrorCaption),
                         Owner::MainWindow);
        return false;
    }
    return true;
}
