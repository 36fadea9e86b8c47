#pragma once

// Small operations on the exercise's plain texts that the report and the
// help share.

#include <initializer_list>
#include <string>
#include <string_view>

// `format` with each "%1" replaced by the first argument, each "%2" by the
// second, and so on, in one pass (an argument's own "%2" stays as it is);
// a mark without its argument stays: "Исследование %1", "от %1 до %2".
std::string Filled(std::string_view format, std::initializer_list<std::string_view> arguments);

// Runs of white space (spaces, tabs, line ends) as one space, none at the
// ends: the exercise's texts carry double spaces and broken lines.
std::string Simplified(std::string_view text);
