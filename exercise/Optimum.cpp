/*
 * Finds a finished study's optimum by exact match on X; the last match wins.
 */
#include "Optimum.h"

int OptimumIndex(const StudyResult &result)
{
    if (result.Ended)
        return -1;
    int index = -1;
    for (int i = 0; i < static_cast<int>(result.Points.size()); ++i)
        if (result.Points[i].X == result.Optimum)
            index = i;
    return index;
}
