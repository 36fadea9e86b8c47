#include <gtest/gtest.h>

#include "Sizing.h"

TEST(Sizing, Smoke)
{
    struct Sink : WarningSink {
        void Warn(const std::string &, const std::string &) override {}
    } sink;
    CalcState s{};
    s.L = 2.7f;
    s.L1 = 5;
    s.D = 0.07f;
    s.D1 = 0.07f;
    s.Q = 210;
    s.Q1 = 180;
    s.I = 40;
    s.R = 4;
    s.K1 = 1.7f;
    s.K2 = 1.4f;
    s.Depth = 0.8f;
    CalculateEarthing(s, sink);
    EXPECT_EQ(s.N, 24);
    printf("%.7g %.7g\n", s.NeedSectionV, s.NeedSectionH);
}
