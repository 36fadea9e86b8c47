#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

#include "CalcState.h"

// The eleven parameters L, L1, D, D1, F, Q, Q1, I, R, K1, K2 taken raw from
// the first 44 bytes of a fuzz input (machine byte order), so that NaN,
// infinities, denormals, negatives and zero all reach the model.
inline constexpr std::size_t kParameterBytes = 11 * sizeof(float);

inline void LoadParameters(const std::uint8_t *data, CalcState &s)
{
    float p[11];
    std::memcpy(p, data, kParameterBytes);
    s.L = p[0];
    s.L1 = p[1];
    s.D = p[2];
    s.D1 = p[3];
    s.F = p[4];
    s.Q = p[5];
    s.Q1 = p[6];
    s.I = p[7];
    s.R = p[8];
    s.K1 = p[9];
    s.K2 = p[10];
}
