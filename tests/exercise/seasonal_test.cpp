#include <gtest/gtest.h>

#include <string>

#include "Seasonal.h"

// The column nearest the electrode's length among all four, a tie going
// to the shorter column.
TEST(Seasonal, NearestColumnShorterOnATie)
{
    const struct {
        double length;
        std::size_t column;
    } cases[] = {
        {0, 0},     {2.7f, 0}, {3, 0},    {3.99, 0}, {4, 0}, // tie 3 | 5
        {4.01, 1},  {5, 1},    {7.5, 1},                     // tie 5 | 10
        {7.51, 2},  {10, 2},   {15, 2},   {30, 2},           // tie 10 | 50
        {30.01, 3}, {50, 3},   {1e30, 3},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.length);
        EXPECT_EQ(SeasonalColumn(c.length), c.column);
    }
}

// Every zone's row of every column as the coefficient page shows it; the
// panel's defaults (L 2,7 and L1 5 in zone 1) among them.
TEST(Seasonal, CoefficientOfEachZoneAndColumn)
{
    const char *const table[4][4] = {
        // 3 m    5 m    10 m   50 m
        {"1,7", "1,4", "5,5", "4,5"}, // zone 1
        {"1,5", "1,3", "3,5", "3,0"}, // zone 2
        {"1,3", "1,2", "2,5", "2,0"}, // zone 3
        {"1,1", "1,1", "1,5", "1,4"}, // zone 4
    };
    for (int zone = 1; zone <= kClimaticZones; ++zone)
        for (std::size_t c = 0; c < kSeasonalColumns; ++c) {
            SCOPED_TRACE(testing::Message() << "zone " << zone << ", column " << c);
            EXPECT_STREQ(SeasonalCoefficient(zone, kSeasonalLengths[c]), table[zone - 1][c]);
            const std::string heading =
                "Для L=" + std::to_string(static_cast<int>(kSeasonalLengths[c])) + " м";
            EXPECT_EQ(texts::seasonal::columnHeadings[c], heading);
        }
    EXPECT_STREQ(SeasonalCoefficient(1, 2.7f), "1,7");
    EXPECT_STREQ(SeasonalCoefficient(1, 5), "1,4");
}
