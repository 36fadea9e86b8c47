#pragma once

// Grading the figures students hand in against the key that `answers`
// wrote. The students' table names each variant in an identifier column and
// holds any of the key's figures under the key's own headings ("N",
// "V(L): Lopt, м", "V(L): V, куб. дм", ...); it is read as the class
// tables are (TextTable).
//
// The rule: a student's text is read as a decimal number, with a comma or
// a point. It is right when it differs from the key's 32-bit value by at
// most half a unit in its own last written digit and has at least three
// significant digits: for a key of 3,135382, "3,14" and "3,135" are right,
// "3,13" is wrong, "3,1" has too few digits. N must equal the key's. With
// a relative tolerance R instead, a text is right when it differs from the
// key by at most R times the key, however many digits it has.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Answers.h"
#include "TextTranslation.h"

// The figures graded, in the key's order, by the key's headings.
inline constexpr const char *kGradedFigures[] = {
    "N",
    QT_TRANSLATE_NOOP("variants", "V(L): Lopt, м"),
    QT_TRANSLATE_NOOP("variants", "V(L): V, куб. дм"),
    QT_TRANSLATE_NOOP("variants", "V(L1): L1opt, м"),
    QT_TRANSLATE_NOOP("variants", "V(L1): V, куб. дм"),
    QT_TRANSLATE_NOOP("variants", "V(F): Fopt, м"),
    QT_TRANSLATE_NOOP("variants", "V(F): V, куб. дм"),
};
inline constexpr std::size_t kGradedFigureCount = std::size(kGradedFigures);

enum class Verdict { Right, Wrong, TooFewDigits, NotHandedIn, NotInKey };

// A plain decimal number as a student writes it: an optional sign, digits,
// and a comma or a point with more digits.
struct DecimalText {
    bool negative = false;
    std::string digits; // every digit written, the leading zeros included
    int decimals = 0;   // how many of them follow the separator
    int significant = 0;
};
std::optional<DecimalText> ReadDecimalText(std::string_view text);

// Grades `text` against the key's value. `relative`, when set, is the
// relative tolerance that replaces the rule of the last digit; `integer`
// asks for equality (N).
Verdict GradeFigure(const DecimalText &text, float key, bool integer,
                    std::optional<double> relative);

// How a verdict is written in the grades, in Russian (a text of the
// translation files).
const char *VerdictText(Verdict verdict);

struct GradedFigure {
    Verdict verdict = Verdict::NotHandedIn;
    std::string given; // the student's text
    std::string key;   // the key's text
};

struct GradedVariant {
    std::string id;
    int line = 0;                      // of the students' table, 0: none
    std::vector<GradedFigure> figures; // one per figure the students' table holds
    int right = 0;
};

struct Grading {
    bool refused = false;
    std::string refusal;                 // the file's name, then why
    std::vector<std::string> notes;      // the readers' notes, for standard error
    std::vector<std::string> badRows;    // "file:line:column: why"
    std::vector<std::size_t> figures;    // indexes into kGradedFigures, in the key's order
    std::vector<GradedVariant> variants; // in the key's order
    std::vector<int> rightPerFigure;
};

// Grades the table `handedIn` (the content of the file `handedInName`)
// against the key `key` (of the file `keyName`); either may have its
// headings in any language there is, the messages are in `words`' language.
Grading GradeHandedIn(std::string_view key, const std::string &keyName, std::string_view handedIn,
                      const std::string &handedInName, std::optional<double> relative,
                      const TextLanguage &words = TextLanguage());

// The grades as CSV, the exercise's way (UTF-8 with a byte-order mark, ";",
// CR LF): a row per variant of the key with, for each figure, the student's
// text, the key's and the verdict, and the number right; then a row of the
// number right per figure.
std::string GradesCsv(const Grading &grading, const TextLanguage &words = TextLanguage());

// A table to collect the figures in, which check reads: a row per read
// variant of `answers` with its identifier, an empty column for the
// student's name and one under each figure's heading; CSV the exercise's
// way.
std::string HandInForm(const std::vector<Answer> &answers,
                       const TextLanguage &words = TextLanguage());
