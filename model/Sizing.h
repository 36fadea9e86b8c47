#pragma once

#include <vector>

#include "CalcState.h"
#include "Texts.h"
#include "WarningSink.h"

// Text and caption of the warning for a system that needs more than 100 rods.
inline constexpr const char *kUneconomicalText = texts::messages::uneconomical;
inline constexpr const char *kErrorCaption = texts::errorCaption;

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

// The working values of one sizing, as a student works them out by hand:
// filled by the overload below, for checking a sizing step by step.
struct SizingTrace {
    float d5 = 0, w5 = 0; // m, 5*D and 5*D1
    float A1 = 0, A2 = 0; // the two logarithmic terms of the rod resistance
    float Rv = 0, Rh = 0; // ohm, one rod and one strip
    struct Iteration {
        float N;        // number of rods tried (fractional while searching)
        float Av, EtaV; // rod utilisation factor and its base term
        float Ah, EtaH; // strip utilisation factor and its base term
        float Rsys;     // ohm, the whole system with N rods
        int M;          // step multiplier; 0 when the iteration ended the search
    };
    std::vector<Iteration> iterations;
};

void CalculateEarthing(CalcState &state, WarningSink &sink, SizingTrace *trace);

// A sizing computed ahead of its turn in a sweep, on a copy of the record:
// what CalculateEarthing would store, for the caller to store in its turn.
struct SizingAhead {
    enum Outcome {
        Found,             // store N and both sections
        Uneconomical,      // store N; the sections keep their values
        UneconomicalWarns, // store N, then warn (kUneconomicalText, kErrorCaption)
        InTurn,            // it reports or fails: call CalculateEarthing in its turn
    };
    Outcome outcome;
    float N = 0;
    float NeedSectionV = 0, NeedSectionH = 0; // cm^2, when Found
};

// How many sizings CalculateEarthingAhead takes at once.
inline constexpr int kSizingLanes = 4;

// Sizes `count` (1 to kSizingLanes) systems that differ from `state` only in
// the field `swept`, set to each of `values`, and writes what each would
// store into `out`. Nothing is reported and nothing thrown: a sizing that
// would report or fail comes back InTurn. Storing a result in `state` (with
// the swept value) leaves the record as CalculateEarthing on it would have,
// as long as nothing it reads has changed since.
void CalculateEarthingAhead(const CalcState &state, float CalcState::*swept, const float *values,
                            int count, SizingAhead *out);
