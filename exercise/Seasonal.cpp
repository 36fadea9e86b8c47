#include "Seasonal.h"

std::size_t SeasonalColumn(double length)
{
    // The columns are in increasing length, so the nearest is the first one
    // whose midpoint with the next is not below the length; the midpoints
    // (4, 7,5 and 30 m) are exact, so ties are too, and no difference of a
    // huge length loses the columns' lengths in its rounding.
    std::size_t column = 0;
    while (column + 1 < kSeasonalColumns &&
           length > (kSeasonalLengths[column] + kSeasonalLengths[column + 1]) / 2)
        ++column;
    return column;
}

const char *SeasonalCoefficient(int zone, double length)
{
    return texts::seasonal::columns[SeasonalColumn(length)][zone - 1];
}
