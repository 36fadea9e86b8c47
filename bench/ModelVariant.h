#pragma once

// A variant of the model (the same sources built another way) in a shared
// library of its own, so that a benchmark can run it beside the model it
// links: its symbols stay inside the library but for these entry points,
// each variant exporting those it is built for.

#include <cstddef>

extern "C" {

// Runs the study of kind 0, 1 or 2 (StudyKind) on the panel's defaults and
// returns its optimum.
float VariantStudy(int kind);

// Runs that study, with the variant that takes the C library's logl, and
// stores the argument of each logl call into `arguments` (at most
// `capacity` of them); returns how many calls there were.
std::size_t VariantStudyLogarithms(int kind, long double *arguments, std::size_t capacity);

// Runs that study, with the variant on the software type that counts its
// operations, and stores how many of each it did into `counts` (indexed by
// SoftOperation) and each logarithm's argument into `arguments` (at most
// `capacity` of them); returns how many logarithms it took.
std::size_t VariantStudyOperations(int kind, long long *counts, double *arguments,
                                   std::size_t capacity);
}
