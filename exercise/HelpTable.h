#pragma once

// The help's table of the parameters, as the window's help and the page's
// show it: for each parameter its letter, its name, its unit, the range the
// task states for it and its default text.

#include <functional>
#include <string>
#include <string_view>

// The table's rows as HTML, a <tr> a line, in the panel's order. Each text
// of the exercise goes through `translate` (it gets the text as written in
// Russian and gives it in the language shown); the range's numbers are
// written with `separator`, the defaults as the panel's default texts.
// L, D, D1 and F «от 2,7 до 15»; L1 «больше L»; K1, K2 «из таблицы
// сезонности»; the others «—».
std::string HelpParameterRows(const std::function<std::string(const char *)> &translate,
                              std::string_view separator);
