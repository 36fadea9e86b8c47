#pragma once

// The reference's extended arithmetic: each operation checks its operands
// for the error events before it computes (see model/Extended.h for the
// events themselves).

#include <cstdint>

class WarningSink;

namespace reference {

struct Ext {
    long double v;
    constexpr Ext(long double value) : v(value) {}
};

Ext operator+(Ext a, Ext b);
Ext operator-(Ext a, Ext b);
Ext operator*(Ext a, Ext b);
Ext operator/(Ext a, Ext b);
bool operator>(Ext a, Ext b);
bool operator<(Ext a, Ext b);

float f32(Ext x);
double f64(Ext x);
Ext ln(double x, WarningSink &sink);
std::int64_t trunc64(Ext x);
std::int32_t trunc32(Ext x);

} // namespace reference
