/*
 * Turns a teacher's ranges and fixed values into a reproducible class of distinct variants and
 * writes the class as a CSV table. DefaultMakeOptions comes first; SetRange and SetFix then change
 * one parameter's choice and leave the options untouched when they return a message. MakeVariants
 * draws candidates from a single seeded generator, drops those the task page refuses or that were
 * seen before, and has the rest computed in batches, of which FitToHandOut decides what stays.
 * Drawn values are whole units of their last decimal until UnitsText writes them, so no binary
 * rounding reaches a drawn text.
 */
#include "Generator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "Errors.h"
#include "PageLink.h"
#include "ParameterTable.h"
#include "ParameterTexts.h"
#include "PointsText.h"
#include "Seasonal.h"
#include "TableWords.h"
#include "TaskLimits.h"

namespace {

constexpr int kMaxDecimals = 6;
// Tested before the next digit is taken in, so a parsed number can end above this, at 10^13 + 9 at
// most.
constexpr std::int64_t kMaxUnits = 1'000'000'000'000;

// The grid each drawn parameter lies on: its number of decimals. Each is
// drawn within the task's range or else its teaching range (TaskLimits.h).
constexpr struct {
    const char *letter;
    int decimals;
} kGrid[] = {
    {"L", 1}, {"L1", 1}, {"D", 2}, {"D1", 2}, {"F", 1}, {"Q", 0}, {"Q1", 0}, {"I", 0}, {"R", 1},
};

// The index also serves `choices` and a row's texts. SplitSetting tests for -1; the calls with a
// letter written in the code do not, so those letters must stay in kParameterTable.
int IndexOf(std::string_view letter)
{
    for (std::size_t p = 0; p < kParameterCount; ++p)
        if (letter == kParameterTable[p].letter)
            return static_cast<int>(p);
    return -1;
}

// A plain decimal text, "12", "0,05" or "2.7", as whole units of its last
// decimal place.
bool ParseDecimal(std::string_view text, std::int64_t &units, int &decimals)
{
    // "0,05" ends as 5 units with 2 decimals, and "2,70" as 270 with 2, since trailing zeros
    // count. A sign, a space or a second separator refuses the text.
    units = 0;
    decimals = 0;
    bool digits = false, separator = false;
    for (char c : text) {
        if (c >= '0' && c <= '9') {
            if (units > kMaxUnits)
                return false;
            units = units * 10 + (c - '0');
            digits = true;
            if (separator && ++decimals > kMaxDecimals)
                return false;
        } else if ((c == ',' || c == '.') && !separator) {
            separator = true;
        } else {
            return false;
        }
    }
    // Refuses a text without digits, such as ",", while "5," passes as 5 with no decimals.
    return digits;
}

std::int64_t Scaled(std::int64_t units, int from, int to)
{
    for (; from < to; ++from)
        units *= 10;
    return units;
}

// k / 10^decimals with a decimal comma and no trailing zeros: 27, 1 gives "2,7".
std::string UnitsText(std::int64_t k, int decimals)
{
    std::string digits = std::to_string(k);
    // Must return before zeros are stripped, or 50 would become 5.
    if (decimals == 0)
        return digits;
    // Pads so that a digit stands before the comma: 5 with 2 decimals becomes "005", then "0,05".
    if (static_cast<int>(digits.size()) <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    std::string text =
        digits.substr(0, digits.size() - decimals) + "," + digits.substr(digits.size() - decimals);
    // The comma stops the search, so zeros of the whole part stay: "10,0" becomes "10," and then
    // "10".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == ',')
        text.pop_back();
    return text;
}

// Which of the task's limits a value of parameter `index` breaks, or "".
// L1 only has to exceed L, which is at least L's lower limit.
std::string BeyondLimits(int index, float value, const TextLanguage &words)
{
    const std::string_view letter = kParameterTable[index].letter;
    const double v = value;
    if (letter == "L1") {
        const double rodLow = TaskRangeOf("L")->low;
        return v > rodLow
                   ? ""
                   : words(QT_TRANSLATE_NOOP("variants", "L1 должно быть больше %1 м (L1 > L)"),
                           {FloatText(static_cast<float>(rodLow), ",")});
    }
    const TaskRange *limit = TaskRangeOf(letter);
    // A letter without a task range, such as Q, passes. The negated form also refuses a NaN, for
    // which both comparisons are false.
    if (limit && !(v >= limit->low && v <= limit->high))
        return words(QT_TRANSLATE_NOOP("variants", "%1 вне пределов задания (%2…%3 м)"),
                     {letter, FloatText(static_cast<float>(limit->low), ","),
                      FloatText(static_cast<float>(limit->high), ",")});
    return {};
}

// The range a parameter is drawn from: the task's, or else its teaching range.
void DrawRange(std::string_view letter, double &low, double &high)
{
    if (const TaskRange *task = TaskRangeOf(letter)) {
        low = task->low;
        high = task->high;
        return;
    }
    for (const TeachingRange &t : kTeachingRanges)
        if (letter == t.letter) {
            low = t.low;
            high = t.high;
        }
}

// Splits "X=rest"; the letter's index, or a message.
std::string SplitSetting(std::string_view setting, int &index, std::string_view &rest,
                         const TextLanguage &words)
{
    // `rest` is a view into `setting` and is set only when the message is empty.
    const std::size_t equals = setting.find('=');
    if (equals == std::string_view::npos)
        return words(QT_TRANSLATE_NOOP("variants", "ожидается X=значение, а дано «%1»"), {setting});
    index = IndexOf(setting.substr(0, equals));
    if (index < 0)
        return words(QT_TRANSLATE_NOOP("variants",
                                       "нет параметра «%1»; параметры: L, L1, D, D1, F, Q, Q1, I, "
                                       "R, K1, K2"),
                     {setting.substr(0, equals)});
    rest = setting.substr(equals + 1);
    return {};
}

// An unbiased draw from 0 to n - 1.
std::uint64_t Below(std::mt19937_64 &random, std::uint64_t n)
{
    // The largest multiple of n that fits, so that below it each remainder is equally likely. For
    // n = 10 the maximum 18446744073709551615 leaves 5, and draws from 18446744073709551610 up are
    // repeated. n must not be 0.
    const std::uint64_t limit =
        std::numeric_limits<std::uint64_t>::max() - std::numeric_limits<std::uint64_t>::max() % n;
    std::uint64_t r;
    do
        r = random();
    while (r >= limit);
    return r % n;
}

// The order of draws is part of what a seed means: the parameters in table order, then the zone.
// Another order or an extra draw changes the class a seed gives. A fixed parameter takes no draw,
// which shifts the draws after it.
VariantRow Candidate(const MakeOptions &options, std::mt19937_64 &random)
{
    VariantRow row;
    row.read = true;
    for (std::size_t p = 0; p < kParameterCount; ++p) {
        // Both ends can come up: L from 27 to 150 tenths has 150 - 27 + 1 = 124 values.
        const ParameterChoice &c = options.choices[p];
        row.separators[p] = ",";
        if (c.fixed)
            row.texts[p] = c.text;
        else if (!c.seasonal)
            row.texts[p] = UnitsText(
                c.low + static_cast<std::int64_t>(Below(random, c.high - c.low + 1)), c.decimals);
    }
    // Drawn even when K1 and K2 are fixed, so that fixing them leaves the other parameters' draws
    // alone. The lookups follow the loop because they need the texts of L and L1.
    const int zone = 1 + static_cast<int>(Below(random, kClimaticZones));
    const int iK1 = IndexOf("K1"), iK2 = IndexOf("K2");
    if (!options.choices[iK1].fixed)
        row.texts[iK1] = SeasonalCoefficient(zone, ReadParameterText(row.texts[IndexOf("L")]));
    if (!options.choices[iK2].fixed)
        row.texts[iK2] = SeasonalCoefficient(zone, ReadParameterText(row.texts[IndexOf("L1")]));
    for (std::size_t p = 0; p < kParameterCount; ++p)
        ReadParameterText(row.texts[p], &row.separators[p]);
    return row;
}

// Tests the parameters together, which SetRange and SetFix cannot do with one value at a time; a
// null message means the set is accepted.
bool PassesTaskPage(const VariantRow &row)
{
    CalcState state{};
    ReadParameterTexts(
        state, [&](std::size_t p) { return row.texts[p]; }, SeparatorRule::CommaOrPoint());
    return TaskLimitsMessage(state) == nullptr;
}

// The line break keeps neighbouring texts apart: without it "1", "23" and "12", "3" would give the
// same key.
std::string Key(const VariantRow &row)
{
    std::string key;
    for (const std::string &t : row.texts)
        key += t + '\n';
    return key;
}

} // namespace

MakeOptions DefaultMakeOptions()
{
    MakeOptions o;
    for (const auto &g : kGrid) {
        double low = 0, high = 0;
        DrawRange(g.letter, low, high);
        // In whole units of the last decimal: 2,7 with one decimal is 27.
        const double unit = std::pow(10.0, g.decimals);
        // Rounded rather than cut, because a limit times a power of ten can land just below the
        // whole number meant.
        o.choices[IndexOf(g.letter)] = {
            false, "", std::llround(low * unit), std::llround(high * unit), g.decimals, false};
    }
    o.choices[IndexOf("K1")].seasonal = true;
    o.choices[IndexOf("K2")].seasonal = true;
    return o;
}

std::string SetRange(MakeOptions &options, std::string_view setting, const TextLanguage &words)
{
    int index;
    std::string_view rest;
    if (std::string message = SplitSetting(setting, index, rest, words); !message.empty())
        return "--range: " + message;
    ParameterChoice &c = options.choices[index];
    const std::string letter = kParameterTable[index].letter;
    // SetFix leaves `seasonal` set, so K1 and K2 refuse a range even after being fixed.
    if (c.seasonal)
        return "--range: " +
               words(QT_TRANSLATE_NOOP("variants",
                                       "%1 берётся из таблицы коэффициентов "
                                       "сезонности; его можно только закрепить (--fix)"),
                     {letter});
    const std::size_t dots = rest.find("..");
    std::int64_t low, high;
    int lowDecimals, highDecimals;
    if (dots == std::string_view::npos || !ParseDecimal(rest.substr(0, dots), low, lowDecimals) ||
        !ParseDecimal(rest.substr(dots + 2), high, highDecimals))
        return "--range: " +
               words(QT_TRANSLATE_NOOP("variants",
                                       "ожидается %1=a..b с числами вида 50 или 0,05, а дано «%2»"),
                     {letter, setting});
    // The defaults' decimals at least, so that a range "2..10" keeps the grid.
    const int defaultDecimals = DefaultMakeOptions().choices[index].decimals;
    // For L, "2,75..10" has 2 and 0 decimals and the default is 1, so the grid gets 2 and the
    // bounds become 275 and 1000.
    const int decimals = std::max({lowDecimals, highDecimals, defaultDecimals});
    low = Scaled(low, lowDecimals, decimals);
    high = Scaled(high, highDecimals, decimals);
    if (low > high)
        return "--range: " +
               words(QT_TRANSLATE_NOOP("variants", "в «%1» начало больше конца"), {setting});
    // Testing the two ends is enough, as the limits form one interval.
    for (std::int64_t bound : {low, high})
        if (std::string beyond =
                BeyondLimits(index, ReadParameterText(UnitsText(bound, decimals)), words);
            !beyond.empty())
            return "--range: " + beyond;
    // Replaces the whole choice, so a range applied after a fixed value of the same letter undoes
    // it.
    c = {false, "", low, high, decimals, false};
    return {};
}

std::string SetFix(MakeOptions &options, std::string_view setting, const TextLanguage &words)
{
    int index;
    std::string_view rest;
    if (std::string message = SplitSetting(setting, index, rest, words); !message.empty())
        return "--fix: " + message;
    float value;
    std::string separator;
    try {
        value = ReadParameterText(std::string(rest), &separator);
    } catch (const Exception &e) {
        return "--fix: " + std::string(kParameterTable[index].letter) + ": " + e.message();
    }
    if (std::string beyond = BeyondLimits(index, value, words); !beyond.empty())
        return "--fix: " + beyond;
    ParameterChoice &c = options.choices[index];
    // The range stays in the choice, but Candidate looks at `fixed` first.
    c.fixed = true;
    // Written as the exercise writes it, with the decimal comma.
    c.text = rest;
    if (separator == ".")
        std::replace(c.text.begin(), c.text.end(), '.', ',');
    return {};
}

MadeVariants MakeVariants(const MakeOptions &options, unsigned threads,
                          const std::function<void(std::size_t)> &progress)
{
    MadeVariants made;
    std::mt19937_64 random(options.seed);
    std::set<std::string> seen;
    // Enough for a set of ranges where one candidate in a hundred or so fits.
    const std::size_t limit = 200 * options.count + 1000;
    // For 30 variants the loop gives up after 200 * 30 + 1000 = 7000 candidates, refused and
    // repeated ones included.
    while (made.answers.size() < options.count && made.tried < limit) {
        // A batch of candidates in the order drawn: the new ones the task page
        // accepts are computed together, then kept in that order.
        const std::size_t wanted = options.count - made.answers.size();
        std::vector<VariantRow> batch;
        // With 30 still wanted, up to 76 are drawn, as some will fall out. Drawing is sequential,
        // so neither the batch size nor the number of threads alters the sequence of candidates.
        for (std::size_t i = 0; i < 2 * wanted + 16 && made.tried < limit; ++i, ++made.tried) {
            VariantRow row = Candidate(options, random);
            if (!PassesTaskPage(row) || seen.count(Key(row)))
                continue;
            // Noted before the answer is known, so a set that proves unfit is not computed again
            // when it comes up again.
            seen.insert(Key(row));
            batch.push_back(std::move(row));
        }
        const std::size_t before = made.answers.size();
        // While a batch is computed, progress repeats the number kept before it, since how many
        // will fit is not yet known.
        const std::vector<Answer> answers = ComputeAnswers(
            batch, threads,
            progress ? std::function<void(std::size_t)>([&](std::size_t) { progress(before); })
                     : std::function<void(std::size_t)>());
        for (const Answer &a : answers) {
            if (made.answers.size() == options.count || !FitToHandOut(a))
                continue;
            made.answers.push_back(a);
            Answer &kept = made.answers.back();
            kept.row.id = std::to_string(made.answers.size());
            kept.row.line = static_cast<int>(made.answers.size()) + 1;
        }
        if (progress)
            progress(made.answers.size());
    }
    return made;
}

std::string VariantsCsv(const std::vector<Answer> &variants, std::string_view pageUrl,
                        const TextLanguage &words)
{
    const TableFormat format = CsvFormat(",");
    std::vector<std::string> header = {words(kIdHeading)};
    // A row's texts follow the order of this table, so they fall under their headings. The link
    // depends on the same test in the heading and in the rows, which keeps the columns aligned.
    for (const ParameterDefinition &p : kParameterTable)
        header.push_back(p.letter);
    if (!pageUrl.empty())
        header.push_back(words(kLinkHeading));
    std::string out = "\xEF\xBB\xBF" + TableLine(header, format);
    for (const Answer &a : variants) {
        std::vector<std::string> fields = {a.row.id};
        fields.insert(fields.end(), a.row.texts.begin(), a.row.texts.end());
        if (!pageUrl.empty())
            fields.push_back(PageLink(pageUrl, a.row));
        out += TableLine(fields, format);
    }
    return out;
}
