#pragma once

// The eleven parameters of the exercise as the user enters them: which
// CalcState field each one is read into, in the order they are read, with
// its default.

#include <cstddef>
#include <iterator>

#include "CalcState.h"
#include "Texts.h"

struct ParameterDefinition {
    const char *letter;      // how the texts name it: "L", "L1", ..., "K2"
    float CalcState::*field; // where it is read into
    float defaultValue;      // what the panel holds when the program starts
};

// L, L1, D, D1, F, Q, Q1, I, R, K1, K2: the order of the panel and of reading.
inline constexpr ParameterDefinition kParameterTable[] = {
    {"L", &CalcState::L, 2.7f},    {"L1", &CalcState::L1, 5},    {"D", &CalcState::D, 0.07f},
    {"D1", &CalcState::D1, 0.07f}, {"F", &CalcState::F, 0.8f},   {"Q", &CalcState::Q, 210},
    {"Q1", &CalcState::Q1, 180},   {"I", &CalcState::I, 40},     {"R", &CalcState::R, 4},
    {"K1", &CalcState::K1, 1.7f},  {"K2", &CalcState::K2, 1.4f},
};
inline constexpr std::size_t kParameterCount = std::size(kParameterTable);

// A record holding the eleven defaults, every other field zero.
CalcState DefaultParameters();
