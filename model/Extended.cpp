/*
 * Decides what a non-finite result of extended arithmetic means: an error to throw, or an infinity
 * or NaN to pass on. Each operation gets the operands again, rules out the invalid pairs first,
 * then recomputes the result and lets checkOverflow judge it. The logarithm differs in that it
 * warns through the sink and returns a value, so its caller continues. IsLogarithmReport later
 * recognises those warnings by the same text constants and caption.
 */
#include "Extended.h"

#include <cmath>
#include <limits>

#include "ProgramName.h"
#include "WarningSink.h"

namespace {

using extrep::IsFinite;
using extrep::IsInf;
using extrep::IsNan;
using extrep::IsZero;
using extrep::SignBit;

constexpr const char *kSingText = "log: SING error";
constexpr const char *kDomainText = "log: DOMAIN error";

// A finite operation whose exact result lies beyond the extended range.
Ext checkOverflow(ExtRep result, ExtRep a, ExtRep b)
{
    // An infinity that came in with an operand is a legitimate result, so both operands must be
    // finite for this to count as overflow.
    if (IsInf(result) && IsFinite(a) && IsFinite(b))
        throw EOverflow();
    return result;
}

} // namespace

namespace extended_detail {

#if !EARTHING_SOFT_EXTENDED
bool truncateWithFisttp = [] {
#if EARTHING_X87_INLINE
    __builtin_cpu_init();
    return __builtin_cpu_supports("sse3") != 0;
#else
    return false;
#endif
}();
#endif

Ext Add(Ext a, Ext b)
{
    if (IsInf(a.v) && IsInf(b.v) && SignBit(a.v) != SignBit(b.v))
        throw EInvalidOp();
    return checkOverflow(a.v + b.v, a.v, b.v);
}

Ext Subtract(Ext a, Ext b)
{
    if (IsInf(a.v) && IsInf(b.v) && SignBit(a.v) == SignBit(b.v))
        throw EInvalidOp();
    return checkOverflow(a.v - b.v, a.v, b.v);
}

Ext Multiply(Ext a, Ext b)
{
    if ((IsInf(a.v) && IsZero(b.v)) || (IsZero(a.v) && IsInf(b.v)))
        throw EInvalidOp();
    return checkOverflow(a.v * b.v, a.v, b.v);
}

Ext Divide(Ext a, Ext b)
{
    // NaN / 0 skips this block and stays NaN. Zero is tested before finite because zero is finite
    // too, and 0/0 must throw EInvalidOp, not EZeroDivide.
    if (!IsNan(a.v) && IsZero(b.v)) {
        if (IsZero(a.v))
            throw EInvalidOp();
        if (IsFinite(a.v))
            throw EZeroDivide();
        // inf / 0 is inf, as IEEE says.
    }
    if (IsInf(a.v) && IsInf(b.v))
        throw EInvalidOp();
    return checkOverflow(a.v / b.v, a.v, b.v);
}

float F32(Ext x)
{
    const float r = extrep::ToFloat(x.v);
    // For example, 1e39 is finite in x but infinite as a float, so it throws; an x already
    // infinite is returned as it is.
    if (std::isinf(r) && IsFinite(x.v))
        throw EOverflow();
    return r;
}

double F64(Ext x)
{
    const double r = extrep::ToDouble(x.v);
    if (std::isinf(r) && IsFinite(x.v))
        throw EOverflow();
    return r;
}

Ext Ln(double x, WarningSink &sink)
{
    // Checked before the logarithm: it would raise FPU flags for these and we report instead.
    if (x == 0) {
        sink.Warn(Message::Verbatim(kSingText), Message::Verbatim(ExecutableFileName()));
        return extrep::Infinity(true);
    }
    if (x < 0) {
        sink.Warn(Message::Verbatim(kDomainText), Message::Verbatim(ExecutableFileName()));
        return extrep::QuietNaN();
    }
    // NaN fails both comparisons above, so it arrives here without a warning.
    return extrep::Log(x); // NaN
}

void ThrowInvalidOp()
{
    throw EInvalidOp();
}

} // namespace extended_detail

void Unchecked::GiveUpNow()
{
    throw GiveUp();
}

bool IsLogarithmReport(const Message &text, const Message &caption)
{
    return text.IsVerbatim() && caption.IsVerbatim() &&
           (text.Format() == kSingText || text.Format() == kDomainText) &&
           caption.Format() == ExecutableFileName();
}
