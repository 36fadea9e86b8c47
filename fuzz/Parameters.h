#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CalcState.h"
#include "ParameterTable.h"

// The eleven parameters L, L1, D, D1, F, Q, Q1, I, R, K1, K2 taken raw from
// the first 44 bytes of a fuzz input (machine byte order), in the order of
// the parameter table, so that NaN, infinities, denormals, negatives and
// zero all reach the model.
inline constexpr std::size_t kParameterBytes = kParameterCount * sizeof(float);

inline void LoadParameters(const std::uint8_t *data, CalcState &s)
{
    for (std::size_t i = 0; i < kParameterCount; ++i)
        std::memcpy(&(s.*kParameterTable[i].field), data + i * sizeof(float), sizeof(float));
}
