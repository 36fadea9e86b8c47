#pragma once

// Extended values to and from long double, so that tests can write them as
// long double literals whichever representation Ext has. Exact wherever long
// double holds every value of the x87 format (x87 itself, and the 128-bit
// format of ARM64 Linux), for normal values, zeros, infinities and NaN.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include "Extended.h"

#if EARTHING_SOFT_EXTENDED

static_assert(LDBL_MANT_DIG >= 64 && LDBL_MAX_EXP >= 16384,
              "these tests need a long double that holds the x87 format");

inline Ext ToExt(long double x)
{
    const std::uint16_t sign = std::signbit(x) ? 0x8000 : 0;
    if (std::isnan(x))
        return SoftExtended(sign | 0x7FFF, 0xC000000000000000u);
    if (std::isinf(x))
        return SoftExtended::Infinity(sign != 0);
    if (x == 0)
        return SoftExtended(sign, 0);
    // x = m 2^e with 0.5 <= m < 1: the significand is m 2^64, rounded to
    // nearest, ties to even, where long double has more bits.
    int e = 0;
    const long double scaled = std::ldexp(std::frexp(std::fabs(x), &e), 64);
    auto significand = static_cast<std::uint64_t>(scaled);
    const long double rest = scaled - static_cast<long double>(significand);
    if (rest > 0.5L || (rest == 0.5L && (significand & 1))) {
        if (++significand == 0) {
            significand = 0x8000000000000000u;
            ++e;
        }
    }
    return SoftExtended(static_cast<std::uint16_t>(sign | (e - 1 + SoftExtended::kBias)),
                        significand);
}

inline long double ValueOf(Ext x)
{
    const SoftExtended v = x.v;
    long double magnitude = 0;
    if (v.IsNaN())
        magnitude = std::numeric_limits<long double>::quiet_NaN();
    else if (v.IsInf())
        magnitude = std::numeric_limits<long double>::infinity();
    else {
        const int exponent = v.SignExponent & 0x7FFF;
        magnitude = std::ldexp(static_cast<long double>(v.Significand),
                               (exponent == 0 ? 1 : exponent) - SoftExtended::kBias - 63);
    }
    return v.SignBit() ? -magnitude : magnitude;
}

#else

inline Ext ToExt(long double x)
{
    return x;
}

inline long double ValueOf(Ext x)
{
    return x.v;
}

#endif
