#pragma once

// Which point of a finished study is its optimum: the point the chart rings,
// the read-out introduces as the optimum and the summary names. It is the
// last point of least V (its X is the result's Optimum), also when no V is
// at most 1 000 000 dm^3 and OptimumFound is false: the summary names that
// point then too.

#include "VolumeStudy.h"

// Index in result.Points of the optimum; -1 for a study the user ended, or
// for no point at the optimum's X.
int OptimumIndex(const StudyResult &result);
