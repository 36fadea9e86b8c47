/*
 * Picks a noun's form from the end of a count, by the Russian rule or by a plain singular and
 * plural.
 */
#include "RussianPlural.h"

#include <cstring>

PluralForm RussianPluralForm(unsigned long long count)
{
    const unsigned long long lastTwo = count % 100;
    // Tested before the last digit: 112 ends in 2 but gives 12 here, so it is Many.
    if (lastTwo >= 11 && lastTwo <= 14)
        return PluralForm::Many;
    switch (count % 10) {
    case 1:
        return PluralForm::One;
    case 2:
    case 3:
    case 4:
        return PluralForm::Few;
    default:
        return PluralForm::Many;
    }
}

PluralForm PluralFormIn(const char *language, unsigned long long count)
{
    if (std::strcmp(language, "ru") == 0)
        return RussianPluralForm(count);
    return count == 1 ? PluralForm::One : PluralForm::Many;
}
