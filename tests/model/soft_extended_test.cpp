// The software extended type against the x87 unit, bit for bit, on a million
// random operands per operation with the hard cases drawn on purpose; and its
// logarithm against a 113-bit one rounded once. Where long double is not the
// x87 format there is nothing to compare with and the tests skip.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <iterator>
#include <random>
#include <string>

#include "SoftExtended.h"

#if LDBL_MANT_DIG == 64 && defined(EARTHING_HAVE_QUADMATH)
#include <quadmath.h>
#endif

namespace {

constexpr int kSamples = 1000000;

// Random extended values of every kind the arithmetic treats apart.
class Operands {
public:
    explicit Operands(std::uint64_t seed) : random_(seed) {}

    std::uint64_t Bits() { return random_(); }
    unsigned Below(unsigned n) { return static_cast<unsigned>(random_() % n); }

    // A significand with its leading bit; often with few bits set, so that
    // sums and products come out exact or exactly halfway.
    std::uint64_t Significand()
    {
        std::uint64_t s = Bits() | 0x8000000000000000u;
        switch (Below(4)) {
        case 0:
            return s & ~((std::uint64_t{1} << Below(64)) - 1); // trailing zeros
        case 1:
            return s | ((std::uint64_t{1} << Below(64)) - 1); // trailing ones
        default:
            return s;
        }
    }

    SoftExtended Value()
    {
        const std::uint16_t sign = Below(2) ? 0x8000 : 0;
        auto make = [sign](int exponent, std::uint64_t significand) {
            return SoftExtended(static_cast<std::uint16_t>(sign | exponent), significand);
        };
        switch (Below(16)) {
        case 0: // anywhere in the range
            return make(1 + Below(0x7FFE), Significand());
        case 1: // denormal, or next to the smallest normal
            return Below(2) ? make(0, Significand() >> (1 + Below(63)))
                            : make(1 + Below(3), Significand());
        case 2: // next to overflow
            return make(0x7FFE - Below(3), Significand());
        case 3: // zero, infinity, NaN
            switch (Below(3)) {
            case 0:
                return make(0, 0);
            case 1:
                return make(0x7FFF, 0x8000000000000000u);
            default:
                return make(0x7FFF, 0xC000000000000000u | (Bits() >> 2));
            }
        case 4: // around the float range, its denormals and its overflow
            return make(16383 - 150 + Below(280), Significand());
        case 5: // around the double range
            return make(16383 - 1080 + Below(2110), Significand());
        case 6: // around the range of 64-bit integers
            return make(16383 + Below(66), Significand());
        default: // the magnitudes a calculation meets
            return make(16383 - 40 + Below(80), Significand());
        }
    }

    // A second operand close in exponent to the first, so that sums cancel
    // or round at their last bit; otherwise an independent value.
    SoftExtended Partner(SoftExtended a)
    {
        if (Below(2) || !a.IsFinite() || a.IsZero())
            return Value();
        const int exponent = a.SignExponent & 0x7FFF;
        const int shifted = exponent - static_cast<int>(Below(70));
        const std::uint16_t sign = Below(2) ? 0x8000 : 0;
        if (shifted < 1)
            return Value();
        return {static_cast<std::uint16_t>(sign | shifted),
                Below(4) ? Significand() : a.Significand};
    }

private:
    std::mt19937_64 random_;
};

#if LDBL_MANT_DIG == 64

long double Hard(SoftExtended x)
{
    long double h = 0;
    std::memcpy(&h, &x.Significand, 8);
    std::memcpy(reinterpret_cast<char *>(&h) + 8, &x.SignExponent, 2);
    return h;
}

SoftExtended Soft(long double h)
{
    SoftExtended x;
    std::memcpy(&x.Significand, &h, 8);
    std::memcpy(&x.SignExponent, reinterpret_cast<const char *>(&h) + 8, 2);
    return x;
}

std::string Show(SoftExtended x)
{
    char text[64];
    std::snprintf(text, sizeof text, "%04x:%016llx (%.21Lg)", x.SignExponent,
                  static_cast<unsigned long long>(x.Significand), Hard(x));
    return text;
}

// One operation, on long double (the x87 unit) or on SoftExtended.
template <class T>
T Apply(char op, T a, T b)
{
    switch (op) {
    case '+':
        return a + b;
    case '-':
        return a - b;
    case '*':
        return a * b;
    default:
        return a / b;
    }
}

bool SameBits(SoftExtended a, SoftExtended b)
{
    return a.SignExponent == b.SignExponent && a.Significand == b.Significand;
}

#define SKIP_WITHOUT_X87()
#else
#define SKIP_WITHOUT_X87() GTEST_SKIP() << "long double is not the x87 format here"
#endif

} // namespace

TEST(SoftExtended, ArithmeticMatchesTheHardware)
{
    SKIP_WITHOUT_X87();
#if LDBL_MANT_DIG == 64
    for (char op : {'+', '-', '*', '/'}) {
        SCOPED_TRACE(std::string("operation ") + op);
        Operands operands(op);
        int failures = 0;
        for (int i = 0; i < kSamples && failures < 10; ++i) {
            const SoftExtended a = operands.Value();
            const SoftExtended b = operands.Partner(a);
            const SoftExtended hard = Soft(Apply<long double>(op, Hard(a), Hard(b)));
            const SoftExtended soft = Apply(op, a, b);
            // Of two NaN operands the hardware may take either, as the
            // compiler orders them; only that a NaN comes out is compared.
            const bool bothNaN = a.IsNaN() && b.IsNaN();
            if (bothNaN ? !soft.IsNaN() : !SameBits(soft, hard)) {
                ++failures;
                ADD_FAILURE() << Show(a) << ' ' << op << ' ' << Show(b) << "\n hardware "
                              << Show(hard) << "\n software " << Show(soft);
            }
        }
    }
#endif
}

// The products and quotients written in 32-bit words, which WebAssembly
// builds use, against the compiler's 128-bit integers: random operands, and
// the words at their extremes, where the carries and the corrections of the
// quotient's digits happen.
TEST(SoftExtended, WordArithmeticMatchesWideIntegers)
{
#ifndef __SIZEOF_INT128__
    GTEST_SKIP() << "no 128-bit integer type to compare with";
#else
    using namespace soft_extended_detail;
    using Wide = unsigned __int128;
    std::mt19937_64 random(30);
    const std::uint64_t extremes[] = {0,
                                      1,
                                      0xFFFFFFFFu,
                                      0x100000000u,
                                      0x7FFFFFFFFFFFFFFFu,
                                      0x8000000000000000u,
                                      0x80000000FFFFFFFFu,
                                      0xFFFFFFFF00000000u,
                                      0xFFFFFFFFFFFFFFFEu,
                                      ~0ull};
    constexpr int n = static_cast<int>(std::size(extremes));
    // Every pair of extremes first, then random words of 16 to 64 bits.
    const auto word = [&](bool edge, int index) {
        return edge ? extremes[index % n] : random() >> (random() % 4 * 16);
    };
    int failures = 0;
    for (int i = 0; i < kSamples && failures < 10; ++i) {
        const bool edge = i < n * n;
        const std::uint64_t a = word(edge, i), b = word(edge, i / n);
        const U128 p = Mul64Words(a, b);
        const Wide wide = static_cast<Wide>(a) * b;
        if (p.hi != static_cast<std::uint64_t>(wide >> 64) ||
            p.lo != static_cast<std::uint64_t>(wide)) {
            ++failures;
            ADD_FAILURE() << std::hex << a << " * " << b;
        }
        // A divisor with its top bit set, as the significands are, and one
        // without; u1 below it.
        for (const std::uint64_t v : {b | 0x8000000000000000u, b | 1}) {
            const std::uint64_t u1 = (i & 1) ? v - 1 : a % v, u0 = word(edge, i + 3);
            std::uint64_t rem;
            const std::uint64_t q = Div128By64Words(u1, u0, v, rem);
            const Wide u = (static_cast<Wide>(u1) << 64) | u0;
            if (q != static_cast<std::uint64_t>(u / v) ||
                rem != static_cast<std::uint64_t>(u % v)) {
                ++failures;
                ADD_FAILURE() << std::hex << '(' << u1 << ':' << u0 << ") / " << v;
            }
        }
    }
#endif
}

TEST(SoftExtended, ComparisonsMatchTheHardware)
{
    SKIP_WITHOUT_X87();
#if LDBL_MANT_DIG == 64
    Operands operands(7);
    int failures = 0;
    for (int i = 0; i < kSamples && failures < 10; ++i) {
        const SoftExtended a = operands.Value();
        const SoftExtended b = operands.Below(8) == 0 ? a : operands.Partner(a);
        const volatile long double x = Hard(a), y = Hard(b);
        if ((a < b) != (x < y) || (a > b) != (x > y) || (a == b) != (x == y)) {
            ++failures;
            ADD_FAILURE() << Show(a) << " vs " << Show(b);
        }
    }
#endif
}

// Stores to float and double round once from the 80-bit value, and the loads
// from float, double and int64 are exact.
TEST(SoftExtended, ConversionsMatchTheHardware)
{
    SKIP_WITHOUT_X87();
#if LDBL_MANT_DIG == 64
    Operands operands(11);
    int failures = 0;
    for (int i = 0; i < kSamples && failures < 10; ++i) {
        SoftExtended a = operands.Value();
        // Significands halfway between two floats or two doubles.
        if (a.IsFinite() && operands.Below(4) == 0) {
            const int cut = operands.Below(2) ? 40 : 11;
            a.Significand = (a.Significand & ~((std::uint64_t{1} << cut) - 1)) |
                            (std::uint64_t{1} << (cut - 1));
        }
        const volatile long double x = Hard(a);
        const float hardFloat = static_cast<float>(x);
        const double hardDouble = static_cast<double>(x);
        const float softFloat = a.ToFloat();
        const double softDouble = a.ToDouble();
        bool same = std::memcmp(&hardFloat, &softFloat, sizeof softFloat) == 0 &&
                    std::memcmp(&hardDouble, &softDouble, sizeof softDouble) == 0;
        if (a.IsFinite() && std::fabs(x) < 0x1p63L)
            same = same && a.TruncToInt64() == static_cast<std::int64_t>(x);

        const std::uint64_t bits = operands.Bits();
        double d;
        float f;
        std::memcpy(&d, &bits, sizeof d);
        std::memcpy(&f, &bits, sizeof f);
        const auto n = static_cast<std::int64_t>(bits >> operands.Below(64));
        const volatile double vd = d;
        const volatile float vf = f;
        same = same && SameBits(SoftExtended::FromDouble(d), Soft(vd)) &&
               SameBits(SoftExtended::FromFloat(f), Soft(vf)) &&
               SameBits(SoftExtended::FromInt64(n), Soft(static_cast<long double>(n))) &&
               SameBits(SoftExtended::FromInt64(-n), Soft(static_cast<long double>(-n)));
        if (!same) {
            ++failures;
            ADD_FAILURE() << Show(a) << " or the bits " << std::hex << bits;
        }
    }
#endif
}

#if LDBL_MANT_DIG == 64
// Doubles whose logarithm the calculation takes: anywhere in the range, next
// to 1, denormal, and the magnitudes of its ratios.
double LogArgument(Operands &operands)
{
    const std::uint64_t bits = operands.Bits() >> 1;
    double x;
    std::memcpy(&x, &bits, sizeof x);
    switch (operands.Below(4)) {
    case 0:
        return std::isfinite(x) ? x : 1.5;
    case 1:
        return 1 + std::ldexp(static_cast<double>(operands.Bits() >> 11) - 0x1p52,
                              -52 - static_cast<int>(operands.Below(60)));
    case 2:
        return std::ldexp(static_cast<double>(operands.Bits() >> 11),
                          -1074 - 53 + 1 + operands.Below(60));
    default:
        return std::ldexp(static_cast<double>(operands.Bits() >> 11),
                          -53 - 20 + operands.Below(40));
    }
}
#endif

// A logarithm rounded once from 113 bits: correctly rounded but for values
// within 2^-49 ulp of a rounding boundary. The hardware's logl is not always
// correctly rounded; its differences are counted and shown, not failed.
TEST(SoftExtended, LogarithmIsCorrectlyRounded)
{
    SKIP_WITHOUT_X87();
#if LDBL_MANT_DIG == 64
    Operands operands(13);
    int failures = 0;
    int differFromLogl = 0;
    for (int i = 0; i < kSamples && failures < 10; ++i) {
        const double x = LogArgument(operands);
        if (!(x > 0))
            continue;
        const SoftExtended soft = SoftLog(x);
        const volatile long double hx = x;
        const SoftExtended hard = Soft(std::log(static_cast<long double>(hx)));
#ifdef EARTHING_HAVE_QUADMATH
        const SoftExtended exact = Soft(static_cast<long double>(logq(static_cast<__float128>(x))));
        if (!SameBits(soft, exact)) {
            ++failures;
            ADD_FAILURE() << "ln(" << x << "): 113-bit " << Show(exact) << ", software "
                          << Show(soft);
        }
#endif
        if (!SameBits(soft, hard) && ++differFromLogl <= 5) {
            std::printf("ln(%a): logl %s, software %s\n", x, Show(hard).c_str(),
                        Show(soft).c_str());
        }
    }
    std::printf("logl differs from the correctly rounded logarithm at %d of %d arguments\n",
                differFromLogl, kSamples);
    RecordProperty("LoglDifferences", differFromLogl);
#endif
}

TEST(SoftExtended, LogarithmSpecialArguments)
{
    const struct {
        double x;
        SoftExtended expected;
    } cases[] = {
        {1.0, {0, 0}},
        {0.0, SoftExtended::Infinity(true)},
        {-0.0, SoftExtended::Infinity(true)},
        {-1.0, SoftExtended::DefaultNaN()},
        {HUGE_VAL, SoftExtended::Infinity(false)},
        {2.0, {0x3FFE, 0xB17217F7D1CF79ACu}},       // ln 2 = 0.b17217f7d1cf79ab c9e...
        {0x1p-1074, {0xC008, 0xBA1C2A236B8E1B1Du}}, // -1074 ln 2
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.x);
        const SoftExtended y = SoftLog(c.x);
        EXPECT_EQ(y.SignExponent, c.expected.SignExponent);
        EXPECT_EQ(y.Significand, c.expected.Significand);
    }
}
