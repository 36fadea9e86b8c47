#pragma once

// The students' sheets: a page per variant to hand out, with the variant's
// identifier, a line for the student's name, the eleven parameters with
// their names and units as the window shows them, what to hand in (the
// figures check grades, under the key's headings), and, given the page's
// address, a QR code of the variant's link, which a phone opens.

#include "Command.h"

// Draws the sheets of the read variants of `answers`, as a DocumentWriter.
std::string WriteSheets(const std::vector<Answer> &answers, const DocumentRequest &request,
                        std::string &document, const std::function<void(std::size_t)> &progress);
