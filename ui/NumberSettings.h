#pragma once

#include <clocale>
#include <cstdlib>
#include <string>
#include <string_view>

// The exercise is written for Russian regional settings: its default texts use
// a decimal comma ("2,7"), and the fields are read with the decimal separator
// of the regional settings, which Qt takes from LC_ALL, LC_NUMERIC or LANG.
// Unless LC_ALL, or a Russian LC_NUMERIC or LANG, says otherwise, the program
// reads and shows numbers the Russian way; a user who wants the separator of
// their own settings starts it with LC_ALL set (LC_ALL=en_US.UTF-8 earthing).

// Whether the program takes the Russian numeric settings, given the user's
// LC_ALL, LC_NUMERIC and LANG (null or empty: not set).
inline bool takesRussianNumbers(const char *lcAll, const char *lcNumeric, const char *lang)
{
    const auto set = [](const char *value) { return value && *value; };
    if (set(lcAll))
        return false;
    const std::string_view numeric = set(lcNumeric) ? lcNumeric : set(lang) ? lang : "";
    return !numeric.starts_with("ru_");
}

// Makes that decision for this process; call it before the application object
// exists, which reads the settings once. Qt reads the Russian setting from the
// environment, whether or not the system has that locale generated. The C
// library keeps the user's own settings: it takes them here, because Qt's own
// setlocale(LC_ALL, "") fails as a whole, changing nothing, where the Russian
// locale is missing.
inline void takeExerciseNumberSettings()
{
    std::setlocale(LC_ALL, "");
    if (takesRussianNumbers(std::getenv("LC_ALL"), std::getenv("LC_NUMERIC"), std::getenv("LANG")))
        setenv("LC_NUMERIC", "ru_RU.UTF-8", 1);
}

// The decimal separator of the regional settings the program took, as UTF-8:
// the one the fields are read with and every number is written with.
std::string RegionalDecimalSeparator();
