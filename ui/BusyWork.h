#pragma once

// Long work in the window's thread, shown as such.

#include <chrono>
#include <future>

#include <QApplication>
#include <QProgressDialog>

#include "Dialogs.h"

// While it lives, the program shows that it is busy: the busy cursor, and a
// progress dialog when the work lasts; the window keeps repainting, the
// user's input waits.
class BusyWork {
public:
    BusyWork(QWidget *window, const QString &label) : progress_(label, QString(), 0, kSteps, window)
    {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        progress_.setObjectName(QStringLiteral("ExportProgress"));
        progress_.setWindowTitle(window->windowTitle());
        WidenForTitle(progress_);
        // Not modal: the window takes no input meanwhile (the work's event
        // loop leaves it out), but a window manager's request to close it
        // must reach it, which Qt drops for a window a modal one blocks.
        progress_.setCancelButton(nullptr);
        progress_.setMinimumDuration(300);
        progress_.setValue(0);
    }
    ~BusyWork() { QApplication::restoreOverrideCursor(); }
    BusyWork(const BusyWork &) = delete;
    BusyWork &operator=(const BusyWork &) = delete;

    QString label() const { return progress_.labelText(); }
    void setLabel(const QString &text) { progress_.setLabelText(text); }

    // So much of the work is done, from 0 to 1.
    void setProgress(double part)
    {
        progress_.setValue(static_cast<int>(part * kSteps));
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    }

    // Runs `work` on a thread of its own and returns its result; meanwhile
    // the window repaints and the dialog shows work of unknown length.
    template <class Work>
    auto aside(Work work)
    {
        progress_.setRange(0, 0);
        auto result = std::async(std::launch::async, std::move(work));
        while (result.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready)
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        return result.get();
    }

private:
    static constexpr int kSteps = 1000;
    QProgressDialog progress_;
};
