#pragma once

// Notes the first paint event of any widget, for the start-up probes: the
// event loop finishes the paint it belongs to before the zero-time timer it
// starts fires, and then `then` runs. On a window system the first paint
// comes once the window is mapped and exposed.

#include <chrono>
#include <cstdio>
#include <functional>
#include <utility>

#include <sys/resource.h>

#include <QEvent>
#include <QObject>
#include <QTimer>

class FirstPaint : public QObject {
public:
    explicit FirstPaint(std::function<void()> then) : then_(std::move(then)) {}

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !seen_) {
            seen_ = true;
            QTimer::singleShot(0, then_);
        }
        return QObject::eventFilter(watched, event);
    }

    // Prints "first paint ", the wall-clock time in nanoseconds since the
    // epoch, for the script that started the process to subtract its start,
    // and the CPU time the process has used, in microseconds (all threads,
    // user and system).
    static void printTime()
    {
        const auto now = std::chrono::system_clock::now().time_since_epoch();
        std::printf("first paint %lld %lld\n",
                    static_cast<long long>(
                        std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()),
                    cpuTime());
        std::fflush(stdout);
    }

    // The CPU time the process has used, in microseconds (all threads, user
    // and system).
    static long long cpuTime()
    {
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        return (usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1000000LL +
               usage.ru_utime.tv_usec + usage.ru_stime.tv_usec;
    }

private:
    std::function<void()> then_;
    bool seen_ = false;
};
