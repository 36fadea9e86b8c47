#pragma once

#include "CalcState.h"
#include "WarningSink.h"

// Text and caption of the warning for a system that needs more than 100 rods.
inline constexpr const char *kUneconomicalText =
    "Для введённых вами данных система заземления неэкономична";
inline constexpr const char *kErrorCaption = "Ошибка";

// Sizes the earthing system for the parameters in `state`: finds the number of
// rods N (1..100) at which the system's resistance falls strictly below R, and
// the sections one rod and one strip need for the current I.
//
// Reads L, L1, D, D1, Q, Q1, I, R, K1, K2, Depth and QuietFlag; writes N, and
// NeedSectionV and NeedSectionH only when N is found. When 100 rods are not
// enough the system is uneconomical: N is left above 100, the sections keep
// their values, and `sink` gets a warning unless QuietFlag is above 0.5.
// A negative R can never be met and ends the same way.
//
// Floating-point errors throw (EInvalidOp, EZeroDivide, EOverflow) at the step
// where they happen; whatever was stored before stays stored.
void CalculateEarthing(CalcState &state, WarningSink &sink);
