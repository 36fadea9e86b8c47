#pragma once

// The name a parameter is given in the texts this program writes itself
// (the report's table, the students' sheets, the question bank): the
// field's hint as the exercise shows it, or the mended name where the hint
// has a slip («Глуьина» in F's, D named a width though it is a diameter).
// The panel's hints keep the exercise's own words.

#include <cstddef>

#include "Texts.h"

constexpr const char *ParameterName(std::size_t index)
{
    const auto &parameter = texts::parameters[index];
    return parameter.name ? parameter.name : parameter.hint;
}
