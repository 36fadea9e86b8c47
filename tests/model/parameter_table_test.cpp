// The parameters' defaults.
#include <gtest/gtest.h>

#include <iterator>

#include "ParameterTable.h"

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
