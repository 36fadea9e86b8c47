#pragma once

#include "CalcState.h"

// The parameter panel's default values, as ReadParameters stores them.
inline CalcState DefaultParameters()
{
    CalcState s{};
    s.L = 2.7f;
    s.L1 = 5;
    s.D = 0.07f;
    s.D1 = 0.07f;
    s.F = 0.8f;
    s.Q = 210;
    s.Q1 = 180;
    s.I = 40;
    s.R = 4;
    s.K1 = 1.7f;
    s.K2 = 1.4f;
    return s;
}
