#pragma once

// The x87 80-bit extended format computed with integer arithmetic only, for
// processors and compilers whose long double is some other format. Results
// are bit for bit those of the x87 unit with its default control word
// (64-bit precision, round to nearest, ties to even, every exception masked):
// the same denormals, infinities and NaN, the same stores to float and double.
//
// This layer never throws: an invalid operation yields the default NaN, a
// division by zero an infinity, as the masked hardware does. The checks that
// turn those events into errors sit above it, shared with the hardware path.

#include <cstdint>

#include "BitCast.h"

// The operations of the software type, counted (and the logarithms'
// arguments kept) only in a benchmark's variant of the model built with
// EARTHING_COUNT_SOFT_OPERATIONS (bench/model_variant.cpp); elsewhere the
// counting is no code at all.
enum class SoftOperation {
    Add,
    Subtract,
    Multiply,
    Divide,
    Compare,
    FromFloat,
    FromDouble,
    ToFloat,
    ToDouble,
    Log,
    Kinds // how many there are
};
#if EARTHING_COUNT_SOFT_OPERATIONS
void CountSoftOperation(SoftOperation operation, double argument);
#else
inline void CountSoftOperation(SoftOperation, double) {}
#endif

struct SoftExtended {
    // The 64-bit significand with its explicit leading bit (clear only for
    // zero and denormals) and, above it in memory on x87, bit 15 the sign and
    // bits 0-14 the exponent biased by 16383 (0: zero or denormal, 0x7FFF:
    // infinity or NaN). The layout is the hardware's, so the bits compare.
    std::uint64_t Significand = 0;
    std::uint16_t SignExponent = 0;

    constexpr SoftExtended() = default;
    constexpr SoftExtended(std::uint16_t signExponent, std::uint64_t significand)
        : Significand(significand), SignExponent(signExponent)
    {
    }

    // Exact conversions; a signalling NaN comes out quiet, as a load makes it.
    // Inline for normal values, the common case.
    static SoftExtended FromFloat(float x)
    {
        CountSoftOperation(SoftOperation::FromFloat, x);
        const auto bits = BitCast<std::uint32_t>(x);
        const std::uint32_t field = (bits >> 23) & 0xFF;
        if (field - 1 >= 0xFE) [[unlikely]] { // zero, denormal, infinity or NaN
            if ((bits << 1) == 0)             // a zero, often a constant, kept inline
                return {static_cast<std::uint16_t>((bits >> 16) & 0x8000), 0};
            return FromFloatSpecial(x);
        }
        // The exponent's lowest bit lands on the leading one, which is set anyway.
        return {static_cast<std::uint16_t>(((bits >> 16) & 0x8000) | (field - 127 + kBias)),
                0x8000000000000000u | (static_cast<std::uint64_t>(bits) << 40)};
    }
    static SoftExtended FromDouble(double x)
    {
        CountSoftOperation(SoftOperation::FromDouble, x);
        const auto bits = BitCast<std::uint64_t>(x);
        const auto field = static_cast<std::uint32_t>((bits >> 52) & 0x7FF);
        if (field - 1 >= 0x7FE) [[unlikely]] {
            if ((bits << 1) == 0)
                return {static_cast<std::uint16_t>((bits >> 48) & 0x8000), 0};
            return FromDoubleSpecial(x);
        }
        return {static_cast<std::uint16_t>(((bits >> 48) & 0x8000) | (field - 1023 + kBias)),
                0x8000000000000000u | ((bits & 0xFFFFFFFFFFFFFu) << 11)};
    }
    static SoftExtended FromInt64(std::int64_t x);

    // Rounding to nearest, ties to even, once, from the exact 80-bit value,
    // into the float or double range including its denormals; too large a
    // value becomes an infinity.
    inline float ToFloat() const;
    inline double ToDouble() const;
    // Truncation toward zero. Meaningful only for |x| < 2^63 and not NaN.
    inline std::int64_t TruncToInt64() const;

    bool IsNaN() const { return Exponent() == kMaxExponent && (Significand << 1) != 0; }
    bool IsInf() const { return Exponent() == kMaxExponent && (Significand << 1) == 0; }
    bool IsFinite() const { return Exponent() != kMaxExponent; }
    bool IsZero() const { return Exponent() == 0 && Significand == 0; }
    bool SignBit() const { return (SignExponent & 0x8000) != 0; }

    static constexpr std::uint16_t kMaxExponent = 0x7FFF;
    static constexpr int kBias = 16383;

    static constexpr SoftExtended Infinity(bool negative)
    {
        return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | kMaxExponent),
                0x8000000000000000u};
    }
    // What an invalid operation gives: the negative quiet NaN the x87 calls
    // the real indefinite.
    static constexpr SoftExtended DefaultNaN() { return {0xFFFF, 0xC000000000000000u}; }
    // What std::numeric_limits<long double>::quiet_NaN() is on x87.
    static constexpr SoftExtended QuietNaN() { return {kMaxExponent, 0xC000000000000000u}; }

private:
    static SoftExtended FromFloatSpecial(float x);
    static SoftExtended FromDoubleSpecial(double x);
    int Exponent() const { return SignExponent & kMaxExponent; }
};

// The operators + - * / and unary -, rounded once as the x87 unit rounds, and
// the IEEE comparisons < > == (false whenever a NaN takes part; -0 equals
// +0), inline, with ToFloat and ToDouble.
#include "SoftExtendedInline.h"

// The natural logarithm of a double, computed with an error below 2^-108 of
// its value and rounded once to the extended format: the correctly rounded
// logarithm but for an argument whose logarithm lay closer than that to a
// rounding boundary. ln(±0) is -inf, a negative argument gives the default
// NaN, ln(+inf) is +inf and a NaN comes back quiet.
SoftExtended SoftLog(double x);

// ln x in double arithmetic, within 2^-52 (1 + |ln x|) of ln x, for any
// positive normal double: for shortcuts that need the logarithm only to
// well within a float's precision (QuickStep.h). False, and nothing
// computed, for any other x.
bool SoftLogDouble(double x, double &log);
