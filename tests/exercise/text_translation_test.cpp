// The faces' own texts in a language of the translation files: a format
// filled in one pass, and a heading known in any language.

#include <gtest/gtest.h>

#include "TextTranslation.h"

TEST(TextTranslation, FormatFilledOncePerMark)
{
    const char *format = "вариант «%1» встречается дважды, в строках %2 и %3";
    // An argument's own "%2" is the teacher's text, not a mark.
    EXPECT_EQ(TextLanguage()(format, {"%2", "4", "9"}),
              "вариант «%2» встречается дважды, в строках 4 и 9");
    EXPECT_EQ(TextLanguage("en")(format, {"%2", "4", "9"}),
              "variant “%2” occurs twice, on lines 4 and 9");
    // A mark without its argument stays.
    EXPECT_EQ(TextLanguage()("%1 из %2", {"3"}), "3 из %2");
}

TEST(TextTranslation, HeadingInSomeLanguage)
{
    const struct {
        const char *text;
        bool known;
    } cases[] = {{"Вариант", true}, {"Variant", true}, {"variant", false}, {"Variante", false}};
    for (const auto &c : cases)
        EXPECT_EQ(InSomeLanguage(c.text, "Вариант"), c.known) << c.text;
}
