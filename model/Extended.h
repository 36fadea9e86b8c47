#pragma once

// The arithmetic of the calculation: 80-bit extended intermediates, explicit
// rounding to 32 or 64 bits, and the floating-point error events checked at
// each operation (flags in the FPU environment are not dependable under
// optimisation, an explicit check is).

#include <cfloat>
#include <cstdint>
#include <string>

#include "Errors.h"

static_assert(LDBL_MANT_DIG == 64, "the figures depend on the x87 80-bit extended format");

class WarningSink;

// An extended-precision intermediate value. Every operator checks for the
// error events and throws EInvalidOp, EZeroDivide or EOverflow; NaN and
// infinities otherwise follow IEEE rules, and underflow passes silently.
// Build an expression from Ext on the left so that every step is extended:
// Ext(K1) * Q, not K1 * Q.
struct Ext {
    long double v;
    constexpr Ext(long double value) : v(value) {}
};

Ext operator+(Ext a, Ext b);
Ext operator-(Ext a, Ext b);
Ext operator*(Ext a, Ext b);
Ext operator/(Ext a, Ext b);

// Comparisons raise EInvalidOp when either side is NaN.
bool operator>(Ext a, Ext b);
bool operator<(Ext a, Ext b);

// Rounding to nearest, ties to even, into a 32-bit or 64-bit place; a finite
// value too large for the place throws EOverflow.
float f32(Ext x);
double f64(Ext x);

// Natural logarithm of a 64-bit argument, delivered in extended precision.
// Zero: reports "log: SING error" through the sink and yields -inf.
// Negative: reports "log: DOMAIN error" and yields NaN. The caption of both
// reports is the executable's file name (ProgramName.h). The calculation
// goes on afterwards.
Ext ln(double x, WarningSink &sink);

// Whether a warning is one of ln's two reports, which a window shows in
// front of everything else.
bool IsLogarithmReport(const std::string &text, const std::string &caption);

// Truncation toward zero to a 64-bit integer; NaN or |x| >= 2^63 throws EInvalidOp.
std::int64_t trunc64(Ext x);
// The low 32 bits of trunc64, read as a signed integer: what a float converted
// to an int gives.
std::int32_t trunc32(Ext x);
