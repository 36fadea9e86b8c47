#pragma once

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <string>

#include "CalcState.h"
#include "ParameterTable.h"
#include "Require.h"
#include "Transcript.h"

// The bytes of a fuzz input, read front to back; past the end they read as zero.
class InputBytes {
public:
    InputBytes(const std::uint8_t *data, std::size_t size) : data_(data), size_(size) {}

    std::size_t Left() const { return size_ - at_; }
    std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
    std::uint32_t Word()
    {
        std::uint32_t word = 0;
        for (int i = 0; i < 4; ++i)
            word |= static_cast<std::uint32_t>(Byte()) << (8 * i);
        return word;
    }

private:
    const std::uint8_t *data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

// One value a field can hold, from five bytes: a selector, then four bytes
// read as the selector says. Most selectors give values a user types; NaN and
// infinities, which no field can hold, never come out.
//   0     the four bytes as a float (NaN and infinities as the largest float)
//   1-3   the field's default times 2^u, u in [-4, 4), to four digits as typed
//   4     the default
//   5     the negative of 1-3
//   6     zero, with the sign of the bytes
//   7     an edge of the float range or a tiny or huge magnitude
inline float FieldValue(InputBytes &in, float typical)
{
    const std::uint8_t selector = in.Byte() % 8;
    const std::uint32_t word = in.Word();
    const float sign = word >> 31 ? -1.0f : 1.0f;
    switch (selector) {
    case 0: {
        float value;
        std::memcpy(&value, &word, sizeof value);
        return std::isfinite(value) ? value : sign * FLT_MAX;
    }
    case 4:
        return typical;
    case 6:
        return sign * 0.0f;
    case 7: {
        const float edges[] = {FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 1e38f, 1e-38f, 1e30f, 1e-30f, 1e6f};
        return sign * edges[word % std::size(edges)];
    }
    default: {
        const double u = static_cast<double>(word) / 4294967296.0 * 8 - 4;
        char text[32];
        std::snprintf(text, sizeof text, "%.4g", typical * std::exp2(u));
        const float value = std::strtof(text, nullptr);
        return selector == 5 ? -value : value;
    }
    }
}

// A record holding the eleven parameters, read in the order of the
// parameter table from 55 bytes; every other field zero.
inline CalcState DrawParameters(InputBytes &in)
{
    CalcState s{};
    for (const ParameterDefinition &p : kParameterTable)
        s.*p.field = FieldValue(in, p.defaultValue);
    return s;
}

// Fields an input may end with after the parameters, each around its
// typical value: read when the input holds all their bytes (five each),
// otherwise left as they are.
struct TrailingField {
    float CalcState::*field;
    float typical;
};
inline void DrawTrailing(InputBytes &in, CalcState &s, std::initializer_list<TrailingField> fields)
{
    if (in.Left() < 5 * fields.size())
        return;
    for (const TrailingField &f : fields)
        s.*f.field = FieldValue(in, f.typical);
}

// What the reference writes down when `run` (taking the record and the
// sink) acts on a copy of `state`.
template <class Run>
TranscriptSink ReferenceTranscript(CalcState state, Run run)
{
    TranscriptSink reference;
    RunAndWriteDown(reference, state, [&] { run(state, reference); });
    return reference;
}

// Stops the fuzzer when the model did not do what the reference did.
inline void RequireSame(const TranscriptSink &model, const TranscriptSink &reference)
{
    const std::string difference = FirstDifference(model, reference);
    if (!difference.empty())
        std::fprintf(stderr, "%s\n", difference.c_str());
    require(difference.empty(), "the model differs from the reference");
}
