#pragma once

// The key a teacher keeps: a compact table, a row per variant with its
// identifier, its eleven parameters, N, and each study's optimum and least
// V, on landscape pages that repeat the headings and say "page k of n", so
// that a class of thirty fits on one page.

#include "Command.h"

// Draws the table of the read variants of `answers`, as a DocumentWriter.
std::string WriteKeyTable(const std::vector<Answer> &answers, const DocumentRequest &request,
                          std::string &document, const std::function<void(std::size_t)> &progress);
