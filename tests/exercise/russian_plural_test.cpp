/*
 * Checks which plural form follows a number, first by the Russian rule alone through
 * RussianPluralForm, then through PluralFormIn, which picks the rule by language code.
 */
#include "RussianPlural.h"

#include <gtest/gtest.h>

TEST(RussianPlural, FormsAfterANumber)
{
    // The last two digits come first: 11 to 14 take Many, so 111 and 1011 do too. Otherwise the
    // last digit decides: 1021 ends in 1 and takes One, 122 ends in 2 and takes Few, 25 and 400
    // take Many.
    const struct {
        unsigned long long count;
        PluralForm form;
    } cases[] = {
        {0, PluralForm::Many},   {1, PluralForm::One},   {2, PluralForm::Few},
        {4, PluralForm::Few},    {5, PluralForm::Many},  {11, PluralForm::Many},
        {12, PluralForm::Many},  {14, PluralForm::Many}, {20, PluralForm::Many},
        {21, PluralForm::One},   {22, PluralForm::Few},  {25, PluralForm::Many},
        {100, PluralForm::Many}, {101, PluralForm::One}, {111, PluralForm::Many},
        {112, PluralForm::Many}, {122, PluralForm::Few}, {400, PluralForm::Many},
        {401, PluralForm::One},  {402, PluralForm::Few}, {1011, PluralForm::Many},
        {1021, PluralForm::One},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.count);
        EXPECT_EQ(RussianPluralForm(c.count), c.form);
    }
}

// Russian by its own rule; English, the other language shipped, by one
// against many.
TEST(RussianPlural, FormsInEachLanguage)
{
    // 401 tells the rules apart: One in Russian, Many in English, where Few is never expected.
    const struct {
        const char *language;
        unsigned long long count;
        PluralForm form;
    } cases[] = {
        {"ru", 1, PluralForm::One},    {"ru", 401, PluralForm::One},  {"ru", 402, PluralForm::Few},
        {"en", 1, PluralForm::One},    {"en", 0, PluralForm::Many},   {"en", 21, PluralForm::Many},
        {"en", 401, PluralForm::Many}, {"en", 402, PluralForm::Many},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + std::to_string(c.count));
        EXPECT_EQ(PluralFormIn(c.language, c.count), c.form);
    }
}
