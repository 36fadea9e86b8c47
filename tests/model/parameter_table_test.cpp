// The parameters' defaults and the limits the task page holds them to.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "ParameterTable.h"

namespace {

// The defaults with L, L1 and F as given.
CalcState With(float L, float L1, float F)
{
    CalcState s = DefaultParameters();
    s.L = L;
    s.L1 = L1;
    s.F = F;
    return s;
}

} // namespace

// The table names eleven different fields in the order L, L1, D, D1, F, Q,
// Q1, I, R, K1, K2, each with its default.
TEST(ParameterTable, OrderAndDefaults)
{
    CalcState s{};
    for (std::size_t i = 0; i < kParameterCount; ++i)
        s.*kParameterTable[i].field = static_cast<float>(i + 1);
    const float read[] = {s.L, s.L1, s.D, s.D1, s.F, s.Q, s.Q1, s.I, s.R, s.K1, s.K2};
    ASSERT_EQ(std::size(read), kParameterCount);
    for (std::size_t i = 0; i < kParameterCount; ++i)
        EXPECT_EQ(read[i], static_cast<float>(i + 1)) << kParameterTable[i].letter;

    const CalcState d = DefaultParameters();
    const float defaults[] = {d.L, d.L1, d.D, d.D1, d.F, d.Q, d.Q1, d.I, d.R, d.K1, d.K2};
    const float expected[] = {2.7f, 5, 0.07f, 0.07f, 0.8f, 210, 180, 40, 4, 1.7f, 1.4f};
    for (std::size_t i = 0; i < kParameterCount; ++i)
        EXPECT_EQ(defaults[i], expected[i]) << kParameterTable[i].letter;
    EXPECT_EQ(d.Depth, 0);
    EXPECT_EQ(d.N, 0);
}

// The limits on the stored 32-bit values: 2.7f is 2.70000005 and lies in,
// 15.0000001 is stored as 15 and lies in, 3.0000002 is 3.00000024 and lies out.
TEST(ParameterTable, TaskLimits)
{
    const float nan = std::nanf("");
    const struct {
        const char *name;
        float L, L1, F;
        const char *message;
    } cases[] = {
        {"defaults", 2.7f, 5, 0.8f, nullptr},
        {"L 2.69999999 is stored as 2.7", 2.69999999f, 5, 0.8f, nullptr},
        {"L 2.6999999", 2.6999999f, 5, 0.8f, kCheckLengthsText},
        {"L 15", 15, 20, 0.8f, nullptr},
        {"L 15.0000001 is stored as 15", 15.0000001f, 20, 0.8f, nullptr},
        {"L 15.000001", 15.000001f, 20, 0.8f, kCheckLengthsText},
        {"L1 equal to L", 3, 3, 0.8f, kCheckLengthsText},
        {"L1 below L", 3, 2.9f, 0.8f, kCheckLengthsText},
        {"L1 just above L", 3, 3.0000003f, 0.8f, nullptr},
        {"L NaN", nan, 5, 0.8f, kCheckLengthsText},
        {"L1 NaN", 3, nan, 0.8f, kCheckLengthsText},
        {"F 0.8", 2.7f, 5, 0.8f, nullptr},
        {"F 0.7999999", 2.7f, 5, 0.7999999f, kCheckDepthText},
        {"F 3", 2.7f, 5, 3, nullptr},
        {"F 3.0000001 is stored as 3", 2.7f, 5, 3.0000001f, nullptr},
        {"F 3.0000002", 2.7f, 5, 3.0000002f, kCheckDepthText},
        {"F NaN passes", 2.7f, 5, nan, nullptr},
        {"L and F both out: the lengths first", 20, 5, 9, kCheckLengthsText},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_STREQ(TaskLimitsMessage(With(c.L, c.L1, c.F)), c.message);
    }
}
