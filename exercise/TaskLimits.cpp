/*
 * Finds a range by its letter and checks the record's lengths, then its depth, against those
 * ranges.
 */
#include "TaskLimits.h"

const TaskRange *TaskRangeOf(std::string_view letter)
{
    for (const TaskRange &r : kTaskRanges)
        if (letter == r.letter)
            return &r;
    return nullptr;
}

const char *TaskLimitsMessage(const CalcState &s)
{
    // Dereferenced without a test, so kTaskRanges must keep its L and F rows.
    const TaskRange &rod = *TaskRangeOf("L"), &depth = *TaskRangeOf("F");
    const double L = s.L, L1 = s.L1, F = s.F;
    // Negating the comparison also refuses a NaN in L or L1, as well as L1 equal to L.
    if (!(L1 > L) || L < rod.low || L > rod.high)
        return kCheckLengthsText;
    if (F < depth.low || F > depth.high)
        return kCheckDepthText;
    return nullptr;
}
