#pragma once

// The arithmetic of the calculation: 80-bit extended intermediates, explicit
// rounding to 32 or 64 bits, and the floating-point error events checked at
// each operation (flags in the FPU environment are not dependable under
// optimisation, an explicit check is).
//
// The operations are inline and cheap on their common path. Every error
// event of an operation (an invalid operation, a division by zero, an
// overflow) gives a result that is not finite, so an operation whose result
// is finite is done; only a non-finite result goes on to the full checks,
// out of line in Extended.cpp, which find which event it was, or that there
// was none (NaN and infinities passed on by IEEE rules).

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "Errors.h"

class Message;
class WarningSink;

// The representation of an extended value, and the primitives the operations
// below are written over: the arithmetic and comparison operators of the
// type, and these functions. Where long double is the x87 format the
// hardware computes it (the fast path); elsewhere, or with
// EARTHING_SOFT_EXTENDED, SoftExtended computes the same bits in software.
#if EARTHING_SOFT_EXTENDED
#include "SoftExtended.h"

using ExtRep = SoftExtended;

namespace extrep {

inline bool IsFinite(ExtRep x)
{
    return x.IsFinite();
}
inline bool IsNan(ExtRep x)
{
    return x.IsNaN();
}
inline bool IsInf(ExtRep x)
{
    return x.IsInf();
}
inline bool IsZero(ExtRep x)
{
    return x.IsZero();
}
inline bool SignBit(ExtRep x)
{
    return x.SignBit();
}
inline ExtRep Infinity(bool negative)
{
    return SoftExtended::Infinity(negative);
}
inline ExtRep QuietNaN()
{
    return SoftExtended::QuietNaN();
}
inline bool Unordered(ExtRep a, ExtRep b)
{
    return a.IsNaN() || b.IsNaN();
}
inline float ToFloat(ExtRep x)
{
    return x.ToFloat();
}
inline double ToDouble(ExtRep x)
{
    return x.ToDouble();
}
// |x| < 2^63 and not NaN: an exponent below 63, or 63 with the leading bit
// clear (an unnormal, which is below 2^63 too).
inline bool FitsInt64(ExtRep x)
{
    const int field = x.SignExponent & SoftExtended::kMaxExponent;
    return field < SoftExtended::kBias + 63 ||
           (field == SoftExtended::kBias + 63 && !(x.Significand >> 63));
}
inline std::int64_t TruncToInt64(ExtRep x)
{
    return x.TruncToInt64();
}
// Correctly rounded, where the hardware's logl may be one ulp off.
inline ExtRep Log(double x)
{
    return SoftLog(x);
}

} // namespace extrep

#else

static_assert(LDBL_MANT_DIG == 64, "the figures depend on the x87 80-bit extended format; "
                                   "build with -DEARTHING_SOFT_EXTENDED=ON");

using ExtRep = long double;

// The x87 instructions written inline: the logarithm and, where the
// processor has it, the truncation. EARTHING_LIBM_LOG keeps the C library's
// logl (a benchmark records its arguments that way).
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__)) && !EARTHING_LIBM_LOG
#define EARTHING_X87_INLINE 1
#else
#define EARTHING_X87_INLINE 0
#endif

namespace extended_detail {
// Whether truncations use fisttp: true where the processor has SSE3, found
// once at start-up. Tests set it either way; both give the same bits.
extern bool truncateWithFisttp;
} // namespace extended_detail

namespace extrep {

inline bool IsFinite(ExtRep x)
{
    return std::isfinite(x);
}
inline bool IsNan(ExtRep x)
{
    return std::isnan(x);
}
inline bool IsInf(ExtRep x)
{
    return std::isinf(x);
}
inline bool IsZero(ExtRep x)
{
    return x == 0;
}
inline bool SignBit(ExtRep x)
{
    return std::signbit(x);
}
inline ExtRep Infinity(bool negative)
{
    return negative ? -HUGE_VALL : HUGE_VALL;
}
// The quiet NaN of std::numeric_limits.
inline ExtRep QuietNaN()
{
    return std::numeric_limits<ExtRep>::quiet_NaN();
}
// True when either side is NaN.
inline bool Unordered(ExtRep a, ExtRep b)
{
    return std::isunordered(a, b);
}
// Rounded to nearest, ties to even; beyond the range an infinity.
inline float ToFloat(ExtRep x)
{
    return static_cast<float>(x);
}
inline double ToDouble(ExtRep x)
{
    return static_cast<double>(x);
}
// True when x truncates to a 64-bit integer: not NaN and |x| < 2^63.
inline bool FitsInt64(ExtRep x)
{
    constexpr ExtRep kTwo63 = 9223372036854775808.0L;
    return std::fabs(x) < kTwo63;
}
// Truncated toward zero; x must fit. SSE3's fisttp truncates whatever the
// rounding mode is; without it the conversion switches the x87 control word
// to truncation and back, which costs several times more.
inline std::int64_t TruncToInt64(ExtRep x)
{
#if EARTHING_X87_INLINE
    if (extended_detail::truncateWithFisttp) [[likely]] {
        std::int64_t r;
        asm("fisttpll %0" : "=m"(r) : "t"(x) : "st");
        return r;
    }
#endif
    return static_cast<std::int64_t>(x);
}
// The natural logarithm of a 64-bit argument, without any report: -inf for
// zero, NaN for a negative argument, +inf for +inf.
//
// On x86 these are the instructions of glibc's logl, inline, so the bits are
// that logl's wherever the program runs: ln 2 * log2(x), or for x within 0.29
// (the double) of 1 ln 2 * log2(1 + (x - 1)), which keeps the bits of x - 1
// there. Zero and negative arguments go to the C library, as before.
inline ExtRep Log(double x)
{
#if EARTHING_X87_INLINE
    if (x > 0) [[likely]] {
        constexpr ExtRep kLn2 = 0.6931471805599453094172321214581766L; // what fldln2 loads
        constexpr double kNearOne = 0.29;
        const ExtRep y = x;
        ExtRep r;
        // Decided in double: x - 1 is exact there for x from 0.5 to 2, and
        // farther from 1 both sides lie far beyond 0.29.
        if (std::fabs(x - 1) <= kNearOne)
            asm("fyl2xp1" : "=t"(r) : "0"(y - 1), "u"(kLn2) : "st(1)");
        else
            asm("fyl2x" : "=t"(r) : "0"(y), "u"(kLn2) : "st(1)");
        return r;
    }
#endif
    return std::log(static_cast<ExtRep>(x));
}

} // namespace extrep

#endif

// An extended-precision intermediate value. Every operator checks for the
// error events and throws EInvalidOp, EZeroDivide or EOverflow; NaN and
// infinities otherwise follow IEEE rules, and underflow passes silently.
// Build an expression from Ext on the left so that every step is extended:
// Ext(K1) * Q, not K1 * Q.
struct Ext {
    ExtRep v;
    constexpr Ext(ExtRep value) : v(value) {}
#if EARTHING_SOFT_EXTENDED
    // Exact, as the hardware's loads are. There is no conversion from long
    // double: its format differs from one processor to another.
    Ext(float x) : v(SoftExtended::FromFloat(x)) {}
    Ext(double x) : v(SoftExtended::FromDouble(x)) {}
    Ext(int x) : v(SoftExtended::FromInt64(x)) {}
#endif
};

// An extended constant: the decimal as the compiler rounds it to the x87
// format and, for the software type, the same value's bits (sign and
// exponent, significand). Where long double is the x87 format the two are
// checked to agree when the constant is compiled.
consteval ExtRep ExtConstant(long double value, std::uint16_t signExponent,
                             std::uint64_t significand)
{
#if EARTHING_SOFT_EXTENDED
#if LDBL_MANT_DIG == 64
    long double bits = static_cast<long double>(significand);
    for (int e = (signExponent & 0x7FFF) - 16383 - 63; e < 0; ++e)
        bits /= 2;
    for (int e = (signExponent & 0x7FFF) - 16383 - 63; e > 0; --e)
        bits *= 2;
    if ((signExponent & 0x8000 ? -bits : bits) != value)
        throw "the bits of an extended constant are not its value";
#else
    (void)value;
#endif
    return SoftExtended(signExponent, significand);
#else
    (void)signExponent;
    (void)significand;
    return value;
#endif
}

// The full checks behind the inline operations, for a result that is not finite.
namespace extended_detail {
[[gnu::cold]] Ext Add(Ext a, Ext b);
[[gnu::cold]] Ext Subtract(Ext a, Ext b);
[[gnu::cold]] Ext Multiply(Ext a, Ext b);
[[gnu::cold]] Ext Divide(Ext a, Ext b);
[[gnu::cold]] float F32(Ext x);
[[gnu::cold]] double F64(Ext x);
[[gnu::cold]] Ext Ln(double x, WarningSink &sink);
[[noreturn, gnu::cold]] void ThrowInvalidOp();
} // namespace extended_detail

inline Ext operator+(Ext a, Ext b)
{
    const ExtRep r = a.v + b.v;
    if (extrep::IsFinite(r)) [[likely]]
        return r;
    return extended_detail::Add(a, b);
}

inline Ext operator-(Ext a, Ext b)
{
    const ExtRep r = a.v - b.v;
    if (extrep::IsFinite(r)) [[likely]]
        return r;
    return extended_detail::Subtract(a, b);
}

inline Ext operator*(Ext a, Ext b)
{
    const ExtRep r = a.v * b.v;
    if (extrep::IsFinite(r)) [[likely]]
        return r;
    return extended_detail::Multiply(a, b);
}

inline Ext operator/(Ext a, Ext b)
{
    const ExtRep r = a.v / b.v;
    if (extrep::IsFinite(r)) [[likely]]
        return r;
    return extended_detail::Divide(a, b);
}

// Comparisons raise EInvalidOp when either side is NaN.
inline bool operator>(Ext a, Ext b)
{
    if (extrep::Unordered(a.v, b.v)) [[unlikely]]
        extended_detail::ThrowInvalidOp();
    return a.v > b.v;
}

inline bool operator<(Ext a, Ext b)
{
    if (extrep::Unordered(a.v, b.v)) [[unlikely]]
        extended_detail::ThrowInvalidOp();
    return a.v < b.v;
}

// Rounding to nearest, ties to even, into a 32-bit or 64-bit place; a finite
// value too large for the place throws EOverflow.
inline float f32(Ext x)
{
    const float r = extrep::ToFloat(x.v);
    if (std::isfinite(r)) [[likely]]
        return r;
    return extended_detail::F32(x);
}

inline double f64(Ext x)
{
    const double r = extrep::ToDouble(x.v);
    if (std::isfinite(r)) [[likely]]
        return r;
    return extended_detail::F64(x);
}

// Natural logarithm of a 64-bit argument, delivered in extended precision.
// Zero: reports "log: SING error" through the sink and yields -inf.
// Negative: reports "log: DOMAIN error" and yields NaN. The caption of both
// reports is the executable's file name (ProgramName.h). The calculation
// goes on afterwards.
inline Ext ln(double x, WarningSink &sink)
{
    if (x > 0) [[likely]]
        return extrep::Log(x);
    return extended_detail::Ln(x, sink);
}

// Whether a warning is one of ln's two reports, which a window shows in
// front of everything else.
bool IsLogarithmReport(const Message &text, const Message &caption);

// Truncation toward zero to a 64-bit integer; NaN or |x| >= 2^63 throws EInvalidOp.
inline std::int64_t trunc64(Ext x)
{
    if (!extrep::FitsInt64(x.v)) [[unlikely]]
        extended_detail::ThrowInvalidOp();
    return extrep::TruncToInt64(x.v);
}

// The low 32 bits of trunc64, read as a signed integer: what a float converted
// to an int gives.
inline std::int32_t trunc32(Ext x)
{
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(trunc64(x)));
}

// The same arithmetic without the check of every operation, for work that
// can be given up and done again with Ext (a sizing computed ahead of its
// turn): its values are Ext's, bit for bit, wherever Ext throws nothing.
//
// Where Ext would throw, the operation's result is not finite, and every
// later operation keeps it so (an infinity times zero, or less itself, is
// a NaN) but one: a finite value divided by an infinity is zero. The
// formulas it is used for divide only by inputs, logarithms of checked
// doubles, and sums and products of a few floats, which cannot overflow
// the extended range; no error's result reaches a divisor there. So only
// the results rounded to float or double need a check: where one is not
// finite, Unchecked throws GiveUp, whether Ext would have thrown or not (an
// infinity among the inputs gives up too, and Ext then does that work).
// Truncations check as Ext's do.
struct Unchecked {
    struct GiveUp {};

    ExtRep v;
    constexpr Unchecked(ExtRep value) : v(value) {}
    constexpr Unchecked(Ext x) : v(x.v) {}
#if EARTHING_SOFT_EXTENDED
    Unchecked(float x) : v(SoftExtended::FromFloat(x)) {}
    Unchecked(double x) : v(SoftExtended::FromDouble(x)) {}
    Unchecked(int x) : v(SoftExtended::FromInt64(x)) {}
#endif

    friend Unchecked operator+(Unchecked a, Unchecked b)
    {
        return a.v + b.v;
    }
    friend Unchecked operator-(Unchecked a, Unchecked b)
    {
        return a.v - b.v;
    }
    friend Unchecked operator*(Unchecked a, Unchecked b)
    {
        return a.v * b.v;
    }
    friend Unchecked operator/(Unchecked a, Unchecked b)
    {
        return a.v / b.v;
    }
    friend float f32(Unchecked x)
    {
        const float r = extrep::ToFloat(x.v);
        if (!std::isfinite(r)) [[unlikely]]
            GiveUpNow();
        return r;
    }
    friend double f64(Unchecked x)
    {
        const double r = extrep::ToDouble(x.v);
        if (!std::isfinite(r)) [[unlikely]]
            GiveUpNow();
        return r;
    }
    friend std::int32_t trunc32(Unchecked x)
    {
        return trunc32(Ext(x.v));
    }

    [[noreturn, gnu::cold]] static void GiveUpNow();
};
