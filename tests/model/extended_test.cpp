// The floating-point events of the calculation's arithmetic.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "ExtValue.h"
#include "Extended.h"
#include "ProgramName.h"
#include "Sizing.h"
#include "WarningSink.h"

namespace {

// Checks the checked extended-precision arithmetic at its edges: which operations throw and with
// what message, which pass infinities and NaNs on, how truncation wraps to 32 bits, and what the
// logarithm reports. Tables of small actions run through ErrorOf, which turns a throw into text,
// while the logarithm reports through a WarningSink passed to it and still returns a value. The
// executable's name and the truncation switch are state shared by the whole process, so tests that
// change them put them back. The last two tests, built only for inline x87 code, compare that code
// with the C library.
constexpr long double kInf = std::numeric_limits<long double>::infinity();
const long double kNaN = std::numeric_limits<long double>::quiet_NaN();

// The message of the error an action throws, or "" when it throws none.
std::string ErrorOf(const std::function<void()> &action)
{
    // Catches EMathError alone, so an exception of another type escapes and fails the running test
    // instead of passing for an expected error.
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
    // An empty error means the action must finish, and such a row checks its value inside the
    // action. NaN passes through arithmetic quietly but raises when ordered with > or <. An
    // infinity narrows to an infinity, while a finite value too large for the target is an
    // overflow: 1e39 exceeds the largest float, about 3.4028235e38. trunc64 refuses -2^63 although
    // 64 bits can hold it.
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

namespace {

// Errors whose results go on before they are rounded or truncated; Ext
// throws at each. (Unchecked is not for formulas that divide by a result
// that may be an error's.)
constexpr const char *kHiddenErrors[] = {
    "1/0 times 0",    "an overflow less a value", "inf-inf plus a value",
    "0/0 divided by", "an overflow in a double",  "0/0 truncated",
};

// Runs one formula in the arithmetic X, Ext or Unchecked. The case numbers follow the order of
// kHiddenErrors, and the default is its last entry, so a new name needs its own case here.
template <class X>
double HiddenError(int which)
{
    // The square of big is 1e8000, past the extended maximum of about 1.2e4932, though big itself
    // is finite.
    const X zero = Ext(0), one = Ext(1), big = ToExt(1e4000L), inf = ToExt(kInf);
    switch (which) {
    case 0:
        // In plain IEEE arithmetic 1/0 gives infinity and infinity times 0 gives NaN, so the
        // division's error reaches f32 in another form.
        return f32((one / zero) * zero);
    case 1:
        return f32((big * big) - big);
    case 2:
        return f32((inf - inf) + one);
    case 3:
        return f32((zero / zero) / one);
    case 4:
        return f64(big * big);
    default:
        return trunc32(zero / zero);
    }
}

} // namespace

// Wherever Ext throws, Unchecked gives up (or fails as Ext does), however
// far the error's result has gone.
TEST(Extended, UncheckedGivesUpWhereExtThrows)
{
    for (int which = 0; which < static_cast<int>(std::size(kHiddenErrors)); ++which) {
        SCOPED_TRACE(kHiddenErrors[which]);
        EXPECT_THROW(HiddenError<Ext>(which), EMathError);
        // Any exception type will do here, because Unchecked need not fail with EMathError as Ext
        // must.
        EXPECT_ANY_THROW(HiddenError<Unchecked>(which));
    }
}

// Truncation toward zero, then the low 32 bits read as a signed integer.
TEST(Extended, Trunc32KeepsTheLow32Bits)
{
    // 4294967301 is 2^32 + 5, so its low 32 bits give 5. 2^31 sets just the sign bit and reads as
    // INT32_MIN. 4294967295.5 first loses its fraction, leaving 32 one bits, which read as -1.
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
        void Warn(const Message &text, const Message &caption) override
        {
            seen.push_back(Text(text) + " | " + Text(caption));
        }
    } sink;
    // The reports carry the program's name as caption, so it is asked for here and the test holds
    // whatever the test binary is called.
    const std::string caption = ExecutableFileName();

    EXPECT_EQ(ValueOf(ln(0.0, sink)), -kInf);
    EXPECT_EQ(ValueOf(ln(-0.0, sink)), -kInf);
    EXPECT_TRUE(std::isnan(ValueOf(ln(-1.0, sink))));
    EXPECT_TRUE(std::isnan(ValueOf(ln(-HUGE_VAL, sink))));
    // Comparing the whole list also proves that each of the four calls reported exactly once, in
    // call order.
    EXPECT_EQ(sink.seen, (std::vector<std::string>{
                             "log: SING error | " + caption, "log: SING error | " + caption,
                             "log: DOMAIN error | " + caption, "log: DOMAIN error | " + caption}));

    // Emptied so that the final check sees just the calls below, which must report nothing, even
    // for an infinite argument.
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
    // A full path, a bare name with an extension and a bare name. The last one stays set after the
    // loop, and the check below relies on it.
    for (const char *path : {"/opt/lab/earthing", "ЗАЗЕМЛЕНИЕ.EXE", "earthing"}) {
        SetExecutableFileName(path);
        const std::string program = ExecutableFileName();
        SCOPED_TRACE(program);
        struct Sink : WarningSink {
            // Starts true and is cleared for good by the first warning that is not recognised.
            bool all = true;
            void Warn(const Message &text, const Message &caption) override
            {
                all = all && IsLogarithmReport(text, caption);
            }
        } sink;
        ln(0.0, sink);
        ln(-1.0, sink);
        EXPECT_TRUE(sink.all);
        const Message sing = Message::Verbatim("log: SING error");
        // Text and caption must both match: these checks try a wrong text with either caption,
        // then the right text with the wrong caption.
        EXPECT_FALSE(IsLogarithmReport(Message(kUneconomicalText), Message(kErrorCaption)));
        EXPECT_FALSE(IsLogarithmReport(Message(kUneconomicalText), Message::Verbatim(program)));
        EXPECT_FALSE(IsLogarithmReport(sing, Message(kErrorCaption)));
        EXPECT_TRUE(IsLogarithmReport(sing, Message::Verbatim(program)));
    }
    EXPECT_EQ(ExecutableFileName(), "earthing");
    // The directory is dropped but the extension is kept.
    SetExecutableFileName("/opt/lab/ЗАЗЕМЛЕНИЕ.EXE");
    EXPECT_EQ(ExecutableFileName(), "ЗАЗЕМЛЕНИЕ.EXE");
    SetExecutableFileName(""); // no path: the name stays
    EXPECT_EQ(ExecutableFileName(), "ЗАЗЕМЛЕНИЕ.EXE");
    SetExecutableFileName(saved);
}

#if !EARTHING_SOFT_EXTENDED && EARTHING_X87_INLINE

namespace {

// The ten bytes of an x87 value, for comparing bits (NaN included).
bool SameBits(long double a, long double b)
{
    // A long double takes more than ten bytes in memory, and the rest is padding with no defined
    // content, so comparing sizeof bytes could fail on equal values. Using == would not do either:
    // it calls NaN unequal to itself and 0 equal to -0.
    return std::memcmp(&a, &b, 10) == 0;
}

// Sets which truncation the model uses for the life of one scope.
class TruncationPath {
public:
    explicit TruncationPath(bool fisttp) { extended_detail::truncateWithFisttp = fisttp; }
    ~TruncationPath() { extended_detail::truncateWithFisttp = saved_; }

private:
    // Member initialisers run before the constructor's body, so this reads the old setting before
    // the body overwrites it.
    bool saved_ = extended_detail::truncateWithFisttp;
};

} // namespace

// The inline logarithm against the C library's logl: the same bits on both
// sides of each place its instructions change (0.71 and 1.29), at the ends of
// the double range, and on doubles of every magnitude.
TEST(Extended, InlineLogarithmIsTheLibrarysLogl)
{
    std::vector<double> arguments = {
        1.0,     0.5,     2.0,      0.29,        1.29,        0.71, 1e-300, 1e300,     DBL_TRUE_MIN,
        DBL_MIN, DBL_MAX, HUGE_VAL, 1 + 0x1p-52, 1 - 0x1p-53, 24.0, 25.0,   3.1353819, 5.344183};
    for (const double edge : {1.29, 0.71, 1.0})
        for (int k = -2000; k <= 2000; ++k)
            arguments.push_back(edge + k * 0x1p-40);
    // A fixed seed gives the same arguments on every run, so a failure can be repeated.
    std::mt19937_64 random(21);
    for (int k = 0; k < 200000; ++k) {
        // The shift leaves 53 random bits, scaled to [0, 1) and then to [0.5, 2), a range that
        // holds both 0.71 and 1.29.
        const double near = 0.5 + std::ldexp(static_cast<double>(random() >> 11), -53) * 1.5;
        arguments.push_back(near);
        double any;
        // The mask clears the sign and the lowest exponent bit. The exponent field is then at most
        // 0x7FE, never the 0x7FF of infinities and NaNs.
        const std::uint64_t bits = random() & 0x7FEFFFFFFFFFFFFFu; // positive, finite
        std::memcpy(&any, &bits, sizeof any);
        // Zero is replaced because its logarithm is reported, and the sink below counts any report
        // as a failure.
        arguments.push_back(any == 0 ? 1.0 : any);
    }
    struct Quiet : WarningSink {
        void Warn(const Message &, const Message &) override { ADD_FAILURE(); }
    } sink;
    int differ = 0;
    for (const double x : arguments) {
        const long double expected = logl(static_cast<long double>(x));
        // The count goes up only when the bits differ, and just the first five differences are
        // printed; the total is checked after the loop.
        if (!SameBits(ValueOf(ln(x, sink)), expected) && ++differ <= 5)
            ADD_FAILURE() << "ln(" << std::hexfloat << x << ") differs from logl";
    }
    EXPECT_EQ(differ, 0) << "of " << arguments.size();
}

// Truncation with fisttp and with the control-word switch, value for value.
TEST(Extended, BothTruncationsAgree)
{
    // The whole numbers stop at 2^63 - 1 on either side, since trunc64 throws at 2^63 and -2^63.
    // The last value lies just below 1 and must give 0, which rounding to nearest would turn into
    // 1.
    std::vector<long double> values = {0.0L,
                                       -0.0L,
                                       0.95L,
                                       -0.95L,
                                       1.0L,
                                       24.95L,
                                       103.5257L,
                                       -2.9L,
                                       4294967301.0L,
                                       2147483648.0L,
                                       4294967295.5L,
                                       9223372036854775807.0L,
                                       -9223372036854775807.0L,
                                       0x1p-16400L,
                                       0.99999999999999999989L};
    std::mt19937_64 random(7);
    // A 64-bit draw less 2^63 lies in [-2^63, 2^63), and the exponent runs from -70 to -1.
    // Magnitudes thus reach at most 2^62, within trunc64's range, and go down to fractions far
    // below 1.
    for (int k = 0; k < 20000; ++k)
        values.push_back(std::ldexp(static_cast<long double>(random()) - 0x1p63L,
                                    static_cast<int>(random() % 70) - 70));
    for (const long double x : values) {
        // The label is rounded to double, so the value just below 1 shows as 1.
        SCOPED_TRACE(static_cast<double>(x));
        std::int64_t withFisttp, withControlWord;
        {
            // The inner block ends the path's life, restoring the switch before the other
            // truncation is chosen.
            TruncationPath path(true);
            withFisttp = trunc64(ToExt(x));
        }
        {
            TruncationPath path(false);
            withControlWord = trunc64(ToExt(x));
        }
        ASSERT_EQ(withFisttp, withControlWord);
        // Checks against the library too, since both paths could agree on a wrong value.
        ASSERT_EQ(withFisttp, static_cast<std::int64_t>(std::trunc(x)));
    }
}

#endif
