#pragma once

// The common paths of the software extended type's operations, inline so
// that a calculation need not call a function for each: two normal operands
// go straight to the sum, product or quotient and its one rounding, a normal
// value to its float or double. Anything else (a zero, a denormal, an
// infinity, a NaN, a result that may leave the normal range) goes on out of
// line, in SoftExtended.cpp. Included by SoftExtended.h; nothing here is
// meant to be called from elsewhere.

#include <bit>
#include <cstdint>
#include <utility>

namespace soft_extended_detail {

// ---- 128-bit unsigned integers, in 64-bit words --------------------------------
// Written out word by word: not every compiler has a 128-bit integer type.
// Where one has, and the processor multiplies 64 by 64 bits into 128 (one
// instruction on 64-bit processors), the product uses it. WebAssembly has
// neither a 128-bit product nor a 128-bit division: the compiler's 128-bit
// type calls a routine for each, and the products of 32-bit halves and the
// long division in 32-bit digits, each step a WebAssembly instruction, cost
// a fraction of that.

struct U128 {
    std::uint64_t hi = 0, lo = 0;
};

#if defined(__SIZEOF_INT128__) && !defined(__EMSCRIPTEN__)
#define EARTHING_SOFT_INT128 1
#else
#define EARTHING_SOFT_INT128 0
#endif

// a * b from the four products of their 32-bit halves.
inline U128 Mul64Words(std::uint64_t a, std::uint64_t b)
{
    const std::uint64_t a0 = a & 0xFFFFFFFFu, a1 = a >> 32;
    const std::uint64_t b0 = b & 0xFFFFFFFFu, b1 = b >> 32;
    const std::uint64_t p00 = a0 * b0, p01 = a0 * b1, p10 = a1 * b0, p11 = a1 * b1;
    const std::uint64_t middle = (p00 >> 32) + (p01 & 0xFFFFFFFFu) + (p10 & 0xFFFFFFFFu);
    return {p11 + (p01 >> 32) + (p10 >> 32) + (middle >> 32), (middle << 32) | (p00 & 0xFFFFFFFFu)};
}

inline U128 Mul64(std::uint64_t a, std::uint64_t b)
{
#if EARTHING_SOFT_INT128
    const unsigned __int128 product = static_cast<unsigned __int128>(a) * b;
    return {static_cast<std::uint64_t>(product >> 64), static_cast<std::uint64_t>(product)};
#else
    return Mul64Words(a, b);
#endif
}

inline U128 Add(U128 a, U128 b)
{
    const std::uint64_t lo = a.lo + b.lo;
    return {a.hi + b.hi + (lo < a.lo ? 1 : 0), lo};
}

inline U128 Sub(U128 a, U128 b)
{
    return {a.hi - b.hi - (a.lo < b.lo ? 1 : 0), a.lo - b.lo};
}

inline bool Less(U128 a, U128 b)
{
    return a.hi < b.hi || (a.hi == b.hi && a.lo < b.lo);
}

// (u1:u0) / v for u1 < v: the 64-bit quotient and the remainder. Long division
// in 32-bit digits (Knuth's algorithm D as Hacker's Delight gives it).
inline std::uint64_t Div128By64Words(std::uint64_t u1, std::uint64_t u0, std::uint64_t v,
                                     std::uint64_t &rem)
{
    constexpr std::uint64_t b = 1ull << 32;
    const int s = std::countl_zero(v);
    v <<= s;
    const std::uint64_t vn1 = v >> 32, vn0 = v & 0xFFFFFFFFu;
    const std::uint64_t un32 = (u1 << s) | (s == 0 ? 0 : u0 >> (64 - s));
    const std::uint64_t un10 = u0 << s;
    const std::uint64_t un1 = un10 >> 32, un0 = un10 & 0xFFFFFFFFu;

    std::uint64_t q1 = un32 / vn1;
    std::uint64_t rhat = un32 - q1 * vn1;
    while (q1 >= b || q1 * vn0 > b * rhat + un1) {
        --q1;
        rhat += vn1;
        if (rhat >= b)
            break;
    }
    const std::uint64_t un21 = un32 * b + un1 - q1 * v;
    std::uint64_t q0 = un21 / vn1;
    rhat = un21 - q0 * vn1;
    while (q0 >= b || q0 * vn0 > b * rhat + un0) {
        --q0;
        rhat += vn1;
        if (rhat >= b)
            break;
    }
    rem = (un21 * b + un0 - q0 * v) >> s;
    return q1 * b + q0;
}

inline std::uint64_t Div128By64(std::uint64_t u1, std::uint64_t u0, std::uint64_t v,
                                std::uint64_t &rem)
{
#if defined(__GNUC__) && defined(__x86_64__)
    // One instruction: the quotient fits in 64 bits since u1 < v. The
    // compiler's 128-bit division would call a routine for any divisor.
    std::uint64_t quotient;
    asm("divq %[v]" : "=a"(quotient), "=d"(rem) : [v] "r"(v), "a"(u0), "d"(u1) : "cc");
    return quotient;
#elif EARTHING_SOFT_INT128
    const auto q =
        static_cast<std::uint64_t>(((static_cast<unsigned __int128>(u1) << 64) | u0) / v);
    rem = u0 - q * v; // below v, so its low 64 bits are all of it
    return q;
#else
    return Div128By64Words(u1, u0, v, rem);
#endif
}

// ---- Unpacked values and the one rounding ------------------------------------

constexpr std::uint64_t kTopBit = 0x8000000000000000u;
constexpr int kMinExponent = 1 - SoftExtended::kBias; // of a normal value

// A finite nonzero value: Significand * 2^(Exponent - 63), the significand
// normalised (top bit set) even for denormals, whose exponent then lies below
// kMinExponent.
struct Unpacked {
    bool negative;
    int exponent;
    std::uint64_t significand;
};

// Unpack for the common case, both operands normal: exponent field 1 to
// 0x7FFE and the leading bit set.
inline bool BothNormal(SoftExtended a, SoftExtended b)
{
    const auto field = [](SoftExtended x) { return (x.SignExponent & 0x7FFFu) - 1; };
    return field(a) < 0x7FFEu && field(b) < 0x7FFEu && ((a.Significand & b.Significand) >> 63);
}

inline Unpacked UnpackNormal(SoftExtended x)
{
    return {x.SignBit(), (x.SignExponent & SoftExtended::kMaxExponent) - SoftExtended::kBias,
            x.Significand};
}

// RoundPack for a result that may be denormal or overflow.
SoftExtended RoundPackEdge(bool negative, int exponent, U128 m, bool sticky);

// Rounds (m.hi:m.lo) * 2^(exponent - 127), top bit of m.hi set, with sticky
// standing for nonzero bits below m.lo, to the extended format: to nearest,
// ties to even, with gradual underflow and overflow to infinity.
inline SoftExtended RoundPack(bool negative, int exponent, U128 m, bool sticky)
{
    // A normal result below the largest binade, the common case: rounding up
    // can at most carry into the exponent.
    int biased = exponent + SoftExtended::kBias;
    if (static_cast<unsigned>(biased - 1) >= SoftExtended::kMaxExponent - 2u) [[unlikely]]
        return RoundPackEdge(negative, exponent, m, sticky);
    // Without branches on the bits, which come as they please: the rest
    // (m.lo, the sticky bit folded into its lowest) rounds up where it is
    // above half, or half with m.hi odd, which is where it carries out of
    // 64 bits when half less one, and one more for an odd m.hi, is added.
    const std::uint64_t rest = m.lo | (sticky ? 1 : 0);
    const std::uint64_t up = rest + (0x7FFFFFFFFFFFFFFFu + (m.hi & 1)) < rest ? 1 : 0;
    std::uint64_t significand = m.hi + up;
    if (significand == 0) [[unlikely]] {
        significand = kTopBit;
        ++biased;
    }
    return {static_cast<std::uint16_t>((negative ? 0x8000 : 0) | biased), significand};
}

// Sum of two finite nonzero values.
[[gnu::always_inline]] inline SoftExtended AddUnpacked(Unpacked x, Unpacked y)
{
    if (x.exponent < y.exponent || (x.exponent == y.exponent && x.significand < y.significand))
        std::swap(x, y);
    // |x| >= |y|; y aligned to x's exponent in 128 bits, the rest as sticky.
    const U128 big{x.significand, 0};
    const int d = x.exponent - y.exponent;
    U128 small;
    bool sticky = false;
    if (d == 0)
        small = {y.significand, 0};
    else if (d < 64)
        small = {y.significand >> d, y.significand << (64 - d)};
    else if (d < 128)
        small = {0, y.significand >> (d - 64)},
        sticky = d > 64 && (y.significand << (128 - d)) != 0;
    else
        small = {}, sticky = true;

    int exponent = x.exponent; // of (hi:lo) * 2^(exponent - 127)
    if (x.negative == y.negative) {
        U128 sum = Add(big, small);
        if (Less(sum, big)) { // carry out: one more bit
            sticky = sticky || (sum.lo & 1);
            sum = {(sum.hi >> 1) | kTopBit, (sum.lo >> 1) | (sum.hi << 63)};
            ++exponent;
        }
        return RoundPack(x.negative, exponent, sum, sticky);
    }
    // The bits of y below the 128 lie strictly between the truncation and
    // one unit more: borrow that unit and keep the sticky bit.
    U128 diff = Sub(big, small);
    if (sticky)
        diff = Sub(diff, {0, 1});
    if (diff.hi == 0 && diff.lo == 0)
        return SoftExtended(); // +0, as the x87 gives x - x
    int shift = diff.hi != 0 ? std::countl_zero(diff.hi) : 64 + std::countl_zero(diff.lo);
    if (shift >= 64) {
        diff = {diff.lo << (shift - 64), 0};
    } else if (shift > 0) {
        diff = {(diff.hi << shift) | (diff.lo >> (64 - shift)), diff.lo << shift};
    }
    return RoundPack(x.negative, exponent - shift, diff, sticky);
}

// Product of two finite nonzero values.
[[gnu::always_inline]] inline SoftExtended MultiplyUnpacked(Unpacked x, Unpacked y)
{
    const bool negative = x.negative != y.negative;
    U128 product = Mul64(x.significand, y.significand); // at least 2^126
    // Normalised without a branch on the bits.
    const int below = static_cast<int>(~product.hi >> 63);
    product = {(product.hi << below) | (product.lo >> (63 - below) >> 1), product.lo << below};
    return RoundPack(negative, x.exponent + y.exponent + 1 - below, product, false);
}

// Quotient of two finite nonzero values.
[[gnu::always_inline]] inline SoftExtended DivideUnpacked(Unpacked x, Unpacked y)
{
    const bool negative = x.negative != y.negative;

    // 64 quotient bits, the first one set; the remainder against half the
    // divisor gives the next bit and whether any after it is set, which is
    // all the rounding reads of the rest, wherever it falls.
    // The dividend is halved, without a branch, where it is not below the divisor.
    const int above = x.significand >= y.significand ? 1 : 0;
    const std::uint64_t high = x.significand >> above;
    const std::uint64_t low = x.significand << (63 - above) << 1;
    const int exponent = x.exponent - y.exponent - 1 + above;
    std::uint64_t remainder;
    const std::uint64_t q1 = Div128By64(high, low, y.significand, remainder);
    const std::uint64_t other = y.significand - remainder; // remainder < divisor
    const bool half = remainder >= other;
    const bool rest = half ? remainder != other : remainder != 0;
    return RoundPack(negative, exponent, {q1, (half ? kTopBit : 0) | (rest ? 1 : 0)}, false);
}

// ToBinary for the common case, a normal value whose rounding is normal in
// the format too (or overflows to infinity); false for any other.
template <int p, int bias>
bool ToNormalBinary(SoftExtended x, std::uint64_t &out)
{
    constexpr int expBits = p == 24 ? 8 : 11;
    const int exponent = (x.SignExponent & SoftExtended::kMaxExponent) - SoftExtended::kBias;
    if (static_cast<unsigned>(exponent + bias - 1) > static_cast<unsigned>(2 * bias - 1) ||
        !(x.Significand & kTopBit))
        return false;
    constexpr int shift = 64 - p;
    constexpr std::uint64_t half = std::uint64_t{1} << (shift - 1);
    constexpr std::uint64_t infinity = ((std::uint64_t{1} << expBits) - 1) << (p - 1);
    std::uint64_t m = x.Significand >> shift;
    const std::uint64_t rest = x.Significand & ((std::uint64_t{1} << shift) - 1);
    if (rest > half || (rest == half && (m & 1)))
        ++m;
    // The leading one adds itself into the exponent field.
    const std::uint64_t bits = (static_cast<std::uint64_t>(exponent + bias - 1) << (p - 1)) + m;
    const std::uint64_t sign = x.SignBit() ? std::uint64_t{1} << (p - 1 + expBits) : 0;
    out = sign | (bits >= infinity ? infinity : bits);
    return true;
}

// -1, 0 or 1 as a is below, equal to or above b; neither is NaN.
inline int Compare(SoftExtended a, SoftExtended b)
{
    if (a.IsZero() && b.IsZero())
        return 0;
    if (a.SignBit() != b.SignBit())
        return a.SignBit() ? -1 : 1;
    const U128 x{a.SignExponent & 0x7FFFu, a.Significand};
    const U128 y{b.SignExponent & 0x7FFFu, b.Significand};
    const int magnitude = Less(x, y) ? -1 : Less(y, x) ? 1 : 0;
    return a.SignBit() ? -magnitude : magnitude;
}

// The operations for any other operands, and the conversions of any other
// value, out of line.
SoftExtended AddSpecial(SoftExtended a, SoftExtended b);
SoftExtended SubtractSpecial(SoftExtended a, SoftExtended b);
SoftExtended MultiplySpecial(SoftExtended a, SoftExtended b);
SoftExtended DivideSpecial(SoftExtended a, SoftExtended b);
float ToFloatSpecial(SoftExtended x);
double ToDoubleSpecial(SoftExtended x);

} // namespace soft_extended_detail

inline SoftExtended operator-(SoftExtended a)
{
    a.SignExponent ^= 0x8000;
    return a;
}

inline SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    using namespace soft_extended_detail;
    CountSoftOperation(SoftOperation::Add, 0);
    if (!BothNormal(a, b)) [[unlikely]]
        return AddSpecial(a, b);
    return AddUnpacked(UnpackNormal(a), UnpackNormal(b));
}

inline SoftExtended operator-(SoftExtended a, SoftExtended b)
{
    using namespace soft_extended_detail;
    CountSoftOperation(SoftOperation::Subtract, 0);
    if (!BothNormal(a, b)) [[unlikely]]
        return SubtractSpecial(a, b);
    return AddUnpacked(UnpackNormal(a), UnpackNormal(-b));
}

inline SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    using namespace soft_extended_detail;
    CountSoftOperation(SoftOperation::Multiply, 0);
    if (!BothNormal(a, b)) [[unlikely]]
        return MultiplySpecial(a, b);
    return MultiplyUnpacked(UnpackNormal(a), UnpackNormal(b));
}

inline SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    using namespace soft_extended_detail;
    CountSoftOperation(SoftOperation::Divide, 0);
    if (!BothNormal(a, b)) [[unlikely]]
        return DivideSpecial(a, b);
    return DivideUnpacked(UnpackNormal(a), UnpackNormal(b));
}

inline bool operator<(SoftExtended a, SoftExtended b)
{
    CountSoftOperation(SoftOperation::Compare, 0);
    return !a.IsNaN() && !b.IsNaN() && soft_extended_detail::Compare(a, b) < 0;
}

inline bool operator>(SoftExtended a, SoftExtended b)
{
    CountSoftOperation(SoftOperation::Compare, 0);
    return !a.IsNaN() && !b.IsNaN() && soft_extended_detail::Compare(a, b) > 0;
}

inline bool operator==(SoftExtended a, SoftExtended b)
{
    CountSoftOperation(SoftOperation::Compare, 0);
    return !a.IsNaN() && !b.IsNaN() && soft_extended_detail::Compare(a, b) == 0;
}

inline float SoftExtended::ToFloat() const
{
    CountSoftOperation(SoftOperation::ToFloat, 0);
    std::uint64_t wide;
    if (!soft_extended_detail::ToNormalBinary<24, 127>(*this, wide)) [[unlikely]]
        return soft_extended_detail::ToFloatSpecial(*this);
    return BitCast<float>(static_cast<std::uint32_t>(wide));
}

inline double SoftExtended::ToDouble() const
{
    CountSoftOperation(SoftOperation::ToDouble, 0);
    std::uint64_t bits;
    if (!soft_extended_detail::ToNormalBinary<53, 1023>(*this, bits)) [[unlikely]]
        return soft_extended_detail::ToDoubleSpecial(*this);
    return BitCast<double>(bits);
}

inline std::int64_t SoftExtended::TruncToInt64() const
{
    // The significand shifted down to the units; a denormal or zero, or
    // any value below 1, gives 0.
    const int exponent = Exponent() - kBias;
    if (exponent < 0)
        return 0;
    const std::uint64_t magnitude = exponent >= 63 ? Significand : Significand >> (63 - exponent);
    return static_cast<std::int64_t>(SignBit() ? std::uint64_t{0} - magnitude : magnitude);
}
