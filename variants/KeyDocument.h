#pragma once

// The answer key as a PDF document for the teacher: each variant on pages of
// its own, laid out as the window's report, from a window of its own that
// was given the variant's texts and computed V(L), V(L1) and V(F) in turn.
// Needs a QApplication (the offscreen platform will do).

#include <functional>
#include <string>
#include <vector>

#include "Answers.h"

// Writes the read variants of `answers` to `path`, whole or not at all.
// Returns an empty string, or the message of what went wrong.
// `progress`, when given, is called with the number of variants laid out.
std::string WriteKeyDocument(const std::vector<Answer> &answers, const std::string &path,
                             const std::function<void(std::size_t)> &progress = {});
