/*
 * Does extended-precision arithmetic on Ext values, throwing where plain long double would quietly
 * make a NaN or an infinity. The arithmetic operators first refuse their invalid operand pairs,
 * then hand the result and both operands to checkOverflow, so a NaN or infinity already present
 * can travel on. Comparisons and truncation refuse NaN. A logarithm of zero or less does not
 * throw: it warns through the sink and returns minus infinity or NaN.
 */
#include "ReferenceExtended.h"

#include <cmath>
#include <limits>

#include "Errors.h"
#include "ProgramName.h"
#include "WarningSink.h"

namespace reference {

namespace {

bool isNan(long double x)
{
    return std::isnan(x);
}
bool isInf(long double x)
{
    return std::isinf(x);
}
bool isFinite(long double x)
{
    return std::isfinite(x);
}

// A finite operation whose exact result lies beyond the extended range.
long double checkOverflow(long double result, long double a, long double b)
{
    // With an infinite operand the infinity is exact, so inf + 1 passes as inf.
    if (isInf(result) && isFinite(a) && isFinite(b))
        throw EOverflow();
    return result;
}

} // namespace

Ext operator+(Ext a, Ext b)
{
    if (isInf(a.v) && isInf(b.v) && std::signbit(a.v) != std::signbit(b.v))
        throw EInvalidOp();
    return checkOverflow(a.v + b.v, a.v, b.v);
}

Ext operator-(Ext a, Ext b)
{
    if (isInf(a.v) && isInf(b.v) && std::signbit(a.v) == std::signbit(b.v))
        throw EInvalidOp();
    return checkOverflow(a.v - b.v, a.v, b.v);
}

Ext operator*(Ext a, Ext b)
{
    if ((isInf(a.v) && b.v == 0) || (a.v == 0 && isInf(b.v)))
        throw EInvalidOp();
    return checkOverflow(a.v * b.v, a.v, b.v);
}

Ext operator/(Ext a, Ext b)
{
    // A NaN dividend skips this block and gives NaN; 0 / 0 is invalid, 5 / 0 a zero divide.
    if (!isNan(a.v) && b.v == 0) {
        if (a.v == 0)
            throw EInvalidOp();
        if (isFinite(a.v))
            throw EZeroDivide();
        // inf / 0 is inf, as IEEE says.
    }
    if (isInf(a.v) && isInf(b.v))
        throw EInvalidOp();
    return checkOverflow(a.v / b.v, a.v, b.v);
}

bool operator>(Ext a, Ext b)
{
    if (isNan(a.v) || isNan(b.v))
        throw EInvalidOp();
    return a.v > b.v;
}

bool operator<(Ext a, Ext b)
{
    if (isNan(a.v) || isNan(b.v))
        throw EInvalidOp();
    return a.v < b.v;
}

float f32(Ext x)
{
    const float r = static_cast<float>(x.v);
    // 1e39 throws here, while an infinite x stays infinite.
    if (isInf(r) && isFinite(x.v))
        throw EOverflow();
    return r;
}

double f64(Ext x)
{
    const double r = static_cast<double>(x.v);
    if (isInf(r) && isFinite(x.v))
        throw EOverflow();
    return r;
}

Ext ln(double x, WarningSink &sink)
{
    // Checked before logl: it would raise FPU flags for these and we report instead.
    if (x == 0) {
        sink.Warn(Message::Verbatim("log: SING error"), Message::Verbatim(ExecutableFileName()));
        return -std::numeric_limits<long double>::infinity();
    }
    if (x < 0) {
        sink.Warn(Message::Verbatim("log: DOMAIN error"), Message::Verbatim(ExecutableFileName()));
        return std::numeric_limits<long double>::quiet_NaN();
    }
    return std::log(static_cast<long double>(x));
}

std::int64_t trunc64(Ext x)
{
    constexpr long double kTwo63 = 9223372036854775808.0L;
    // The strict bound refuses -2^63 too; whatever passes fits the cast below.
    if (isNan(x.v) || !(std::fabs(x.v) < kTwo63))
        throw EInvalidOp();
    return static_cast<std::int64_t>(x.v);
}

// Keeps the low 32 bits of trunc64's result, so 4294967301 gives 5 and not an error.
std::int32_t trunc32(Ext x)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(trunc64(x)));
}

} // namespace reference
