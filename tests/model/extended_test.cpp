// The floating-point events of the calculation's arithmetic.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "ExtValue.h"
#include "Extended.h"
#include "ProgramName.h"
#include "Sizing.h"
#include "WarningSink.h"

namespace {

constexpr long double kInf = std::numeric_limits<long double>::infinity();
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The message of the error an action throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()> &action)
{
    try {
        action();
    } catch (const EMathError &e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(Extended, ErrorEvents)
{
    const std::string invalid = "Invalid floating point operation";
    const std::string zeroDivide = "Floating point division by zero";
    const std::string overflow = "Floating point overflow";
    const struct {
        const char *name;
        std::function<void()> action;
        std::string error;
    } cases[] = {
        {"0/0", [] { Ext(0) / Ext(0); }, invalid},
        {"inf/inf", [] { ToExt(kInf) / ToExt(-kInf); }, invalid},
        {"inf-inf", [] { ToExt(kInf) - ToExt(kInf); }, invalid},
        {"inf+(-inf)", [] { ToExt(kInf) + ToExt(-kInf); }, invalid},
        {"0*inf", [] { Ext(0) * ToExt(kInf); }, invalid},
        {"1/0", [] { Ext(1) / Ext(0); }, zeroDivide},
        {"-1/-0", [] { Ext(-1) / ToExt(-0.0L); }, zeroDivide},
        {"inf/0 is inf", [] { EXPECT_EQ(ValueOf(ToExt(kInf) / Ext(0)), kInf); }, ""},
        {"NaN/0 is NaN", [] { EXPECT_TRUE(std::isnan(ValueOf(ToExt(kNaN) / Ext(0)))); }, ""},
        {"NaN arithmetic is quiet", [] { EXPECT_TRUE(std::isnan(ValueOf(ToExt(kNaN) * 2 + 1))); },
         ""},
        {"NaN > x", [] { (void)(ToExt(kNaN) > Ext(1)); }, invalid},
        {"x < NaN", [] { (void)(Ext(1) < ToExt(kNaN)); }, invalid},
        {"inf > 100", [] { EXPECT_TRUE(ToExt(kInf) > Ext(100)); }, ""},
        {"f32 of 1e39", [] { f32(ToExt(1e39L)); }, overflow},
        {"f32 just below the rounding edge",
         [] { EXPECT_EQ(f32(ToExt(3.4028235e38L)), 3.4028235e38f); }, ""},
        {"f32 of inf stays inf", [] { EXPECT_EQ(f32(ToExt(-kInf)), -HUGE_VALF); }, ""},
        {"f32 underflows to 0", [] { EXPECT_EQ(f32(ToExt(1e-50L)), 0.0f); }, ""},
        {"f64 of 1e309", [] { f64(ToExt(1e309L)); }, overflow},
        {"extended overflow", [] { ToExt(1e4000L) * ToExt(1e4000L); }, overflow},
        {"trunc64 of 2^63", [] { trunc64(ToExt(9223372036854775808.0L)); }, invalid},
        {"trunc64 of -2^63", [] { trunc64(ToExt(-9223372036854775808.0L)); }, invalid},
        {"trunc64 of NaN", [] { trunc64(ToExt(kNaN)); }, invalid},
        {"trunc64 just below 2^63",
         [] { EXPECT_EQ(trunc64(ToExt(9223372036854775807.0L)), 9223372036854775807LL); }, ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ErrorOf(c.action), c.error);
    }
}

// Truncation toward zero, then the low 32 bits read as a signed integer.
TEST(Extended, Trunc32KeepsTheLow32Bits)
{
    const struct {
        long double x;
        std::int32_t expected;
    } cases[] = {{103.5257L, 103},
                 {-2.9L, -2},
                 {4294967301.0L, 5},
                 {2147483648.0L, INT32_MIN},
                 {4294967295.5L, -1}};
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<double>(c.x));
        EXPECT_EQ(trunc32(ToExt(c.x)), c.expected);
    }
}

TEST(Extended, LogarithmReportsAndGoesOn)
{
    struct Sink : WarningSink {
        std::vector<std::string> seen;
        void Warn(const std::string &text, const std::string &caption) override
        {
            seen.push_back(text + " | " + caption);
        }
    } sink;
    const std::string caption = ExecutableFileName();

    EXPECT_EQ(ValueOf(ln(0.0, sink)), -kInf);
    EXPECT_EQ(ValueOf(ln(-0.0, sink)), -kInf);
    EXPECT_TRUE(std::isnan(ValueOf(ln(-1.0, sink))));
    EXPECT_TRUE(std::isnan(ValueOf(ln(-HUGE_VAL, sink))));
    EXPECT_EQ(sink.seen, (std::vector<std::string>{
                             "log: SING error | " + caption, "log: SING error | " + caption,
                             "log: DOMAIN error | " + caption, "log: DOMAIN error | " + caption}));

    sink.seen.clear();
    EXPECT_EQ(ValueOf(ln(1.0, sink)), 0.0L);
    EXPECT_EQ(ValueOf(ln(HUGE_VAL, sink)), kInf);
    // ln(2) in extended precision, not the double nearest it.
    EXPECT_EQ(ValueOf(ln(2.0, sink)), ValueOf(ToExt(0.693147180559945309417232121458176568L)));
    EXPECT_TRUE(sink.seen.empty());
}

// A window tells the logarithm's reports from the other warnings by their
// text and caption, whatever the program's file is called.
TEST(Extended, LogarithmReportsAreKnownByTextAndCaption)
{
    const std::string saved = ExecutableFileName();
    for (const char *path : {"/opt/lab/earthing", "ЗАЗЕМЛЕНИЕ.EXE", "earthing"}) {
        SetExecutableFileName(path);
        const std::string program = ExecutableFileName();
        SCOPED_TRACE(program);
        struct Sink : WarningSink {
            bool all = true;
            void Warn(const std::string &text, const std::string &caption) override
            {
                all = all && IsLogarithmReport(text, caption);
            }
        } sink;
        ln(0.0, sink);
        ln(-1.0, sink);
        EXPECT_TRUE(sink.all);
        EXPECT_FALSE(IsLogarithmReport(kUneconomicalText, kErrorCaption));
        EXPECT_FALSE(IsLogarithmReport(kUneconomicalText, program));
        EXPECT_FALSE(IsLogarithmReport("log: SING error", kErrorCaption));
    }
    EXPECT_EQ(ExecutableFileName(), "earthing");
    SetExecutableFileName("/opt/lab/ЗАЗЕМЛЕНИЕ.EXE");
    EXPECT_EQ(ExecutableFileName(), "ЗАЗЕМЛЕНИЕ.EXE");
    SetExecutableFileName(""); // no path: the name stays
    EXPECT_EQ(ExecutableFileName(), "ЗАЗЕМЛЕНИЕ.EXE");
    SetExecutableFileName(saved);
}
