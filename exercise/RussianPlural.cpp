#include "RussianPlural.h"

PluralForm RussianPluralForm(unsigned long long count)
{
    const unsigned long long lastTwo = count % 100;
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
