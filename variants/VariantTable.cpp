/*
 * Turns the bytes of a spreadsheet export into variant rows, in one pass over the header and one
 * over the records. The header pass maps each parameter to its column and picks the identifier
 * column, and the row pass then looks fields up through that map. Problems come in two grades: a
 * bad header or a repeated identifier refuses the whole table, while a bad field marks just its
 * own row and reading goes on. The numbers are parsed only to test them; rows keep the text and
 * the separator that read it, from which the comma form is made later.
 */
#include "VariantTable.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "Errors.h"
#include "ParameterTexts.h"
#include "TextTable.h"

namespace {

// The sizes are compared first because std::equal is given no end for the letter. The casts matter
// since toupper is undefined for negative char values, which UTF-8 headings can contain.
bool SameLetter(const std::string &heading, const char *letter)
{
    const std::string_view l(letter);
    return heading.size() == l.size() &&
           std::equal(heading.begin(), heading.end(), l.begin(), [](char a, char b) {
               return std::toupper(static_cast<unsigned char>(a)) ==
                      std::toupper(static_cast<unsigned char>(b));
           });
}

} // namespace

float ReadParameterText(const std::string &text, std::string *separator)
{
    return ReadParameterText(text, SeparatorRule::CommaOrPoint(), separator);
}

// Relies on the separator recorded when the row was read: "12.5" read with "." becomes "12,5",
// while any other text comes back unchanged.
std::string CommaText(const VariantRow &row, std::size_t p)
{
    std::string text = row.texts[p];
    if (row.separators[p] == ".")
        if (const std::size_t dot = text.find('.'); dot != std::string::npos)
            text[dot] = ',';
    return text;
}

VariantTable ReadVariantTable(std::string_view bytes, const std::string &name,
                              const TextLanguage &words)
{
    VariantTable table;
    // Drops rows gathered so far but keeps the notes, so a refused table never carries a partial
    // list.
    const auto refuse = [&](const std::string &why) {
        table.refused = true;
        table.refusal = name + ": " + why;
        table.rows.clear();
        return table;
    };

    const TextTable text = ReadTextTable(bytes, name, words);
    if (text.refused)
        return refuse(text.refusal);
    table.notes = text.notes;
    const std::vector<TextRecord> &records = text.records;
    if (records.front().unclosedQuote)
        return refuse(
            words(QT_TRANSLATE_NOOP("variants", "заголовок: %1"), {UnclosedQuoteText(words)}));

    // The header: which column holds what.
    const TextRecord &header = records.front();
    // Zero-based column of each parameter, with -1 for one not yet seen, which also exposes
    // repeats and omissions.
    std::array<int, kParameterCount> columnOf;
    columnOf.fill(-1);
    int idColumn = -1;
    for (int c = 0; c < static_cast<int>(header.fields.size()); ++c) {
        const std::string heading = Trimmed(header.fields[c].text);
        bool parameter = false;
        for (std::size_t p = 0; p < kParameterCount; ++p) {
            if (!SameLetter(heading, kParameterTable[p].letter))
                continue;
            if (columnOf[p] >= 0)
                return refuse(
                    words(QT_TRANSLATE_NOOP("variants", "столбец %1 назван в заголовке дважды"),
                          {kParameterTable[p].letter}));
            columnOf[p] = c;
            parameter = true;
        }
        if (parameter)
            continue;
        // An empty heading qualifies here too, so a blank first column becomes the identifier
        // column.
        if (idColumn < 0)
            idColumn = c;
        else if (!heading.empty() && !InSomeLanguage(heading, kLinkHeading))
            table.notes.push_back(
                Place(name, header.line, c + 1) + ": " +
                words(
                    QT_TRANSLATE_NOOP(
                        "variants", "столбец «%1» не читается: варианты обозначены столбцом «%2»"),
                    {heading, Trimmed(header.fields[idColumn].text)}));
    }
    for (std::size_t p = 0; p < kParameterCount; ++p)
        if (columnOf[p] < 0)
            return refuse(words(QT_TRANSLATE_NOOP("variants", "в заголовке нет столбца %1"),
                                {kParameterTable[p].letter}));
    if (idColumn < 0)
        return refuse(words(QT_TRANSLATE_NOOP(
            "variants", "в заголовке нет столбца с обозначением варианта (например, «Вариант»)")));
    if (records.size() < 2)
        return refuse(words(QT_TRANSLATE_NOOP("variants", "в файле нет ни одного варианта")));

    std::map<std::string, int> lineOfId;
    for (std::size_t r = 1; r < records.size(); ++r) {
        const TextRecord &record = records[r];
        VariantRow row;
        row.line = record.line;
        const int columns = static_cast<int>(record.fields.size());
        if (idColumn < columns)
            row.id = Trimmed(record.fields[idColumn].text);

        // Takes a zero-based column and reports it one-based. A field has its own line, which may
        // differ from the record's; a column the row lacks falls back to the record's line.
        const auto unread = [&](int column, const std::string &why) {
            const int line = column < columns ? record.fields[column].line : record.line;
            row.message = Place(name, line, column + 1) + ": " + why;
        };
        if (record.unclosedQuote) {
            // unclosedQuote is a one-based column, zero meaning none, hence the subtraction.
            unread(record.unclosedQuote - 1, UnclosedQuoteText(words));
        } else if (row.id.empty()) {
            unread(idColumn, words(QT_TRANSLATE_NOOP("variants", "нет обозначения варианта")));
        } else {
            // emplace leaves an existing entry alone, so on a repeat at->second is the earlier
            // row's line.
            const auto [at, inserted] = lineOfId.emplace(row.id, row.line);
            if (!inserted)
                return refuse(
                    words(QT_TRANSLATE_NOOP("variants",
                                            "вариант «%1» встречается дважды, в строках %2 и %3"),
                          {row.id, std::to_string(at->second), std::to_string(row.line)}));
        }
        // An empty message doubles as the "no problem yet" flag, so the first problem found is the
        // one reported.
        for (std::size_t p = 0; p < kParameterCount && row.message.empty(); ++p) {
            const int c = columnOf[p];
            if (c >= columns) {
                unread(c, words(QT_TRANSLATE_NOOP("variants", "нет столбца %1"),
                                {kParameterTable[p].letter}));
                break;
            }
            row.texts[p] = record.fields[c].text;
            try {
                ReadParameterText(row.texts[p], &row.separators[p]);
            } catch (const Exception &e) {
                unread(c, std::string(kParameterTable[p].letter) + ": " + e.message());
            }
        }
        // Blank surplus fields are tolerated: with 12 headings and 14 fields, indexes 12 and 13
        // are checked, and text in the first is reported as column 13.
        for (int c = static_cast<int>(header.fields.size()); c < columns && row.message.empty();
             ++c)
            if (!Trimmed(record.fields[c].text).empty())
                unread(c, words(QT_TRANSLATE_NOOP(
                              "variants", "лишнее поле: в заголовке столько столбцов нет")));
        // Unreadable rows are kept as well, so callers must check read before using the texts.
        row.read = row.message.empty();
        table.rows.push_back(std::move(row));
    }
    return table;
}
