#pragma once

// A table as a spreadsheet saves it: the bytes decoded (UTF-8 with or
// without a byte-order mark, or Windows-1251), the field separator found
// (";", "," or a tab, or a spreadsheet's "sep=;" line), and the text split
// into records of fields as CSV quotes them. The class tables and the
// figures students hand in are both read this way.

#include <string>
#include <string_view>
#include <vector>

#include "TextTranslation.h"

// A field of the table, and the line it starts on.
struct TextField {
    std::string text;
    int line;
};

struct TextRecord {
    std::vector<TextField> fields;
    int line; // 1-based line of the file the record starts on
    // The 1-based field whose opening quote is never closed, 0 when none.
    // Such a record ends with that field's line: the lines after it are
    // records of their own.
    int unclosedQuote = 0;
};

struct TextTable {
    bool refused = false;            // not a text table
    std::string refusal;             // why, for standard error, after the file's name
    std::vector<std::string> notes;  // what the reader decided (encoding, separator)
    std::vector<TextRecord> records; // the header first; blank lines hold none
};

// Decodes and splits `bytes`, the content of the file `name` (for the
// notes). A file with NUL bytes, other control characters or UTF-16 is
// refused as not text, and so is an empty one. The notes and the refusal
// are in `words`' language.
TextTable ReadTextTable(std::string_view bytes, const std::string &name,
                        const TextLanguage &words = TextLanguage());

// `text` without the spaces, tabs and carriage returns around it.
std::string Trimmed(const std::string &text);

// "name:line:column", the place of a message about a field.
std::string Place(const std::string &name, int line, int column);

// The message for a field whose opening quote is never closed.
std::string UnclosedQuoteText(const TextLanguage &words = TextLanguage());

// Bytes of Windows-1251 as UTF-8; false when a byte has no character there.
bool Windows1251ToUtf8(std::string_view bytes, std::string &out);
