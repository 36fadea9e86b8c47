#pragma once

// The eleven parameters of the exercise as the user enters them: which
// CalcState field each one is read into, in the order they are read, with
// its default, and the limits the task page holds them to.

#include <cstddef>
#include <iterator>

#include "CalcState.h"
#include "Texts.h"

struct ParameterDefinition {
    const char *letter;      // how the texts name it: "L", "L1", ..., "K2"
    float CalcState::*field; // where it is read into
    float defaultValue;      // what the panel holds when the program starts
};

// L, L1, D, D1, F, Q, Q1, I, R, K1, K2: the order of the panel and of reading.
inline constexpr ParameterDefinition kParameterTable[] = {
    {"L", &CalcState::L, 2.7f},    {"L1", &CalcState::L1, 5},    {"D", &CalcState::D, 0.07f},
    {"D1", &CalcState::D1, 0.07f}, {"F", &CalcState::F, 0.8f},   {"Q", &CalcState::Q, 210},
    {"Q1", &CalcState::Q1, 180},   {"I", &CalcState::I, 40},     {"R", &CalcState::R, 4},
    {"K1", &CalcState::K1, 1.7f},  {"K2", &CalcState::K2, 1.4f},
};
inline constexpr std::size_t kParameterCount = std::size(kParameterTable);

// A record holding the eleven defaults, every other field zero.
CalcState DefaultParameters();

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

// The sizes the task page holds: L from 2.7 to 15 and less than L1, F from
// 0.8 to 3 (NaN in F passes: no comparison with it holds). The
// stored 32-bit values are compared with these doubles exactly: "2,7" is
// stored as 2.70000005 and passes, 2.69999981 does not. Answers the message
// of the first limit broken, L and L1 before F, or nullptr when all hold.
const char *TaskLimitsMessage(const CalcState &state);
