// The search step on doubles (QuickStep.h) against the extended formulas it
// stands for, computed on the software type: wherever it gives a result, it
// is the formula's, bit for bit. Besides random operands of the studies'
// range and beyond it, each draw puts some results next to a point halfway
// between two floats (or next to an integer, for the truncation), at
// distances around the bound where the shortcut starts to decline.
//
// The DISABLED_ tests are the long runs, tens of millions of operands:
//   model_tests --gtest_also_run_disabled_tests --gtest_filter='QuickStep.*'

#include "QuickStep.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>

#include "BitCast.h"
#include "QuickStepReference.h"
#include "SoftExtended.h"

namespace {

namespace reference = quick_step_reference;

std::uint32_t Bits(float x)
{
    return BitCast<std::uint32_t>(x);
}

class Draw {
public:
    explicit Draw(std::uint64_t seed) : random_(seed) {}

    double Real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }
    int Below(int n) { return static_cast<int>(random_() % static_cast<std::uint64_t>(n)); }
    float Sign() { return Below(2) ? -1.0f : 1.0f; }

    // A number of rods as the search meets them, now and then one beyond.
    float N()
    {
        switch (Below(8)) {
        case 0: // whole numbers, multiples of 25 among them (0.04 N next to an integer)
            return static_cast<float>(Below(4) ? 25 * (1 + Below(4)) : 1 + Below(100));
        case 1: // up to the logarithm's end and past it
            return static_cast<float>(std::exp2(Real(0, 17)));
        case 2: // below the search's start, either sign
            return Sign() * static_cast<float>(Real(0, 1));
        default:
            return static_cast<float>(Real(1, 101));
        }
    }

    // A float the formulas take as a factor or a resistance: mostly the
    // studies' magnitudes, sometimes any, either sign.
    float Factor(double low, double high)
    {
        if (Below(8) == 0)
            return Sign() * static_cast<float>(std::exp2(Real(-60, 60)));
        return static_cast<float>(Real(low, high));
    }

    // A logarithm's argument: mostly the sizing's magnitudes, then next to
    // 1, anywhere in the double range, or not a positive normal double.
    double Argument()
    {
        switch (Below(8)) {
        case 0:
            return 1 + Sign() * std::exp2(-Real(1, 60));
        case 1:
            return std::exp2(Real(-1022, 1024));
        case 2: {
            const double odd[] = {0,
                                  -1,
                                  1,
                                  0x1p-1030,
                                  std::numeric_limits<double>::infinity(),
                                  std::numeric_limits<double>::quiet_NaN()};
            return odd[Below(6)];
        }
        default:
            return std::exp2(Real(-4, 14));
        }
    }

    // value moved to a point halfway between the floats next to it, then off
    // it by 2^-30 to 2^-60 of it, either way, in two cases of three.
    double NearHalfway(double value)
    {
        if (Below(3) == 0 || !std::isnormal(value))
            return value;
        const float f = static_cast<float>(value);
        const double halfway = (static_cast<double>(f) + std::nextafter(f, 2 * f)) / 2;
        return halfway * (1 + Sign() * std::exp2(-Real(30, 60)));
    }

private:
    std::mt19937_64 random_;
};

// Runs `one` on `samples` draws: it tells whether the shortcut took its
// draw and, if so, whether it gave the formula's result. None may differ,
// and most of the draws, of the studies' range, are taken.
template <class One>
void CheckDraws(std::uint64_t seed, long samples, One one)
{
    Draw draw(seed);
    long taken = 0, differed = 0;
    for (long k = 0; k < samples; ++k) {
        const auto [quick, same] = one(draw);
        taken += quick;
        differed += quick && !same;
    }
    EXPECT_EQ(differed, 0);
    EXPECT_GT(taken, samples / 2);
}

void CheckScaledLog(long samples)
{
    CheckDraws(5, samples, [](Draw &draw) {
        const float scale = draw.Below(2) ? 1.0f : 0.5f;
        double x = draw.Argument();
        // x whose logarithm, scaled, lands where NearHalfway puts it.
        if (draw.Below(2) && x > 0 && std::isfinite(x))
            x = std::exp(draw.NearHalfway(std::log(x) * scale) / scale);
        float quick = 0;
        const bool taken = quick_step::ScaledLog(x, scale, quick);
        return std::pair{taken, Bits(quick) == Bits(reference::ScaledLog(x, scale))};
    });
}

void CheckRodFactor(long samples)
{
    CheckDraws(6, samples, [](Draw &draw) {
        const float Av = draw.Factor(0.3, 0.9);
        // Gv so that Av - ln(Av) Gv lands where NearHalfway puts it.
        const double t = draw.NearHalfway(draw.Real(0.2, 1.6));
        const double Gv = draw.Below(8) ? (Av - t) / std::log(Av) : draw.Sign() * draw.Real(0, 2);
        float quick = 0;
        const bool taken = quick_step::RodFactor(Av, Gv, quick);
        return std::pair{taken, Bits(quick) == Bits(reference::RodFactor(Av, Gv))};
    });
}

void CheckStripResistance(long samples)
{
    constexpr double kTwoPi = 6.283185307179586;
    CheckDraws(7, samples, [](Draw &draw) {
        const float K2 = draw.Factor(1, 3), Q1 = draw.Factor(20, 400), L1 = draw.Factor(2, 60);
        double x = draw.Argument();
        // x so that the resistance lands where NearHalfway puts it.
        if (draw.Below(2) && x > 0 && std::isfinite(x)) {
            const double scale = static_cast<double>(K2) * Q1 / (kTwoPi * L1);
            x = std::exp(draw.NearHalfway(std::log(x) * scale) / scale);
        }
        float quick = 0;
        const bool taken = quick_step::StripResistance(x, K2, Q1, kTwoPi, L1, quick);
        return std::pair{taken,
                         Bits(quick) == Bits(reference::StripResistance(x, K2, Q1, kTwoPi, L1))};
    });
}

void CheckStripFactor(long samples)
{
    CheckDraws(1, samples, [](Draw &draw) {
        const float Ah = draw.Factor(0.3, 0.8), N = draw.N();
        // Gh so that Ah - Gh / ln(1 + N) lands where NearHalfway puts it.
        const double L = std::log(static_cast<double>(N) + 1);
        const double t = draw.NearHalfway(draw.Real(0.2, 1.6));
        const double Gh = draw.Below(8) ? (Ah - t) * L : draw.Sign() * draw.Real(0, 2);
        float quick = 0;
        const bool taken = quick_step::StripFactor(Ah, Gh, N, quick);
        return std::pair{taken, Bits(quick) == Bits(reference::StripFactor(Ah, Gh, N))};
    });
}

void CheckSystemResistance(long samples)
{
    CheckDraws(2, samples, [](Draw &draw) {
        const float Rv = draw.Factor(1, 100), Rh = draw.Factor(1, 100);
        const float EtaV = draw.Factor(0.3, 0.8), N = draw.N();
        // Now and then the factor that cancels the denominator's other term.
        float EtaH = draw.Factor(0.3, 1.2);
        if (draw.Below(8) == 0)
            EtaH = static_cast<float>(-(static_cast<double>(Rh) * EtaV * N) / Rv);
        float quick = 0;
        const bool taken = quick_step::SystemResistance(Rv, Rh, EtaV, EtaH, N, quick);
        return std::pair{taken,
                         Bits(quick) == Bits(reference::SystemResistance(Rv, Rh, EtaV, EtaH, N))};
    });
}

void CheckStepMultiplier(long samples)
{
    CheckDraws(3, samples, [](Draw &draw) {
        const float N = draw.Below(16) ? draw.N() : draw.Sign() * draw.Factor(0, 1);
        std::int32_t quick = 0;
        // Where the shortcut declines, 2 trunc(0.04 N) + 1 may not fit the
        // formula's 32 bits: the formula is asked only where it is taken.
        const bool taken = quick_step::StepMultiplier(N, quick);
        return std::pair{taken, taken && quick == reference::StepMultiplier(N)};
    });
}

void CheckNextN(long samples)
{
    CheckDraws(4, samples, [](Draw &draw) {
        const float N = draw.N(), R = draw.Factor(0.5, 10), Rsys = draw.Factor(0.5, 60);
        // The step's multipliers, and now and then one whose product with
        // Rsys has more bits than a double holds.
        const std::int32_t M = draw.Below(8) ? 1 + 2 * draw.Below(5) : 1 + 2 * draw.Below(1 << 29);
        float quick = 0;
        const bool taken = quick_step::NextN(M, Rsys, R, N, quick);
        return std::pair{taken, Bits(quick) == Bits(reference::NextN(M, Rsys, R, N))};
    });
}

// SoftLogDouble within its bound, 2^-52 (1 + |ln x|), of the correctly
// rounded logarithm.
bool WithinBound(double x)
{
    double log = 0;
    if (!SoftLogDouble(x, log))
        return false;
    const double error = (SoftLog(x) - SoftExtended::FromDouble(log)).ToDouble();
    return std::fabs(error) <= 0x1p-52 * (1 + std::fabs(log));
}

// At x = 1 + N for the floats N from `first` on, every `stride`-th one, up
// to 2^16 - 1: the search step's arguments.
void CheckLogarithmOfSteps(float first, std::uint32_t stride)
{
    long checked = 0, off = 0;
    for (std::uint32_t b = Bits(first); BitCast<float>(b) < 65535.0f; b += stride) {
        off += !WithinBound(static_cast<double>(BitCast<float>(b)) + 1);
        ++checked;
    }
    EXPECT_EQ(off, 0) << "of " << checked;
}

// At random positive normal doubles, of every magnitude and next to 1.
void CheckLogarithmAnywhere(long samples)
{
    Draw draw(8);
    long off = 0;
    for (long k = 0; k < samples; ++k) {
        const double x = draw.Below(2) ? std::exp2(draw.Real(-1022, 1024))
                                       : 1 + draw.Sign() * std::exp2(-draw.Real(1, 60));
        off += !WithinBound(x);
    }
    EXPECT_EQ(off, 0) << "of " << samples;
}

TEST(QuickStep, TermsBeforeTheSearchAreTheExtendedFormulas)
{
    CheckScaledLog(300000);
    CheckRodFactor(300000);
    CheckStripResistance(300000);
}

TEST(QuickStep, StripFactorIsTheExtendedFormulas)
{
    CheckStripFactor(300000);
}

TEST(QuickStep, SystemResistanceIsTheExtendedFormulas)
{
    CheckSystemResistance(300000);
}

TEST(QuickStep, StepMultiplierIsTheExtendedFormulas)
{
    CheckStepMultiplier(300000);
    // 0.04 N for N a multiple of 25 lies just below an integer in extended
    // precision and rounds to it in double: the shortcut must decline.
    std::int32_t M = 0;
    for (const float N : {25.0f, 50.0f, 75.0f, 100.0f})
        EXPECT_FALSE(quick_step::StepMultiplier(N, M)) << N;
}

TEST(QuickStep, NextNIsTheExtendedFormulas)
{
    CheckNextN(300000);
}

TEST(QuickStep, LogarithmIsWithinItsBound)
{
    // Every 97th float, and the first ones after each power of two, where
    // the table's steps begin.
    CheckLogarithmOfSteps(1.0f, 97);
    for (float p = 1; p < 32768; p *= 2)
        CheckLogarithmOfSteps(p, 1 << 14);
    CheckLogarithmAnywhere(300000);

    const double declined[] = {0, -3, 0x1p-1030, // not positive, or denormal
                               std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN()};
    for (const double x : declined) {
        double log = 0;
        EXPECT_FALSE(SoftLogDouble(x, log)) << x;
    }
}

TEST(QuickStep, DISABLED_LongRun)
{
    CheckStripFactor(30000000);
    CheckSystemResistance(30000000);
    CheckStepMultiplier(30000000);
    CheckNextN(30000000);
    CheckScaledLog(30000000);
    CheckRodFactor(30000000);
    CheckStripResistance(30000000);
    CheckLogarithmOfSteps(1.0f, 1); // every float N the search can take, and beyond
    CheckLogarithmAnywhere(30000000);
}

} // namespace
