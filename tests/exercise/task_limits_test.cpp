// The limits the task page holds L, L1 and F to.
#include <gtest/gtest.h>

#include <cmath>

#include "ParameterTable.h"
#include "TaskLimits.h"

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

// The limits on the stored 32-bit values: 2.7f is 2.70000005 and lies in,
// 15.0000001 is stored as 15 and lies in, 3.0000002 is 3.00000024 and lies out.
TEST(TaskLimits, TaskPageHoldsLL1AndF)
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
