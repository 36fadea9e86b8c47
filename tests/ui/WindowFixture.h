#pragma once

// The window under test, as the window tests open it: a form on a record of
// its own, its boxes recorded, and small helpers that find its controls by
// their objectNames (the names the exercise gives them).

#include <memory>

#include <QChartView>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScatterSeries>
#include <QStatusBar>
#include <QTest>
#include <QTextEdit>

#include "CalcState.h"
#include "PageControl.h"
#include "RecordingDialogs.h"
#include "ResultsExport.h"
#include "StudyChart.h"
#include "StudyPage.h"
#include "Unit1.h"

// The control of `root` named `name`; a name the window does not hold ends
// the test at once, naming it.
template <class Control>
Control *Named(const QObject &root, const QString &name)
{
    auto *control = root.findChild<Control *>(name);
    if (!control)
        qFatal("the window has no %s named %s", Control::staticMetaObject.className(),
               qPrintable(name));
    return control;
}

// The study page whose chart's series is named `name`: the series belongs
// to its chart rather than to the window's tree of widgets.
inline StudyPage *SeriesPage(const TForm1 &form, const QString &name)
{
    for (StudyPage *page : form.studyPages())
        if (page->series()->objectName() == name)
            return page;
    qFatal("the window has no series named %s", qPrintable(name));
}

class WindowFixture {
protected:
    CalcState calc_{}; // the window's record
    std::unique_ptr<RecordingDialogs> dialogs_;
    std::unique_ptr<TForm1> form_;

    // Opens a new window on `record` and shows it; true once it is exposed.
    // The window is then whole, as it is soon after its first paint.
    bool openWindow(const CalcState &record = CalcState{})
    {
        calc_ = record;
        dialogs_ = std::make_unique<RecordingDialogs>();
        form_ = std::make_unique<TForm1>(*dialogs_, calc_);
        form_->show();
        const bool exposed = QTest::qWaitForWindowExposed(form_.get());
        form_->completeWindow();
        return exposed;
    }

    void closeWindow()
    {
        form_.reset();
        dialogs_.reset();
    }

    // Shows page `index` as the Next button does: asking and reading nothing.
    void showPage(int index)
    {
        pages()->setCurrentIndex(index);
        form_->PageControl1Change(nullptr);
    }

    PageControl *pages() const { return Named<PageControl>(*form_, "PageControl1"); }
    QStatusBar *statusBar() const { return Named<QStatusBar>(*form_, "StatusBar1"); }
    QFrame *panel(const char *name) const { return Named<QFrame>(*form_, name); }
    QPushButton *button(const char *name) const { return Named<QPushButton>(*form_, name); }
    QLineEdit *lineEdit(const char *name) const { return Named<QLineEdit>(*form_, name); }
    QTextEdit *memo(const char *name) const { return Named<QTextEdit>(*form_, name); }
    QChartView *chartView(const char *name) const { return Named<QChartView>(*form_, name); }
    QScatterSeries *series(const char *name) const { return SeriesPage(*form_, name)->series(); }
    // The points shown by the chart of the series `name`.
    const QList<QPointF> &points(const char *name) const
    {
        return SeriesPage(*form_, name)->points();
    }
    ResultsExport *exports() const { return form_->exports(); }
    // The chart behaviour of the study page of `kind`.
    StudyChart *studyChart(StudyKind kind) const { return form_->studyPage(kind)->chart(); }
};
