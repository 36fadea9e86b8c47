/*
 * Checks how OptimumIndex finds the place of a study's optimum among its points, or returns -1
 * when there is none to show. One test runs a real V(L) study from the default parameters and
 * compares the index with the computed points; the other passes results built by hand.
 */
#include <gtest/gtest.h>

#include "Optimum.h"
#include "ParameterTable.h"

namespace {

struct Silent : StudySink {
    void Warn(const Message &, const Message &) override {}
    void ShowComposition(const Message &) override {}
    void ClearPoints() override {}
    void AddPoint(const VolumePoint &) override {}
    void ShowSummary(const Message &) override {}
};

} // namespace

// The optimum is the point at the result's Optimum, the last of least V,
// whether or not some V is at most 1 000 000 dm^3.
TEST(Optimum, LastPointOfLeastV)
{
    const struct {
        const char *name;
        float I; // A; the rest as the panel starts
        bool found;
    } cases[] = {
        {"the defaults", 40, true},
        {"no V up to 1 000 000", 1'000'000, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CalcState state = DefaultParameters();
        state.I = c.I;
        Silent sink;
        const StudyResult result = RunVolumeStudy(StudyKind::StudyL, state, sink);
        ASSERT_EQ(result.OptimumFound, c.found);
        // The index is asserted non-negative before it is used as a subscript, since -1 means no
        // point.
        const int index = OptimumIndex(result);
        ASSERT_GE(index, 0);
        const VolumePoint &optimum = result.Points[index];
        EXPECT_EQ(optimum.X, result.Optimum);
        EXPECT_FLOAT_EQ(optimum.X, 3.1353819f);
        for (std::size_t i = 0; i < result.Points.size(); ++i)
            EXPECT_TRUE(i <= static_cast<std::size_t>(index) ? result.Points[i].V >= optimum.V
                                                             : result.Points[i].V > optimum.V)
                << i;
    }
}

TEST(Optimum, NoneForAnEndedStudyOrNoSuchPoint)
{
    // V is least, 4, at both X = 2 and X = 3; Optimum 3 gives index 2. Ended alone then turns the
    // answer into -1, and 2.5 equals no point's X.
    StudyResult result;
    result.Points = {{1, 5, 2}, {2, 4, 2}, {3, 4, 2}, {4, 6, 2}};
    result.Optimum = 3;
    EXPECT_EQ(OptimumIndex(result), 2);
    result.Ended = true;
    EXPECT_EQ(OptimumIndex(result), -1);
    result.Ended = false;
    result.Optimum = 2.5f;
    EXPECT_EQ(OptimumIndex(result), -1);
}
