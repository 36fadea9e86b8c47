#pragma once

// The form a Russian noun takes after a whole number, as the texts that count
// things need it: «1 точка», «2 точки», «5 точек», «21 точка», «111 точек».

// One: 1, 21, 31, … 101, but not 11, 111; Few: 2–4, 22–24, …, but not 12–14;
// Many: 0, 5–20, 25–30, …, 11–14 of every hundred.
enum class PluralForm { One, Few, Many };

PluralForm RussianPluralForm(unsigned long long count);

// The form for `language` ("ru", "en", as the translations name them): the
// Russian rule in Russian; elsewhere One for 1 and Many for any other count,
// as English has it («1 point», «401 points»).
PluralForm PluralFormIn(const char *language, unsigned long long count);
