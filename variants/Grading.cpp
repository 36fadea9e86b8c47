/*
 * Marks the figures students hand in against the key, and writes both the form they fill in and
 * the table of grades. GradeHandedIn finds the columns of both tables by heading, gives each
 * figure of a readable row a verdict through ReadDecimalText and GradeFigure, and lists the other
 * rows as bad. Its result covers the key's variants in the key's order, handed in or not, and
 * GradesCsv turns it into text. The default comparison works on whole numbers of any size, so
 * floating-point rounding cannot decide whether a rounded answer is right.
 */
#include "Grading.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>

#include "Errors.h"
#include "PointsText.h"
#include "TableWords.h"
#include "TextTable.h"
#include "VariantTable.h"

namespace {

// A non-negative integer of any size, for comparing a decimal text with a
// binary float exactly: 32-bit limbs, least significant first.
class Natural {
public:
    // Zero is held as no limbs at all.
    explicit Natural(std::uint64_t value = 0)
    {
        for (; value; value >>= 32)
            limbs_.push_back(static_cast<std::uint32_t>(value));
    }
    // Takes digits alone, without sign or separator. Leading zeros add nothing, and an empty text
    // gives zero.
    static Natural FromDigits(std::string_view digits)
    {
        Natural n;
        for (char c : digits) {
            n.MultiplyAdd(10, static_cast<std::uint32_t>(c - '0'));
        }
        return n;
    }
    void MultiplyAdd(std::uint32_t factor, std::uint32_t addend = 0)
    {
        std::uint64_t carry = addend;
        for (std::uint32_t &limb : limbs_) {
            // The product is at most (2^32 - 1)^2 and the carry is below 2^32, so the sum fits in
            // 64 bits; its low half is the new limb and its high half the next carry.
            const std::uint64_t v = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(v);
            carry = v >> 32;
        }
        if (carry)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
        Trim();
    }
    void MultiplyByPowerOfTen(int power)
    {
        for (int i = 0; i < power; ++i)
            MultiplyAdd(10);
    }
    // Shifts whole limbs first, then the remaining 0 to 31 bits. Zero limbs go in without a Trim,
    // so the value must be above zero when `bits` is 32 or more. GradeFigure sees to that by
    // turning away texts with fewer than three significant digits, a zero among them.
    void ShiftLeft(int bits)
    {
        for (; bits >= 32; bits -= 32)
            limbs_.insert(limbs_.begin(), 0);
        // With no bits left, the loop below would shift a 32-bit limb by 32, which C++ leaves
        // undefined.
        if (bits == 0 || limbs_.empty())
            return;
        std::uint32_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            const std::uint32_t next = limb >> (32 - bits);
            limb = (limb << bits) | carry;
            carry = next;
        }
        if (carry)
            limbs_.push_back(carry);
    }
    friend int Compare(const Natural &a, const Natural &b)
    {
        // More limbs mean a larger number only while the top limb is not zero, which is what Trim
        // is for. At equal length the highest limb that differs decides.
        if (a.limbs_.size() != b.limbs_.size())
            return a.limbs_.size() < b.limbs_.size() ? -1 : 1;
        for (std::size_t i = a.limbs_.size(); i-- > 0;)
            if (a.limbs_[i] != b.limbs_[i])
                return a.limbs_[i] < b.limbs_[i] ? -1 : 1;
        return 0;
    }
    // a - b, for a >= b.
    friend Natural Difference(const Natural &a, const Natural &b)
    {
        Natural d = a;
        std::int64_t borrow = 0;
        for (std::size_t i = 0; i < d.limbs_.size(); ++i) {
            // A negative result borrows 2^32 from the next limb: 0 - 1 gives v = -1, a borrow of 1
            // and the limb 4294967295.
            std::int64_t v = std::int64_t(d.limbs_[i]) - borrow -
                             (i < b.limbs_.size() ? std::int64_t(b.limbs_[i]) : 0);
            borrow = v < 0;
            d.limbs_[i] = static_cast<std::uint32_t>(v + (borrow << 32));
        }
        // Equal top limbs cancel to zero and must go before the result is compared with another
        // number.
        d.Trim();
        return d;
    }

private:
    void Trim()
    {
        while (!limbs_.empty() && limbs_.back() == 0)
            limbs_.pop_back();
    }
    std::vector<std::uint32_t> limbs_;
};

// Whether |text - key| <= half a unit in the text's last digit, exactly.
// With key = m 2^e and text = a 10^-s, both sides times 10^(s+1) 2^-e
// (or 10^(s+1) when e >= 0) are integers.
bool WithinHalfLastDigit(const DecimalText &text, float key)
{
    // Different signs do not match, except at a key of zero, where the distance alone decides.
    if (text.negative != std::signbit(key) && key != 0)
        return false;
    int exponent;
    const float fraction = std::frexp(std::fabs(key), &exponent);
    // A float has 24 significant bits, so the fraction times 2^24 is a whole number and nothing is
    // lost. For 2.75, frexp gives 0.6875 and the exponent 2, so m is 11534336 and e is 2 - 24 =
    // -22.
    const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 24));
    exponent -= 24;
    Natural given = Natural::FromDigits(text.digits); // a
    given.MultiplyAdd(10);                            // 10 a
    Natural exact(mantissa);                          // m
    exact.MultiplyByPowerOfTen(text.decimals + 1);    // m 10^(s+1)
    // Half a unit of the last digit, 0.5 * 10^-s, times 10^(s+1) is 5 whatever s is.
    Natural half(5);
    // The power of two goes to whichever side keeps everything whole. With the key 2.75, the text
    // "2,76" gives 2760 * 2^22 against 11534336 * 1000 = 2750 * 2^22. The gap of 10 * 2^22 exceeds
    // the half unit of 5 * 2^22, so the text is wrong, while "2,75" leaves no gap.
    if (exponent < 0) {
        given.ShiftLeft(-exponent);
        half.ShiftLeft(-exponent);
    } else {
        exact.ShiftLeft(exponent);
    }
    // Natural has no negative values, so the smaller is taken from the larger.
    const int order = Compare(given, exact);
    const Natural gap = order >= 0 ? Difference(given, exact) : Difference(exact, given);
    // A tie counts as right: for the key 10.125 both "10,12" and "10,13" pass.
    return Compare(gap, half) <= 0;
}

// Puts a point back before the last `decimals` digits: "005" with 2 gives "0.05". Each decimal is
// also one of the digits, so the position cannot fall before the start. from_chars expects a point
// whatever the locale.
double TextValue(const DecimalText &text)
{
    std::string plain = text.digits;
    plain.insert(plain.size() - static_cast<std::size_t>(text.decimals), ".");
    double value = 0;
    std::from_chars(plain.data(), plain.data() + plain.size(), value);
    return text.negative ? -value : value;
}

// The column headed `heading`, in the language of the exercise's texts or in
// that of a translation (the keys, sheets and forms of --lang).
int ColumnOfHeading(const TextRecord &header, const char *heading)
{
    // The first matching column wins when a heading occurs twice.
    for (std::size_t c = 0; c < header.fields.size(); ++c)
        if (InSomeLanguage(Trimmed(header.fields[c].text), heading))
            return static_cast<int>(c);
    return -1;
}

// The key's figures of one variant: its texts, empty where it has none.
struct KeyRow {
    std::array<std::string, kGradedFigureCount> texts;
};

} // namespace

std::optional<DecimalText> ReadDecimalText(std::string_view text)
{
    const std::string trimmed = Trimmed(std::string(text));
    std::string_view t = trimmed;
    DecimalText d;
    if (!t.empty() && (t[0] == '-' || t[0] == '+')) {
        d.negative = t[0] == '-';
        t.remove_prefix(1);
    }
    bool separator = false;
    for (char c : t) {
        if (c >= '0' && c <= '9') {
            d.digits += c;
            // Adds 1 for each digit after the separator. Leading zeros stay in `digits`, because
            // TextValue needs at least `decimals` digits to place the point.
            d.decimals += separator;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            return std::nullopt;
        }
    }
    if (d.digits.empty())
        return std::nullopt;
    const std::size_t first = d.digits.find_first_not_of('0');
    // Counts from the first digit that is not zero to the end, trailing zeros included: "0,0500"
    // has 3, "0,05" has 1 and a text of zeros has 0.
    d.significant = first == std::string::npos ? 0 : static_cast<int>(d.digits.size() - first);
    return d;
}

Verdict GradeFigure(const DecimalText &text, float key, bool integer,
                    std::optional<double> relative)
{
    if (integer)
        return TextValue(text) == double(key) ? Verdict::Right : Verdict::Wrong;
    if (relative)
        return std::fabs(TextValue(text) - double(key)) <= *relative * std::fabs(double(key))
                   ? Verdict::Right
                   : Verdict::Wrong;
    // The half unit of a short text is wide: without this test "3" would pass for a key of 2.75,
    // being only 0.25 away where 0.5 is allowed.
    if (text.significant < 3)
        return Verdict::TooFewDigits;
    return WithinHalfLastDigit(text, key) ? Verdict::Right : Verdict::Wrong;
}

// Gives the text untranslated; GradesCsv passes it through `words`.
const char *VerdictText(Verdict verdict)
{
    switch (verdict) {
    case Verdict::Right:
        return QT_TRANSLATE_NOOP("variants", "верно");
    case Verdict::Wrong:
        return QT_TRANSLATE_NOOP("variants", "неверно");
    case Verdict::TooFewDigits:
        return QT_TRANSLATE_NOOP("variants", "неверно: мало значащих цифр");
    case Verdict::NotHandedIn:
        return QT_TRANSLATE_NOOP("variants", "не сдано");
    case Verdict::NotInKey:
        return QT_TRANSLATE_NOOP("variants", "нет в ключе");
    }
    return "";
}

Grading GradeHandedIn(std::string_view keyBytes, const std::string &keyName,
                      std::string_view handedInBytes, const std::string &handedInName,
                      std::optional<double> relative, const TextLanguage &words)
{
    Grading grading;
    // Drops graded variants but keeps the notes gathered so far. A bad row does not come here: it
    // goes to `badRows` and the grading goes on.
    const auto refuse = [&](const std::string &name, const std::string &why) {
        grading.refused = true;
        grading.refusal = name + ": " + why;
        grading.variants.clear();
        return grading;
    };

    // The key: the variants read, with their figures.
    const TextTable key = ReadTextTable(keyBytes, keyName, words);
    if (key.refused)
        return refuse(keyName, key.refusal);
    const TextRecord &keyHeader = key.records.front();
    const int keyId = ColumnOfHeading(keyHeader, kIdHeading);
    const int keyRead = ColumnOfHeading(keyHeader, kReadHeading);
    std::array<int, kGradedFigureCount> keyColumns;
    for (std::size_t f = 0; f < kGradedFigureCount; ++f)
        keyColumns[f] = ColumnOfHeading(keyHeader, kGradedFigures[f]);
    // The key needs a column for each graded figure. The column telling whether a row was read may
    // be missing, and then no row is skipped on its account.
    if (keyId < 0 || std::count(keyColumns.begin(), keyColumns.end(), -1) > 0)
        return refuse(keyName,
                      words(QT_TRANSLATE_NOOP(
                          "variants", "это не ключ, который пишет answers: в заголовке "
                                      "нет столбцов «Вариант», «N» и оптимумов исследований")));
    // The map sorts by identifier, so `order` keeps the key's own sequence for the result.
    std::vector<std::string> order;
    std::map<std::string, KeyRow> keyRows;
    for (std::size_t r = 1; r < key.records.size(); ++r) {
        const TextRecord &record = key.records[r];
        const auto field = [&](int c) {
            // A missing column or a short row reads as an empty text.
            return c >= 0 && c < static_cast<int>(record.fields.size())
                       ? Trimmed(record.fields[c].text)
                       : std::string();
        };
        if (record.unclosedQuote || field(keyId).empty() ||
            (keyRead >= 0 && !InSomeLanguage(field(keyRead), kYes)))
            continue;
        KeyRow row;
        for (std::size_t f = 0; f < kGradedFigureCount; ++f)
            row.texts[f] = field(keyColumns[f]);
        // When an identifier occurs twice in the key, its first row stays. It must enter `order`
        // once, or the variant would be listed and counted twice.
        if (keyRows.emplace(field(keyId), row).second)
            order.push_back(field(keyId));
    }
    if (order.empty())
        return refuse(keyName, words(QT_TRANSLATE_NOOP(
                                   "variants", "в ключе нет ни одного посчитанного варианта")));

    // The students' table: which columns hold which figures.
    const TextTable handed = ReadTextTable(handedInBytes, handedInName, words);
    // Taken over before the students' table can be refused, so that such a refusal carries the
    // notes of both tables.
    grading.notes = key.notes;
    grading.notes.insert(grading.notes.end(), handed.notes.begin(), handed.notes.end());
    if (handed.refused)
        return refuse(handedInName, handed.refusal);
    const TextRecord &header = handed.records.front();
    if (header.unclosedQuote)
        return refuse(handedInName, words(QT_TRANSLATE_NOOP("variants", "заголовок: %1"),
                                          {UnclosedQuoteText(words)}));
    std::array<int, kGradedFigureCount> columnOf;
    for (std::size_t f = 0; f < kGradedFigureCount; ++f) {
        columnOf[f] = ColumnOfHeading(header, kGradedFigures[f]);
        // These indexes set the order of the figures in the result: that of kGradedFigures,
        // whatever the order of the students' columns.
        if (columnOf[f] >= 0)
            grading.figures.push_back(f);
    }
    int idColumn = ColumnOfHeading(header, kIdHeading);
    // Without a known heading, the first column that is not a figure names the variant: in
    // "Group;N" that is "Group".
    for (int c = 0; c < static_cast<int>(header.fields.size()) && idColumn < 0; ++c)
        if (std::find(columnOf.begin(), columnOf.end(), c) == columnOf.end())
            idColumn = c;
    if (idColumn < 0)
        return refuse(handedInName,
                      words(QT_TRANSLATE_NOOP("variants", "в заголовке нет столбца с обозначением "
                                                          "варианта (например, «Вариант»)")));
    if (grading.figures.empty())
        return refuse(handedInName,
                      words(QT_TRANSLATE_NOOP("variants", "в заголовке нет ни одного числа ключа "
                                                          "(например, «N» или «V(L): Lopt, м»)")));

    std::map<std::string, GradedVariant> graded;
    for (std::size_t r = 1; r < handed.records.size(); ++r) {
        const TextRecord &record = handed.records[r];
        const int columns = static_cast<int>(record.fields.size());
        const auto bad = [&](int column, const std::string &why) {
            // A short row may end before `column`; the line of the record is given then. Columns
            // count from 0 here and from 1 in the message.
            const int line = column < columns ? record.fields[column].line : record.line;
            grading.badRows.push_back(Place(handedInName, line, column + 1) + ": " + why);
        };
        const std::string id = idColumn < columns ? Trimmed(record.fields[idColumn].text) : "";
        if (record.unclosedQuote) {
            bad(record.unclosedQuote - 1, UnclosedQuoteText(words));
            continue;
        }
        if (id.empty()) {
            bad(idColumn, words(QT_TRANSLATE_NOOP("variants", "нет обозначения варианта")));
            continue;
        }
        const auto inKey = keyRows.find(id);
        if (inKey == keyRows.end()) {
            bad(idColumn, words(QT_TRANSLATE_NOOP("variants", "варианта «%1» в ключе нет"), {id}));
            continue;
        }
        // `graded` holds rows read in full, so after an unreadable row a later one for the same
        // variant can still count. Of two readable rows the first counts.
        if (graded.count(id)) {
            bad(idColumn, words(QT_TRANSLATE_NOOP(
                                    "variants",
                                    "вариант «%1» уже сдан в строке %2; эта строка не проверяется"),
                                {id, std::to_string(graded[id].line)}));
            continue;
        }
        GradedVariant variant{id, record.line, {}, 0};
        bool readable = true;
        for (std::size_t f : grading.figures) {
            GradedFigure figure;
            figure.key = inKey->second.texts[f];
            // A short row leaves `given` empty, which means not handed in rather than a bad row.
            if (columnOf[f] < columns)
                figure.given = Trimmed(record.fields[columnOf[f]].text);
            if (figure.given.empty()) {
                figure.verdict = Verdict::NotHandedIn;
            } else if (const std::optional<DecimalText> text = ReadDecimalText(figure.given);
                       !text) {
                // The text is tested before the key's, so it is reported even where the key has no
                // figure. One such text drops the whole row, including the figures already graded.
                bad(columnOf[f],
                    words(QT_TRANSLATE_NOOP("variants", "%1: «%2» не десятичное число"),
                          {words(kGradedFigures[f]), figure.given}));
                readable = false;
                break;
            } else if (figure.key.empty()) {
                figure.verdict = Verdict::NotInKey;
            } else {
                // Figure 0 of kGradedFigures is the one graded as a whole number.
                figure.verdict =
                    GradeFigure(*text, ReadParameterText(figure.key), f == 0, relative);
            }
            variant.right += figure.verdict == Verdict::Right;
            variant.figures.push_back(std::move(figure));
        }
        // Empty fields beyond the heading, as trailing separators leave them, are let through; a
        // filled one drops the row, since nothing tells what it belongs to.
        for (int c = static_cast<int>(header.fields.size()); c < columns && readable; ++c)
            if (!Trimmed(record.fields[c].text).empty()) {
                bad(c, words(QT_TRANSLATE_NOOP("variants",
                                               "лишнее поле: в заголовке столько столбцов нет")));
                readable = false;
            }
        if (readable)
            graded.emplace(id, std::move(variant));
    }

    // Every variant of the key, handed in or not.
    grading.rightPerFigure.assign(grading.figures.size(), 0);
    // Each identifier is in `order` once, so its graded entry can be moved out.
    for (const std::string &id : order) {
        auto found = graded.find(id);
        GradedVariant variant;
        if (found != graded.end()) {
            variant = std::move(found->second);
        } else {
            variant.id = id;
            // One entry per figure keeps `figures` in step with `rightPerFigure` and with the
            // columns of GradesCsv. The key's text is still filled in.
            for (std::size_t f : grading.figures)
                variant.figures.push_back({Verdict::NotHandedIn, "", keyRows[id].texts[f]});
        }
        for (std::size_t i = 0; i < variant.figures.size(); ++i)
            grading.rightPerFigure[i] += variant.figures[i].verdict == Verdict::Right;
        grading.variants.push_back(std::move(variant));
    }
    return grading;
}

// The headings are those GradeHandedIn looks for, so a filled form can be graded as it is. The
// variant's column is found by its heading, so the student column beside it is not mistaken for
// it.
std::string HandInForm(const std::vector<Answer> &answers, const TextLanguage &words)
{
    const TableFormat format = CsvFormat(",");
    std::vector<std::string> header = {words(kIdHeading),
                                       words(QT_TRANSLATE_NOOP("variants", "Студент"))};
    for (const char *figure : kGradedFigures)
        header.push_back(words(figure));
    std::string out = "\xEF\xBB\xBF" + TableLine(header, format);
    for (const Answer &a : answers)
        if (a.row.read) {
            // As wide as the heading, leaving empty fields for the student and the figures.
            std::vector<std::string> fields(header.size());
            fields[0] = a.row.id;
            out += TableLine(fields, format);
        }
    return out;
}

std::string GradesCsv(const Grading &grading, const TextLanguage &words)
{
    const TableFormat format = CsvFormat(",");
    std::vector<std::string> header = {words(kIdHeading), words(kLineHeading)};
    for (std::size_t f : grading.figures) {
        const std::string heading = words(kGradedFigures[f]);
        // Three columns per figure: what was given, the key's text and the verdict. The rows and
        // the total below must keep this layout.
        header.insert(header.end(),
                      {heading, words(QT_TRANSLATE_NOOP("variants", "%1: ключ"), {heading}),
                       words(QT_TRANSLATE_NOOP("variants", "%1: оценка"), {heading})});
    }
    header.push_back(words(QT_TRANSLATE_NOOP("variants", "Верно")));
    std::string out = "\xEF\xBB\xBF" + TableLine(header, format);
    const auto of = [&](std::size_t part, std::size_t whole) {
        return words(QT_TRANSLATE_NOOP("variants", "%1 из %2"),
                     {std::to_string(part), std::to_string(whole)});
    };
    for (const GradedVariant &v : grading.variants) {
        // A line of 0 is written as an empty field.
        std::vector<std::string> fields = {v.id, v.line ? std::to_string(v.line) : ""};
        for (const GradedFigure &figure : v.figures)
            fields.insert(fields.end(),
                          {figure.given, figure.key, words(VerdictText(figure.verdict))});
        fields.push_back(of(static_cast<std::size_t>(v.right), v.figures.size()));
        out += TableLine(fields, format);
    }
    // The label and an empty line field come first; then each figure's count stands under its
    // verdict, after two empty fields.
    std::vector<std::string> total = {words(QT_TRANSLATE_NOOP("variants", "Итого верно")), ""};
    for (int right : grading.rightPerFigure)
        total.insert(total.end(),
                     {"", "", of(static_cast<std::size_t>(right), grading.variants.size())});
    int all = 0;
    for (int right : grading.rightPerFigure)
        all += right;
    // Variants that were not handed in are part of the whole: 25 variants in the key with 4
    // figures are counted out of 100.
    total.push_back(
        of(static_cast<std::size_t>(all), grading.variants.size() * grading.figures.size()));
    out += TableLine(total, format);
    return out;
}
