#pragma once

// The seasonal coefficients K1 (rods) and K2 (strips) as the coefficient
// page shows them, and the rule for reading them: in the row of the
// climatic zone (1 the coldest ... 4 the warmest), the column whose length
// is nearest the electrode's own length, L for K1 and L1 for K2, among all
// four columns (3, 5, 10 and 50 m); at equal distance, the shorter column.
//
//   length, m      2,7   4    5    7,5   8    30   31
//   column, m      3     3    5    5     10   10   50
//
// So the panel's defaults, L 2,7 and L1 5 in zone 1, are K1 = 1,7 and
// K2 = 1,4. Nothing fills K1 and K2 for the user: the faces explain the
// rule, the teachers' command draws its variants by it.

#include <cstddef>
#include <iterator>

#include "Texts.h"

inline constexpr int kClimaticZones = 4;

// The electrode length of each column of the table, m, in the order of the
// column headings texts::seasonal::columnHeadings ("Для L=3 м", ...).
inline constexpr double kSeasonalLengths[] = {3, 5, 10, 50};
inline constexpr std::size_t kSeasonalColumns = std::size(kSeasonalLengths);
static_assert(std::size(texts::seasonal::columns) == kSeasonalColumns);
static_assert(std::size(texts::seasonal::columns[0]) == kClimaticZones);

// The column (0 for 3 m ... 3 for 50 m) for an electrode of `length` m.
// A NaN length takes the first.
std::size_t SeasonalColumn(double length);

// The coefficient's text as the table shows it ("1,7") in climatic zone
// `zone` (1 to 4) for an electrode of `length` m.
const char *SeasonalCoefficient(int zone, double length);
