#pragma once

// The limits of the task: the sizes it calls feasible, to which the task
// page holds L, L1 and F, and the teaching ranges from which the teachers'
// command draws what the task leaves open.

#include <cstddef>
#include <string_view>

#include "CalcState.h"
#include "Texts.h"

// The messages of the task page's limits, under the caption texts::errorCaption.
inline constexpr const char *kCheckLengthsText = texts::messages::checkLengths;
inline constexpr const char *kCheckDepthText = texts::messages::checkDepth;

// The sizes the task calls feasible, m. The task page holds L and F to
// theirs, and L1 above L; the widths D and D1 are stated, not checked.
struct TaskRange {
    const char *letter;
    double low, high; // m, both included
    bool checked;     // leaving the task page tests it
};
inline constexpr TaskRange kTaskRanges[] = {
    {"L", 2.7, 15, true},
    {"D", 0.05, 0.09, false},
    {"D1", 0.05, 0.09, false},
    {"F", 0.8, 3, true},
};

// The range of the parameter `letter`, or null for none.
const TaskRange *TaskRangeOf(std::string_view letter);

// The sizes the task page holds: L from 2.7 to 15 and less than L1, F from
// 0.8 to 3 (NaN in F passes: no comparison with it holds). The
// stored 32-bit values are compared with these doubles exactly: "2,7" is
// stored as 2.70000005 and passes, 2.69999981 does not. Answers the message
// of the first limit broken, L and L1 before F, or nullptr when all hold.
const char *TaskLimitsMessage(const CalcState &state);

// Where the task gives no range, the ones a class's variants are drawn
// from: L1 from 3 to 30 m (above L, as the task page asks), the soils'
// resistivities Q and Q1 from 50 to 500 ohm*m, the current I from 10 to
// 100 A and the resistance R from 2 to 10 ohm. Both ends included.
struct TeachingRange {
    const char *letter;
    double low, high;
};
inline constexpr TeachingRange kTeachingRanges[] = {
    {"L1", 3, 30}, {"Q", 50, 500}, {"Q1", 50, 500}, {"I", 10, 100}, {"R", 2, 10},
};
