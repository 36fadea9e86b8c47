#pragma once

// The extended formulas that QuickStep.h stands for, on the software type,
// as Sizing.cpp writes them: what the shortcut's results are held to
// (tests/model/quick_step_test.cpp, fuzz/quick_step_fuzz.cpp).

#include <cstdint>

#include "SoftExtended.h"

namespace quick_step_reference {

using X = SoftExtended;

inline X F(float v)
{
    return X::FromFloat(v);
}

inline float ScaledLog(double x, float scale)
{
    return (SoftLog(x) * F(scale)).ToFloat();
}

inline float RodFactor(float Av, double Gv)
{
    return (F(Av) - SoftLog(static_cast<double>(Av)) * X::FromDouble(Gv)).ToFloat();
}

inline float StripResistance(double x, float K2, float Q1, double twoPi, float L1)
{
    return ((SoftLog(x) * (F(K2) * F(Q1))) / (X::FromDouble(twoPi) * F(L1))).ToFloat();
}

inline float StripFactor(float Ah, double Gh, float N)
{
    return (F(Ah) - X::FromDouble(Gh) / SoftLog((F(1.0f) + F(N)).ToDouble())).ToFloat();
}

inline float SystemResistance(float Rv, float Rh, float EtaV, float EtaH, float N)
{
    return ((F(Rv) * F(Rh)) / ((F(Rv) * F(EtaH)) + ((F(Rh) * F(EtaV)) * F(N)))).ToFloat();
}

inline std::int32_t StepMultiplier(float N)
{
    const X kStepFraction(0x3FFA, 0xA3D70A3D70A3D70Au); // 0.04L
    return 2 * static_cast<std::int32_t>((kStepFraction * F(N)).TruncToInt64()) + 1;
}

inline float NextN(std::int32_t M, float Rsys, float R, float N)
{
    return (((X::FromInt64(M) * F(Rsys)) / F(R)) + (F(N) + F(1.0f))).ToFloat();
}

} // namespace quick_step_reference
