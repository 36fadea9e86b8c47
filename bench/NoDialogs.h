#pragma once

#include "Dialogs.h"

// The benchmarks run on the panel's defaults, which show no message box: one
// would mean the run does not measure what it should, and ends it.
class NoDialogs : public Dialogs {
public:
    void message(QWidget *, const QString &text, const QString &, Owner) override { fail(text); }
    StudyChoice sweepWarning(QWidget *, const QString &text, const QString &) override
    {
        fail(text);
    }
    void errorDisplay(const QString &text, const QString &) override { fail(text); }

private:
    [[noreturn]] static void fail(const QString &text)
    {
        qFatal("unexpected message box: %s", qPrintable(text));
    }
};
