/*
 * Checks the path from typed text to numbers, and the wording of errors on the way back.
 * ReadParameterText reads one text under a SeparatorRule and reports the separator it used;
 * ReadParameterTexts applies such a rule to the fields of a CalcState in table order, stopping at
 * the first refusal. ErrorDisplayText then decides whether a message gets a closing full stop.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "ErrorDisplay.h"
#include "Errors.h"
#include "ParameterTable.h"
#include "ParameterTexts.h"

// Each face's rule on the same texts: the window's regional separator (a
// comma or a point), the page's comma, the teachers' comma-or-point per text.
TEST(ParameterTexts, EachSeparatorRule)
{
    const SeparatorRule comma = SeparatorRule::Always(",");
    const SeparatorRule point = SeparatorRule::Always(".");
    const SeparatorRule either = SeparatorRule::CommaOrPoint();
    const struct {
        const char *name;
        // A reference, so the rules must outlive the table; they are locals declared before it.
        const SeparatorRule &rule;
        const char *text;
        float value; // when read
        const char *used;
        const char *refused; // the message, or null when read
    } cases[] = {
        {"comma: comma", comma, "2,7", 2.7f, ",", nullptr},
        {"comma: point", comma, "2.7", 0, "", "'2.7' is not a valid floating point value"},
        {"point: point", point, " 2.7 ", 2.7f, ".", nullptr},
        {"point: comma", point, "2,7", 0, "", "'2,7' is not a valid floating point value"},
        {"either: comma", either, "0,07", 0.07f, ",", nullptr},
        {"either: point", either, "0.07", 0.07f, ".", nullptr},
        {"either: neither", either, "1e3", 1000, ",", nullptr},
        {"either: both, quoted as under a comma", either, "1.2,5", 0, "",
         "'1.2,5' is not a valid floating point value"},
        {"either: empty", either, "", 0, "", "'' is not a valid floating point value"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh for each case, so a separator from an earlier text cannot pass for this one's.
        std::string used;
        if (c.refused) {
            try {
                ReadParameterText(c.text, c.rule, &used);
                ADD_FAILURE() << "read";
            } catch (const Exception &e) {
                EXPECT_EQ(e.message(), c.refused);
            }
            EXPECT_EQ(used, "");
        } else {
            EXPECT_EQ(ReadParameterText(c.text, c.rule, &used), c.value);
            EXPECT_EQ(used, c.used);
        }
    }
}

// A refused text stops the reading: the fields before it take their new
// values, it and those after it keep their old ones.
TEST(ParameterTexts, RefusedTextStopsTheReading)
{
    std::array<std::string, kParameterCount> texts = {"3",   "6",  "0,08", "0,06", "1",  "200",
                                                      "170", "30", "5",    "1,5",  "1,3"};
    CalcState state = DefaultParameters();
    // Captures texts by reference, so the later change to texts[4] reaches the second reading.
    const auto text = [&](std::size_t i) { return texts[i]; };
    ReadParameterTexts(state, text, SeparatorRule::Always(","));
    EXPECT_EQ(state.L, 3);
    EXPECT_EQ(state.K2, 1.3f);

    texts[4] = "1.5";
    // Back to the defaults, so a field that was not reached shows its default (K2 1.4) and not the
    // 1.3 of the first reading.
    state = DefaultParameters();
    // 99 is no field's index, so finding 4 afterwards proves that the call wrote it.
    std::size_t refused = 99;
    EXPECT_THROW(ReadParameterTexts(state, text, SeparatorRule::Always(","), &refused),
                 EConvertError);
    EXPECT_EQ(refused, 4u);
    EXPECT_EQ(state.D1, 0.06f);
    EXPECT_EQ(state.F, 0.8f);
    EXPECT_EQ(state.K2, 1.4f);
}

TEST(ErrorDisplay, FullStopAfterALaterCharacter)
{
    // The stop is added when the last character's code is above that of '.': '/' (0x2F) gets one,
    // while '-' (0x2D), ')' and a final NUL do not. The last UTF-8 byte of a Cyrillic letter is
    // above 0x7F, so it must count as unsigned to get one.
    const struct {
        std::string message, shown;
    } cases[] = {
        {"Floating point overflow", "Floating point overflow."},
        {"Done.", "Done."},
        {"(x)", "(x)"},
        {"a-", "a-"},
        {"a/", "a/."}, // just after the stop
        {"Ошибка", "Ошибка."},
        {std::string("a\0", 2), std::string("a\0", 2)},
        {"", ""},
    };
    for (const auto &c : cases)
        EXPECT_EQ(ErrorDisplayText(c.message), c.shown) << c.message;
}
