#pragma once

// The answer key as a PDF document for the teacher: each variant on pages of
// its own, laid out as the window's report (KeyReport), drawn with Qt from
// its answer, no window involved. Needs a QApplication (the offscreen
// platform will do).

#include <functional>
#include <string>
#include <vector>

#include "Command.h"

// Draws the read variants of `answers` into `document`, as a DocumentWriter.
std::string WriteKeyDocument(const std::vector<Answer> &answers, const DocumentRequest &request,
                             std::string &document,
                             const std::function<void(std::size_t)> &progress = {});
