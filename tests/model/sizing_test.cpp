// The sizing against the worked examples of the laboratory's hand calculation.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "Extended.h"
#include "ParameterTable.h"
#include "ProgramName.h"
#include "RandomParameters.h"
#include "Sizing.h"

namespace {

// Runs CalculateEarthing on known parameter sets and compares its iterations, stored results,
// messages and errors with expected figures. A test starts from a CalcState, alters a few fields,
// and passes it with a RecordingSink, which keeps the messages in order, and often a SizingTrace,
// which keeps the steps of the search. Prints and ExpectIterations then compare floats to the
// precision of the hand-calculated figures, while exact comparisons are kept for boundaries and
// stored bits. The last test uses CalculateEarthing itself as the reference for
// CalculateEarthingAhead over random parameter sets.
struct RecordingSink : WarningSink {
    std::vector<std::string> texts, captions;
    void Warn(const Message &text, const Message &caption) override
    {
        texts.push_back(Text(text));
        captions.push_back(Text(caption));
    }
};

// The panel's defaults with the depth the volume studies set.
CalcState Defaults()
{
    CalcState s = DefaultParameters();
    s.Depth = 0.8f;
    return s;
}

// True when `value` printed with as many significant digits as `printed` has
// reads back as `printed`: the figure agrees to its last printed digit.
::testing::AssertionResult Prints(float value, const char *printed)
{
    // Counts significant digits: zeros before the first nonzero digit don't count, later ones do,
    // so "0.3249252" has 7 and "36.03090" also has 7. The expected text must be plain decimal,
    // since digits of an exponent would be counted too.
    int digits = 0;
    bool leading = true;
    for (const char *p = printed; *p; ++p) {
        if (*p >= '1' && *p <= '9')
            leading = false;
        if (*p >= '0' && *p <= '9' && !leading)
            ++digits;
    }
    char buffer[64];
    // %e prints one digit before the point, hence digits - 1 after it: 7 digits give "%.6e", and
    // 64.41821 becomes 6.441821e+01. Reading both texts back with strtod makes the different
    // notations comparable.
    std::snprintf(buffer, sizeof buffer, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtod(buffer, nullptr) == std::strtod(printed, nullptr))
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << value << " prints as " << buffer << ", not " << printed;
}

// One expected row of the search. N and M are compared in every row; a null EtaH or Rsys means
// that the figure is not checked.
struct Step {
    const char *N, *EtaH, *Rsys;
    int M; // 0: this iteration ended the search
};

void ExpectIterations(const SizingTrace &trace, const std::vector<Step> &steps)
{
    // Guards the indexing below. A fatal assertion leaves only this helper, so the calling test
    // still goes on to its own checks of N and the sections.
    ASSERT_EQ(trace.iterations.size(), steps.size());
    for (size_t i = 0; i < steps.size(); ++i) {
        SCOPED_TRACE("iteration " + std::to_string(i + 1));
        const auto &it = trace.iterations[i];
        EXPECT_TRUE(Prints(it.N, steps[i].N));
        if (steps[i].EtaH) {
            EXPECT_TRUE(Prints(it.EtaH, steps[i].EtaH));
        }
        if (steps[i].Rsys) {
            EXPECT_TRUE(Prints(it.Rsys, steps[i].Rsys));
        }
        EXPECT_EQ(it.M, steps[i].M);
    }
}

} // namespace

TEST(Sizing, DefaultsFollowTheHandCalculation)
{
    CalcState s = Defaults();
    RecordingSink sink;
    SizingTrace trace;
    CalculateEarthing(s, sink, &trace);

    EXPECT_TRUE(Prints(trace.d5, "0.349999994"));
    EXPECT_TRUE(Prints(trace.w5, "0.349999994"));
    EXPECT_TRUE(Prints(trace.A1, "2.736221"));
    EXPECT_TRUE(Prints(trace.A2, "0.3249252"));
    EXPECT_TRUE(Prints(trace.Rv, "64.41821"));
    EXPECT_TRUE(Prints(trace.Rh, "36.03090"));
    // These three factors don't depend on N and must repeat in each iteration; only EtaH and Rsys
    // change as rods are added.
    for (const auto &it : trace.iterations) {
        EXPECT_TRUE(Prints(it.Av, "0.5298116"));
        EXPECT_TRUE(Prints(it.EtaV, "0.6707236"));
        EXPECT_TRUE(Prints(it.Ah, "0.4602290"));
    }
    // The rows advance by 1 + M * Rsys / R, with R = 4 here: 1 + 1 + 26.90908 / 4 = 8.727270. The
    // last row has M = 0 because its Rsys, 3.805450, is below 4.
    ExpectIterations(trace, {{"1", "0.9638321", "26.90908", 1},
                             {"8.727270", "0.6136714", "9.267815", 1},
                             {"12.04422", "0.5961418", "7.044735", 1},
                             {"14.80541", "0.5866879", "5.867268", 1},
                             {"17.27222", "0.5803754", "5.103436", 1},
                             {"19.54808", "0.5757096", "4.555534", 1},
                             {"21.68697", "0.5720466", "4.137674", 1},
                             {"23.72139", "0.5690529", "3.805450", 0}});
    // The last N tried is made whole before it is stored: 23.72139 + 0.95 = 24.67139, truncated to
    // 24.
    EXPECT_EQ(s.N, 24.0f);
    EXPECT_TRUE(Prints(s.NeedSectionV, "5.344183"));
    EXPECT_TRUE(Prints(s.NeedSectionH, "1.614141"));
    EXPECT_TRUE(sink.texts.empty());
}

// Sizings that find N: the number of rods, both sections and the search.
TEST(Sizing, FoundCases)
{
    struct Case {
        // Shown through SCOPED_TRACE, so that a failure in the shared loop names its case.
        const char *name;
        // A plain function pointer is enough because the lambdas capture nothing; each one edits a
        // fresh copy of the defaults.
        void (*change)(CalcState &);
        float N;
        const char *sectionV, *sectionH;
        std::vector<Step> steps;
    };
    // Both sections are divided by the whole N, so the first three cases check each other:
    // 128.2604 at N = 1 becomes 128.2604 / 3 = 42.75346 and 128.2604 / 98 = 1.308779. M grows with
    // N in these tables: 3 from 28.9 to 47.4, 5 from 51.1 to 73.9 and 7 from 79.8. With R equal to
    // the first Rsys the step is 1 + 1, which takes N from 1 to 3.
    const Case cases[] = {
        {"R=30 met at once",
         [](CalcState &s) { s.R = 30; },
         1,
         "128.2604",
         "38.73939",
         {{"1", nullptr, "26.90908", 0}}},
        {"R equal to the first Rsys does not end the search",
         [](CalcState &s) { s.R = 26.909082f; },
         3,
         "42.75346",
         "12.91313",
         {{"1", nullptr, "26.90908", 1}, {"3", nullptr, "19.60872", 0}}},
        {"R=1 steps with M 1, 3, 5, 7",
         [](CalcState &s) { s.R = 1; },
         98,
         "1.308779",
         // 0.39529988 is what the formula gives; the printed table rounds it to 0.3953000.
         "0.39529988",
         {{"1", nullptr, nullptr, 1},
          {"28.90908", nullptr, nullptr, 3},
          {"39.38398", nullptr, nullptr, 3},
          {"47.43518", nullptr, nullptr, 3},
          {"54.32717", nullptr, nullptr, 5},
          {"63.93535", nullptr, nullptr, 5},
          {"72.27975", nullptr, nullptr, 5},
          {"79.79350", nullptr, nullptr, 7},
          {"89.06979", nullptr, nullptr, 7},
          {"97.49825", nullptr, "0.9708385", 0}}},
        {"L1 equal to L: no utilisation correction",
         [](CalcState &s) { s.L1 = 2.7f; },
         65,
         "1.756621",
         "1.320302",
         {{"1", "0.1963500", nullptr, 1},
          {"33.59133", "0.1963500", nullptr, 3},
          {"40.20266", "0.1963500", nullptr, 3},
          {"45.91471", "0.1963500", nullptr, 3},
          {"51.05368", "0.1963500", nullptr, 5},
          {"58.27160", "0.1963500", nullptr, 5},
          {"64.73296", "0.1963500", nullptr, 0}}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CalcState s = Defaults();
        c.change(s);
        RecordingSink sink;
        SizingTrace trace;
        CalculateEarthing(s, sink, &trace);
        ExpectIterations(trace, c.steps);
        EXPECT_EQ(s.N, c.N);
        EXPECT_TRUE(Prints(s.NeedSectionV, c.sectionV));
        EXPECT_TRUE(Prints(s.NeedSectionH, c.sectionH));
        // A search that finds N must leave the sink silent, with neither a logarithm report nor
        // the uneconomical warning.
        EXPECT_TRUE(sink.texts.empty());
    }
}

TEST(Sizing, EqualLengthsUseTheBareFactors)
{
    CalcState s = Defaults();
    s.L1 = 2.7f;
    RecordingSink sink;
    SizingTrace trace;
    CalculateEarthing(s, sink, &trace);
    EXPECT_TRUE(Prints(trace.Rh, "48.41766"));
    // Without this check an empty trace would let the loop below pass having compared nothing.
    ASSERT_FALSE(trace.iterations.empty());
    for (const auto &it : trace.iterations) {
        EXPECT_TRUE(Prints(it.EtaV, "0.2485400"));
        // Exact equality, not agreement in print: with equal lengths the factors must be passed on
        // untouched, and even a correction by a factor close to 1 could change the last bit.
        EXPECT_EQ(it.EtaV, it.Av);
        EXPECT_EQ(it.EtaH, it.Ah);
    }
}

TEST(Sizing, R1StripSectionIsTheExactFloat)
{
    CalcState s = Defaults();
    s.R = 1;
    RecordingSink sink;
    CalculateEarthing(s, sink);
    // Compared exactly because a seven-digit figure near 0.395 is too coarse: floats there lie
    // 2^-25, about 3e-8, apart, so roughly three of them share one such figure.
    EXPECT_EQ(s.NeedSectionH, 0x1.94c97ep-2f);
}

// A found N is made whole by adding 0.95 and truncating: .05 and up rounds up.
TEST(Sizing, FinalRoundingBoundary)
{
    struct Case {
        float R; // chosen so that the second iteration tries exactly `tried`
        float tried, whole;
    };
    // The two tried values are neighbouring floats on either side of 3.05. The sum must keep more
    // than float precision until it is truncated: 3.0499999523 + 0.95 is 3.9999999523, which would
    // round to 4 as a float and give 4 rods instead of 3.
    const Case cases[] = {{0x1.9a0b0cp+4f, 3.0499999523f, 3}, {0x1.9a0b06p+4f, 3.0500001907f, 4}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.tried);
        CalcState s = Defaults();
        s.R = c.R;
        RecordingSink sink;
        SizingTrace trace;
        CalculateEarthing(s, sink, &trace);
        ASSERT_EQ(trace.iterations.size(), 2u);
        EXPECT_EQ(trace.iterations[1].N, c.tried);
        EXPECT_EQ(s.N, c.whole);
    }
}

// More than 100 rods: N stays above 100, the sections keep their values, and
// the warning is given unless QuietFlag is above 0.5.
TEST(Sizing, Uneconomical)
{
    const struct {
        // 0.5 itself still warns, which pins the comparison as strictly greater.
        float quiet;
        size_t warnings;
    } cases[] = {{0, 1}, {0.5f, 1}, {1, 0}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.quiet);
        CalcState s = Defaults();
        s.R = 0.5f;
        s.QuietFlag = c.quiet;
        s.NeedSectionV = 7; // left by an earlier sizing
        RecordingSink sink;
        SizingTrace trace;
        CalculateEarthing(s, sink, &trace);
        // The fourth row keeps M = 7 rather than 0: the search steps on from 87.38751 to 103.5257
        // and stops there without trying it, so that value appears in s.N but not in the trace. It
        // is also stored as it is, not made whole.
        ExpectIterations(trace, {{"1", nullptr, nullptr, 1},
                                 {"55.81816", nullptr, nullptr, 5},
                                 {"73.58681", nullptr, nullptr, 5},
                                 {"87.38751", nullptr, nullptr, 7}});
        EXPECT_TRUE(Prints(s.N, "103.5257"));
        // The 7 set above must survive, while the strip section still has the 0 it started with;
        // neither is written when no N is found.
        EXPECT_EQ(s.NeedSectionV, 7.0f);
        EXPECT_EQ(s.NeedSectionH, 0.0f);
        ASSERT_EQ(sink.texts.size(), c.warnings);
        if (c.warnings) {
            EXPECT_EQ(sink.texts[0], "Для введённых вами данных система заземления неэкономична");
            EXPECT_EQ(sink.captions[0], "Ошибка");
        }
    }
}

// A negative R can never be met: the search stops at once as uneconomical
// instead of stepping by nothing for ever (R = -26.909082 makes each step 0).
TEST(Sizing, NegativeRIsUneconomical)
{
    // N must remain at its starting 1, so the stop has to come before the first step is added. For
    // -26.909082 that step would be 1 + 26.909082 / -26.909082 = 0, and for -1e-30 a huge negative
    // number.
    for (float R : {-26.909082f, -1.0f, -1e-30f, -std::numeric_limits<float>::infinity()}) {
        SCOPED_TRACE(R);
        CalcState s = Defaults();
        s.R = R;
        RecordingSink sink;
        CalculateEarthing(s, sink);
        EXPECT_EQ(s.N, 1.0f);
        EXPECT_EQ(s.NeedSectionV, 0.0f);
        EXPECT_EQ(sink.texts, std::vector<std::string>{kUneconomicalText});
    }
}

// Inputs outside the formulas: the logarithm's reports, then the error where it arises.
TEST(Sizing, Failures)
{
    const std::string domain = "log: DOMAIN error", sing = "log: SING error";
    struct Case {
        const char *name;
        void (*change)(CalcState &);
        const char *error; // nullptr: found
        std::vector<std::string> reports;
        // Tells when the error arose: 42 means before the search set N to its starting 1, and 1
        // means after that.
        float N; // after the call; the state held 42 before it
    };
    // The short L1 cases sit close to a sign change. With L = 2.7, 0.745 L is 2.0115, so L1 = 2.0
    // already puts the ratio above 1 and makes Ah negative, while Av follows only by L1 = 1.9 and
    // adds a second report.
    const Case cases[] = {
        {"L1 short: Ah negative",
         [](CalcState &s) { s.L1 = 2.0f; },
         "Invalid floating point operation",
         {domain},
         1},
        {"L1 shorter: Av and Ah negative",
         [](CalcState &s) { s.L1 = 1.9f; },
         "Invalid floating point operation",
         {domain, domain},
         1},
        {"D zero", [](CalcState &s) { s.D = 0; }, "Floating point division by zero", {}, 42},
        {"D1 zero", [](CalcState &s) { s.D1 = 0; }, "Floating point division by zero", {}, 42},
        {"D negative",
         [](CalcState &s) { s.D = -0.07f; },
         "Invalid floating point operation",
         {domain},
         1},
        {"R zero", [](CalcState &s) { s.R = 0; }, "Floating point division by zero", {}, 1},
        {"L zero: ln(0), then L1/0",
         [](CalcState &s) { s.L = 0; },
         "Floating point division by zero",
         {sing},
         1},
        {"R NaN",
         [](CalcState &s) { s.R = std::nanf(""); },
         "Invalid floating point operation",
         {},
         1},
        {"I huge: the rod section overflows",
         [](CalcState &s) {
             // Close to the largest float, about 3.4e38. R = 30 is met at N = 1, so the search
             // succeeds and the overflow arises afterwards, before the strip section is stored.
             s.I = 3e38f;
             s.R = 30;
         },
         "Floating point overflow",
         {},
         1},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        CalcState s = Defaults();
        s.N = 42;
        c.change(s);
        RecordingSink sink;
        try {
            CalculateEarthing(s, sink);
            // Reached only if nothing was thrown. It records a failure without leaving the test,
            // so the checks below still run.
            ADD_FAILURE() << "no error";
        } catch (const EMathError &e) {
            EXPECT_STREQ(e.what(), c.error);
        }
        // Reports issued before the throw must still be in the sink, in number and in order.
        EXPECT_EQ(sink.texts, c.reports);
        // Logarithm reports carry the program's file name as their caption, unlike the
        // uneconomical warning, which has its own.
        for (const auto &caption : sink.captions)
            EXPECT_EQ(caption, ExecutableFileName());
        EXPECT_EQ(s.N, c.N);
        EXPECT_EQ(s.NeedSectionH, 0.0f);
    }
}

// f32(0.745 L / L1) is exactly 1, so Ah is 0: one SING report, EtaH becomes
// -inf, Rsys 0, and the first iteration finds N.
TEST(Sizing, ZeroStripFactorReportsSingAndGoesOn)
{
    CalcState s = Defaults();
    s.L = 3;
    s.L1 = 2.2349999f;
    RecordingSink sink;
    SizingTrace trace;
    CalculateEarthing(s, sink, &trace);
    EXPECT_EQ(sink.texts, std::vector<std::string>{"log: SING error"});
    ASSERT_EQ(trace.iterations.size(), 1u);
    EXPECT_EQ(trace.iterations[0].Ah, 0.0f);
    EXPECT_EQ(trace.iterations[0].EtaH, -std::numeric_limits<float>::infinity());
    // Dividing by an infinite EtaH leaves a zero resistance for the strip, which pulls Rsys to
    // zero and meets R at once. The comparison accepts a zero of either sign.
    EXPECT_EQ(trace.iterations[0].Rsys, 0.0f);
    EXPECT_EQ(s.N, 1.0f);
    EXPECT_TRUE(Prints(s.NeedSectionV, "96.85065"));
    EXPECT_TRUE(Prints(s.NeedSectionH, "111.6099"));
}

TEST(Sizing, DepthNotEnteredFIsUsed)
{
    CalcState a = Defaults(), b = Defaults();
    b.F = 2.5f;
    RecordingSink sink;
    CalculateEarthing(a, sink);
    CalculateEarthing(b, sink);
    // Exact equality is right here: F must not enter the calculation at all, so both runs perform
    // the same arithmetic.
    EXPECT_EQ(a.N, b.N);
    EXPECT_EQ(a.NeedSectionV, b.NeedSectionV);
    EXPECT_EQ(a.NeedSectionH, b.NeedSectionH);
}

// A sizing computed ahead of its turn stores what CalculateEarthing would, or
// leaves the point to its turn; one that would report or fail always goes to
// its turn. Random sets with odd values, each field swept over four values,
// infinities and NaN among them.
TEST(Sizing, AheadStoresWhatTheSizingInItsTurnWould)
{
    RandomParameters random(4711);
    const float odd[] = {std::numeric_limits<float>::infinity(),
                         -std::numeric_limits<float>::infinity(), std::nanf("")};
    int found = 0, uneconomical = 0, reported = 0, failed = 0;
    for (int n = 0; n < 5000; ++n) {
        CalcState state = random.Parameters();
        state.QuietFlag = static_cast<float>(random.Uniform(0, 1));
        state.Depth = random.Value(0.8f);
        state.NeedSectionV = 7; // left by an earlier sizing
        const ParameterDefinition &swept = kParameterTable[random.Uniform(0, kParameterCount - 1)];
        // The sizing reads the depth in F's stead.
        const auto field = swept.field == &CalcState::F ? &CalcState::Depth : swept.field;
        float values[kSizingLanes];
        // About one value in fifty is an infinity or NaN; the rest are drawn around the field's
        // default, so most sets still reach an ordinary result.
        for (float &v : values)
            v = random.Uniform(0, 49) ? random.Value(swept.defaultValue)
                                      : odd[random.Uniform(0, std::size(odd) - 1)];
        SizingAhead ahead[kSizingLanes];
        CalculateEarthingAhead(state, field, values, kSizingLanes, ahead);
        for (int j = 0; j < kSizingLanes; ++j) {
            // Works on a copy, so that state stays as the baseline for the next lane and for the
            // check that the section is left alone.
            CalcState inTurn = state;
            inTurn.*field = values[j];
            RecordingSink sink;
            bool threw = false;
            try {
                CalculateEarthing(inTurn, sink);
            } catch (const EMathError &) {
                threw = true;
            }
            // True only if the warning is the sole message. A logarithm report, alone or together
            // with the warning, falls into the branch below instead.
            const bool warns = sink.texts == std::vector<std::string>{kUneconomicalText};
            SCOPED_TRACE(testing::Message()
                         << "set " << n << ", " << swept.letter << " = " << values[j]);
            // Nothing computed ahead may stand in for a sizing that throws or reports, because
            // those effects have to happen in its turn. One sizing can count as both failed and
            // reported.
            if (threw || !(sink.texts.empty() || warns)) {
                failed += threw;
                reported += !sink.texts.empty();
                EXPECT_EQ(ahead[j].outcome, SizingAhead::InTurn);
                continue;
            }
            switch (ahead[j].outcome) {
            case SizingAhead::Found:
                ++found;
                EXPECT_FALSE(warns);
                // Compares bits because == would reject two equal NaNs and accept zeros of
                // opposite sign.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(ahead[j].NeedSectionV),
                          std::bit_cast<std::uint32_t>(inTurn.NeedSectionV));
                EXPECT_EQ(std::bit_cast<std::uint32_t>(ahead[j].NeedSectionH),
                          std::bit_cast<std::uint32_t>(inTurn.NeedSectionH));
                break;
            case SizingAhead::Uneconomical:
            case SizingAhead::UneconomicalWarns:
                ++uneconomical;
                EXPECT_EQ(warns, ahead[j].outcome == SizingAhead::UneconomicalWarns);
                // Checks the reference run: an uneconomical sizing leaves the old section in
                // place, which is why only N is compared with the result computed ahead.
                EXPECT_EQ(std::bit_cast<std::uint32_t>(inTurn.NeedSectionV),
                          std::bit_cast<std::uint32_t>(state.NeedSectionV));
                break;
            case SizingAhead::InTurn: // allowed: the sizing in its turn does it
                // Goes on to the next lane, skipping the comparison of N and leaving the counters
                // alone.
                continue;
            }
            EXPECT_EQ(std::bit_cast<std::uint32_t>(ahead[j].N),
                      std::bit_cast<std::uint32_t>(inTurn.N));
        }
    }
    // Every way a sizing ends is met.
    EXPECT_GE(found, 1000);
    // These minimums keep the loop from passing emptily: answering InTurn every time would satisfy
    // each check inside it, but would leave found and uneconomical at 0.
    EXPECT_GE(uneconomical, 100);
    EXPECT_GE(reported, 100);
    EXPECT_GE(failed, 100);
}
