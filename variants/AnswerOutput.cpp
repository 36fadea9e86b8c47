/*
 * Turns finished answers into one of two texts, a CSV table or a JSON document. Both walk the
 * answers in the order given and, inside each, the parameters by index and the studies in the
 * order of kPageOrder. Nothing is calculated here: flags such as sized, hasOptimum and row.read
 * decide whether a figure is written or its place stays blank or null. Messages go through `words`
 * as they are written, except a row's message and a study's error, which go out as stored.
 */
#include "AnswerOutput.h"

#include <cmath>

#include "Grading.h"
#include "PageLink.h"
#include "PointsText.h"
#include "TableWords.h"

namespace {

// The UTF-8 byte-order mark; without it a spreadsheet may read the Cyrillic text in a local code
// page.
constexpr const char *kUtf8Mark = "\xEF\xBB\xBF";

// Three states in one int: negative is not known and gives an empty text, 0 is sufficient,
// anything else is too small. The literals are only marked for translation here, so the caller has
// to pass the result through `words`.
const char *DiameterText(int tooSmall)
{
    return tooSmall < 0 ? ""
           : tooSmall   ? QT_TRANSLATE_NOOP("variants", "слишком мал")
                        : QT_TRANSLATE_NOOP("variants", "достаточен");
}

std::string JsonString(std::string_view text)
{
    static constexpr char kHex[] = "0123456789abcdef";
    std::string out = "\"";
    for (char c : text) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\r':
            out += "\\r";
            break;
        case '\t':
            out += "\\t";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                out += "\\u00";
                out += kHex[(c >> 4) & 0xF];
                out += kHex[c & 0xF];
            } else {
                out += c;
            }
        }
    }
    return out + '"';
}

std::string JsonNumber(float value)
{
    // JSON has no notation for infinity or NaN, so such a value becomes null.
    return std::isfinite(value) ? FloatText(value, ".") : "null";
}

std::string JsonNullable(std::string_view text)
{
    return text.empty() ? "null" : JsonString(text);
}

} // namespace

std::size_t UnreadCount(const std::vector<Answer> &answers)
{
    std::size_t unread = 0;
    for (const Answer &a : answers)
        unread += a.row.read ? 0 : 1;
    return unread;
}

// The header and the rows are built separately and matched by position alone, so a column added to
// one needs its cell at the same place in the other.
std::string AnswersCsv(const std::vector<Answer> &answers, std::string_view decimalSeparator,
                       std::string_view pageUrl, const TextLanguage &words)
{
    const TableFormat format = CsvFormat(decimalSeparator);
    std::vector<std::string> header = {words(kIdHeading), words(kLineHeading), words(kReadHeading),
                                       words(QT_TRANSLATE_NOOP("variants", "Сообщение"))};
    for (const ParameterDefinition &p : kParameterTable)
        header.push_back(p.letter);
    header.insert(header.end(), {"N", words(QT_TRANSLATE_NOOP("variants", "Состав")),
                                 words(QT_TRANSLATE_NOOP("variants", "Диаметр")),
                                 words(QT_TRANSLATE_NOOP("variants", "Проверка задания"))});
    // Each study's optimum and V under the headings check reads, then the rest.
    static_assert(kGradedFigureCount == 1 + 2 * kStudyCount);
    const char *const columns[] = {QT_TRANSLATE_NOOP("variants", "%1: N"),
                                   QT_TRANSLATE_NOOP("variants", "%1: итог"),
                                   QT_TRANSLATE_NOOP("variants", "%1: предупреждений"),
                                   QT_TRANSLATE_NOOP("variants", "%1: ошибка")};
    // Entry 0 of kGradedFigures belongs to no study; each study then owns two: k = 0 takes 1 and
    // 2, k = 1 takes 3 and 4. With the four headings above, whose %1 becomes the study's title,
    // that makes six columns a study.
    for (std::size_t k = 0; k < kPageOrder.size(); ++k) {
        header.push_back(words(kGradedFigures[1 + 2 * k]));
        header.push_back(words(kGradedFigures[2 + 2 * k]));
        for (const char *column : columns)
            header.push_back(words(column, {StudyRowOf(kPageOrder[k]).title}));
    }
    if (!pageUrl.empty())
        header.push_back(words(kLinkHeading));

    std::string out = kUtf8Mark + TableLine(header, format);
    // A missing figure gives an empty cell, so it can't be mistaken for a computed 0.
    const auto number = [&](bool present, float value) {
        return present ? FloatText(value, decimalSeparator) : std::string();
    };
    for (const Answer &a : answers) {
        std::vector<std::string> fields = {a.row.id, std::to_string(a.row.line),
                                           words(a.row.read ? kYes : kNo), a.row.message};
        // An unread row still gets a cell for every parameter, empty, which keeps the later
        // columns in line with their headings.
        for (std::size_t p = 0; p < kParameterCount; ++p)
            fields.push_back(a.row.read ? CommaText(a.row, p) : "");
        fields.insert(fields.end(),
                      {a.sized ? FloatText(a.N, decimalSeparator) : "", words(a.compositionMessage),
                       words(DiameterText(a.diameterTooSmall)), words(a.taskCheck)});
        for (const StudyAnswer &s : a.studies) {
            // Six cells, in the order of the study's six headings. The warning count is left blank
            // for an unread row, since 0 would say that the study ran without warnings.
            fields.insert(fields.end(), {number(s.hasOptimum, s.optimum), number(s.hasOptimum, s.V),
                                         number(s.hasOptimum, s.N), words(s.summaryMessage),
                                         a.row.read ? std::to_string(s.warnings) : "", s.error});
        }
        // The same test on pageUrl as for the heading, so both appear or neither does; an unread
        // row has the column but no link.
        if (!pageUrl.empty())
            fields.push_back(a.row.read ? PageLink(pageUrl, a.row) : "");
        out += TableLine(fields, format);
    }
    return out;
}

std::string AnswersJson(const std::vector<Answer> &answers, std::string_view pageUrl,
                        const TextLanguage &words)
{
    std::string out = "{\n  \"variants\": [";
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const Answer &a = answers[i];
        out += i ? ",\n    {" : "\n    {";
        out += "\"id\": " + JsonString(a.row.id) + ", \"line\": " + std::to_string(a.row.line) +
               ", \"read\": " + (a.row.read ? "true" : "false");
        // An unread variant ends here with only its id, line, read flag and message. A program
        // reading the document must look at "read" before it expects the other keys.
        if (!a.row.read) {
            out += ", \"message\": " + JsonString(a.row.message) + "}";
            continue;
        }
        // Parameters are written as strings, straight from the row's texts, so a decimal comma in
        // one can't break the JSON.
        out += ", \"parameters\": {";
        for (std::size_t p = 0; p < kParameterCount; ++p)
            out += std::string(p ? ", " : "") + JsonString(kParameterTable[p].letter) + ": " +
                   JsonString(a.row.texts[p]);
        out += "}, \"N\": " + (a.sized ? JsonNumber(a.N) : "null") +
               ", \"composition\": " + JsonNullable(words(a.compositionMessage)) +
               ", \"diameterTooSmall\": " +
               (a.diameterTooSmall < 0 ? "null"
                : a.diameterTooSmall   ? "true"
                                       : "false") +
               ", \"taskCheck\": " + JsonNullable(words(a.taskCheck)) + ", \"studies\": [";
        for (std::size_t k = 0; k < kPageOrder.size(); ++k) {
            const StudyAnswer &s = a.studies[k];
            out += std::string(k ? ", " : "") +
                   "{\"study\": " + JsonString(StudyRowOf(kPageOrder[k]).title) +
                   ", \"optimum\": " + (s.hasOptimum ? JsonNumber(s.optimum) : "null") +
                   ", \"V\": " + (s.hasOptimum ? JsonNumber(s.V) : "null") +
                   ", \"N\": " + (s.hasOptimum ? JsonNumber(s.N) : "null") +
                   ", \"summary\": " + JsonNullable(words(s.summaryMessage)) +
                   ", \"warnings\": " + std::to_string(s.warnings) +
                   ", \"error\": " + JsonNullable(s.error) + "}";
        }
        out += "]";
        if (!pageUrl.empty())
            out += ", \"link\": " + JsonString(PageLink(pageUrl, a.row));
        out += "}";
    }
    // An empty list closes its bracket on the same line, giving "variants": [].
    out += answers.empty() ? "]\n}\n" : "\n  ]\n}\n";
    return out;
}
