#pragma once

// A table of variants as a teacher keeps it in a spreadsheet: a header row
// naming an identifier column and the eleven parameters by their letters, in
// any order, then one variant per row. Fields are separated by ";", "," or a
// tab (the one the header uses), may be quoted as CSV quotes them, and hold
// the numbers with a decimal comma or point, as the panel's fields would.
// The letters are matched without regard to case; the first column whose
// heading is none of them names the variants, and any later such column is
// left unread (a note says so, except for the links column kLinkHeading).

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "ParameterTable.h"
#include "TableWords.h"

// The eleven texts of one variant, in the panel's order (L, L1, ..., K2),
// as written in the file.
using ParameterTexts = std::array<std::string, kParameterCount>;

// One row of the table.
struct VariantRow {
    std::string id;
    int line = 0;      // 1-based line of the file the row starts on
    bool read = false; // every parameter could be read
    // Why the row could not be read, with its line and column; empty when read.
    std::string message;
    ParameterTexts texts;
    // The decimal separator each text was read with: "," or ".".
    std::array<std::string, kParameterCount> separators;
};

// What was made of a whole file.
struct VariantTable {
    bool refused = false;           // the file as a whole cannot be used
    std::string refusal;            // why, for standard error
    std::vector<std::string> notes; // what the reader decided (encoding, separator)
    std::vector<VariantRow> rows;   // in file order
};

// Reads `bytes`, the whole content of the file `name` (the name is only for
// the messages). UTF-8 with or without a byte-order mark is taken as it is;
// a file that is not valid UTF-8 but could be Windows-1251 is taken as that
// (and a note says so); a file with NUL bytes or UTF-16 is refused as not
// text, and so are an empty file, a file without variants, a header without
// an identifier column or with a parameter missing or named twice, and
// duplicate identifiers. The messages are in `words`' language; the links
// column is known by its heading in any language.
VariantTable ReadVariantTable(std::string_view bytes, const std::string &name,
                              const TextLanguage &words = TextLanguage());

// The text of parameter `p` of `row` as the exercise writes it: a text read
// with a decimal point gets the comma in its place.
std::string CommaText(const VariantRow &row, std::size_t p);

// The number a parameter text stands for, read by the tables' separator
// rule, SeparatorRule::CommaOrPoint() (ParameterTexts.h): a decimal comma
// or else a decimal point. Throws what the panel's reading throws for a
// text neither reads (EConvertError, EOverflow); `separator` gets the one
// that read it.
float ReadParameterText(const std::string &text, std::string *separator = nullptr);
