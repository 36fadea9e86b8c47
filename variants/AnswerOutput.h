#pragma once

// The answer key as it leaves the command: a CSV table for the teacher's
// spreadsheet or JSON for programs, one entry per variant in input order.

#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "TextTranslation.h"

// The CSV table, UTF-8 with a byte-order mark, with the window's export
// rules: ";" between fields under a decimal comma, "," otherwise, lines
// ending in "\r\n". A row per variant: its identifier, its line in the
// input, whether it was read (and why not), its eleven parameters (with the
// decimal comma), N and the composition, the rod
// diameter check, the task page's check, then for V(L), V(L1) and V(F) the
// optimum (swept value, V, N), the summary, the number of warnings and the
// error; a link to the browser page last when `pageUrl` is not empty. Every
// number reads back as the very 32-bit float the study produced. The
// headings and the words in the cells are in `words`' language; the
// numbers are the same in every language.
std::string AnswersCsv(const std::vector<Answer> &answers, std::string_view decimalSeparator,
                       std::string_view pageUrl, const TextLanguage &words = TextLanguage());

// The same as a JSON document (UTF-8, no byte-order mark); numbers with a
// decimal point, null where there is none; its keys the same in every
// language, its texts in `words`' language.
std::string AnswersJson(const std::vector<Answer> &answers, std::string_view pageUrl,
                        const TextLanguage &words = TextLanguage());

// The number of answers whose row could not be read.
std::size_t UnreadCount(const std::vector<Answer> &answers);
