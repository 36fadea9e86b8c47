/*
 * Turns the raw bytes of a table file into records of fields. ReadTextTable refuses what is not
 * text, brings the rest to UTF-8, settles the separator from a "sep=" line or by DetectSeparator,
 * and hands the text to SplitRecords. Each stage relies on the one before: the splitter compares
 * single bytes, which works because UTF-8 never uses ASCII bytes inside a longer character. Line
 * numbers are counted along the way, so that messages can point into the file as the user sees it.
 */
#include "TextTable.h"

#include <cstring>

namespace {

// Windows-1251 from 0x80 to 0xBF; 0xC0 to 0xFF are U+0410 to U+044F in
// order. 0x98 has no character.
constexpr char16_t kWindows1251High[64] = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021, // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F, // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, // 90
    0x0000, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F, // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7, // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407, // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7, // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457, // B8
};

// Writes one to three bytes, so `c` must be below 0x10000, as everything in Windows-1251 is.
// U+0410 becomes D0 90, and U+2116 becomes E2 84 96.
void AppendUtf8(std::string &out, char32_t c)
{
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Whether `bytes` is well-formed UTF-8 (no overlong forms, no surrogates).
bool IsUtf8(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        int extra;
        char32_t c;
        if (b < 0x80) {
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            extra = 1;
            c = b & 0x1F;
        } else if ((b & 0xF0) == 0xE0) {
            extra = 2;
            c = b & 0x0F;
        } else if ((b & 0xF8) == 0xF0) {
            extra = 3;
            c = b & 0x07;
        } else {
            return false;
        }
        // A sequence cut off by the end of the text is malformed; the test also keeps the loop
        // below inside `bytes`.
        if (i + extra >= bytes.size())
            return false;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if ((next & 0xC0) != 0x80)
                return false;
            c = (c << 6) | (next & 0x3F);
        }
        // The least code point that needs each number of extra bytes; anything smaller is an
        // overlong form. C0 80 decodes to 0, below 0x80, and is rejected.
        constexpr char32_t kLeast[] = {0, 0x80, 0x800, 0x10000};
        if (c < kLeast[extra] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            return false;
        i += extra + 1;
    }
    return true;
}

// Splits `text` into records of fields as CSV does: a field may be quoted,
// a quote inside doubled, and then hold the separator and line breaks.
// Lines end in "\n" or "\r\n". Blank lines hold no record. A quote never
// closed ends its record at the end of its line, so that one stray quote
// costs one record, not the rest of the file.
std::vector<TextRecord> SplitRecords(std::string_view text, char separator, int firstLine)
{
    std::vector<TextRecord> records;
    int line = firstLine;
    std::size_t i = 0;
    while (i < text.size()) {
        TextRecord record{{}, line};
        bool endOfRecord = false;
        while (!endOfRecord) {
            TextField field{{}, line};
            if (i < text.size() && text[i] == '"') {
                // The opening quote's position is kept so that the scan can return to it if no
                // closing quote turns up.
                const std::size_t opening = i++;
                bool closed = false;
                while (i < text.size()) {
                    if (text[i] == '"') {
                        // A doubled quote stands for one and does not close the field: "a""b"
                        // reads as a"b.
                        if (i + 1 < text.size() && text[i + 1] == '"') {
                            field.text += '"';
                            i += 2;
                            continue;
                        }
                        ++i;
                        closed = true;
                        break;
                    }
                    if (text[i] == '\n')
                        ++line;
                    field.text += text[i++];
                }
                if (!closed) {
                    record.unclosedQuote = static_cast<int>(record.fields.size()) + 1;
                    const std::size_t end = text.find('\n', opening);
                    field.text = text.substr(opening + 1, end == std::string_view::npos
                                                              ? std::string_view::npos
                                                              : end - opening - 1);
                    record.fields.push_back(std::move(field));
                    line = record.fields.back().line + 1;
                    i = end == std::string_view::npos ? text.size() : end + 1;
                    break;
                }
            }
            // Unquoted text, or what follows a closing quote, up to the separator.
            while (i < text.size() && text[i] != separator && text[i] != '\n') {
                // A carriage return is dropped only as part of "\r\n"; a lone one stays in the
                // field.
                if (!(text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n'))
                    field.text += text[i];
                ++i;
            }
            record.fields.push_back(std::move(field));
            // After a separator another field always follows, even at the end of the text, so "a;"
            // gives two fields, the second empty.
            if (i < text.size() && text[i] == separator) {
                ++i;
            } else {
                endOfRecord = true;
                if (i < text.size()) {
                    ++i; // the line feed
                    ++line;
                }
            }
        }
        // A line of separators alone, such as ";;", has several fields and is kept as a record.
        // Skipped lines have still been counted in `line`.
        const bool blank = record.fields.size() == 1 && !record.unclosedQuote &&
                           record.fields[0].text.find_first_not_of(" \t\r") == std::string::npos;
        if (!blank)
            records.push_back(std::move(record));
    }
    return records;
}

// The separator the header line uses: the one of ";", tab and "," it holds
// most often outside quotes (";" before tab before "," when as often).
char DetectSeparator(std::string_view text)
{
    int semicolons = 0, tabs = 0, commas = 0;
    bool quoted = false;
    for (char c : text) {
        // A doubled quote flips the state twice and so changes nothing. A line break inside quotes
        // does not end the header.
        if (c == '"')
            quoted = !quoted;
        else if (!quoted && c == '\n')
            break;
        else if (!quoted && c == ';')
            ++semicolons;
        else if (!quoted && c == '\t')
            ++tabs;
        else if (!quoted && c == ',')
            ++commas;
    }
    // Equal counts fall to the earlier test: "a;b,c" holds one of each and gives ";". A header
    // with no separator at all gives ";" too.
    if (semicolons >= tabs && semicolons >= commas && semicolons > 0)
        return ';';
    if (tabs >= commas && tabs > 0)
        return '\t';
    return commas > 0 ? ',' : ';';
}

std::string SeparatorName(char separator, const TextLanguage &words)
{
    switch (separator) {
    case '\t':
        return words(QT_TRANSLATE_NOOP("variants", "табуляция"));
    case ',':
        return words(QT_TRANSLATE_NOOP("variants", "запятая «,»"));
    default:
        return words(QT_TRANSLATE_NOOP("variants", "точка с запятой «;»"));
    }
}

} // namespace

std::string Trimmed(const std::string &text)
{
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return {};
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// On failure `out` keeps what was converted before the offending byte, so it is of use only when
// the result is true.
bool Windows1251ToUtf8(std::string_view bytes, std::string &out)
{
    out.clear();
    out.reserve(bytes.size() * 2);
    for (char ch : bytes) {
        const auto b = static_cast<unsigned char>(ch);
        if (b < 0x80)
            out += ch;
        else if (b >= 0xC0)
            AppendUtf8(out, 0x0410 + (b - 0xC0));
        else if (const char16_t c = kWindows1251High[b - 0x80])
            AppendUtf8(out, c);
        else
            return false;
    }
    return true;
}

TextTable ReadTextTable(std::string_view bytes, const std::string &name, const TextLanguage &words)
{
    TextTable table;
    // Drops the records but keeps the notes made so far, so a refused table may still say which
    // encoding was taken.
    const auto refuse = [&](const std::string &why) {
        table.refused = true;
        table.refusal = why;
        table.records.clear();
        return table;
    };

    // Comes before the NUL test, since UTF-16 text usually holds zero bytes and would get the less
    // helpful message.
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF"))
        return refuse(words(QT_TRANSLATE_NOOP(
            "variants",
            "файл в кодировке UTF-16; сохраните его как CSV в UTF-8 или Windows-1251")));
    if (bytes.find('\0') != std::string_view::npos)
        return refuse(words(QT_TRANSLATE_NOOP("variants", "это не текстовый файл")));
    std::string text;
    // UTF-8 is tried first because Windows-1251 accepts every byte but 0x98 and would turn UTF-8
    // text into wrong letters. A file with the byte-order mark has declared itself, so it gets no
    // second try as Windows-1251.
    if (bytes.starts_with("\xEF\xBB\xBF")) {
        bytes.remove_prefix(3);
        if (!IsUtf8(bytes))
            return refuse(words(QT_TRANSLATE_NOOP(
                "variants", "файл помечен как UTF-8, но содержит недопустимые для UTF-8 байты")));
        text = bytes;
    } else if (IsUtf8(bytes)) {
        text = bytes;
    } else if (Windows1251ToUtf8(bytes, text)) {
        table.notes.push_back(
            words(QT_TRANSLATE_NOOP("variants", "%1: кодировка Windows-1251"), {name}));
    } else {
        return refuse(
            words(QT_TRANSLATE_NOOP("variants", "это не текст в UTF-8 или Windows-1251")));
    }
    for (char c : text)
        if (static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n')
            return refuse(words(QT_TRANSLATE_NOOP("variants", "это не текстовый файл")));

    // A spreadsheet may name the separator in a first line "sep=;".
    std::string_view body = text;
    int firstLine = 1;
    char separator;
    // strchr would also match a zero byte, but those were refused above. The separator must be
    // alone on its line, so a header that merely begins with "sep=" is read as a header.
    if (body.size() >= 5 && body.starts_with("sep=") && std::strchr(";,\t", body[4]) &&
        (body.size() == 5 || body[5] == '\r' || body[5] == '\n')) {
        separator = body[4];
        const std::size_t end = body.find('\n');
        body.remove_prefix(end == std::string_view::npos ? body.size() : end + 1);
        // The records then start on the file's second line, and their numbers must say so.
        firstLine = 2;
    } else {
        separator = DetectSeparator(text);
    }
    table.records = SplitRecords(body, separator, firstLine);
    // Reached by an empty file, by one of blank lines only, and by a "sep=" line with nothing
    // after it.
    if (table.records.empty())
        return refuse(words(QT_TRANSLATE_NOOP("variants", "файл пуст")));
    table.notes.push_back(words(QT_TRANSLATE_NOOP("variants", "%1: разделитель полей — %2"),
                                {name, SeparatorName(separator, words)}));
    return table;
}

std::string Place(const std::string &name, int line, int column)
{
    return name + ":" + std::to_string(line) + ":" + std::to_string(column);
}

std::string UnclosedQuoteText(const TextLanguage &words)
{
    return words(QT_TRANSLATE_NOOP(
        "variants", "кавычка не закрыта: поле, начатое кавычкой «\"», должно ею и кончаться"));
}
