#pragma once

// Random parameter sets of the kind the panel's fields can hold: finite
// 32-bit values, mostly the magnitudes people type around the defaults,
// besides zero, negatives, tiny and huge values and the edges of the float
// range. Enough of them end in each of the sizing's ways (found,
// uneconomical, each floating-point error) for a comparison to meet them all.

#include <cfloat>
#include <cmath>
#include <random>

#include "CalcState.h"
#include "ParameterTable.h"

class RandomParameters {
public:
    explicit RandomParameters(unsigned seed) : random_(seed) {}

    // One value for a field whose default is `typical`.
    float Value(float typical)
    {
        const int pick = Uniform(0, 99);
        if (pick < 45) // near the default: the range the exercise is made for
            return Round(typical * std::exp2(Real(-1.5, 1.5)));
        if (pick < 55) // the default itself or a neighbouring typed value
            return pick < 50 ? typical : Round(typical + 0.1f * static_cast<float>(Uniform(-9, 9)));
        if (pick < 65) // any everyday magnitude
            return std::exp2(static_cast<float>(Real(-20, 20)));
        if (pick < 72) // any magnitude at all, either sign
            return Sign() * std::exp2(static_cast<float>(Real(-149, 127.99)));
        if (pick < 80) // negative
            return -Round(typical * std::exp2(Real(-2, 2)));
        if (pick < 86)
            return Sign() * 0.0f;
        const float edges[] = {FLT_MAX, FLT_MIN, FLT_TRUE_MIN, 1e38f, 1e-38f, 1e-30f, 1e30f};
        return Sign() * edges[Uniform(0, std::size(edges) - 1)];
    }

    // A whole set: each of the eleven parameters kept at its default or drawn
    // anew, so that a set is mostly realistic with a few odd values.
    CalcState Parameters()
    {
        CalcState s{};
        const double changed = Real(0, 1); // the share of fields drawn anew
        for (const ParameterDefinition &p : kParameterTable)
            s.*p.field = Real(0, 1) < changed ? Value(p.defaultValue) : p.defaultValue;
        return s;
    }

    // One of the eleven parameters of `s`, drawn anew.
    void ChangeOne(CalcState &s)
    {
        const ParameterDefinition &p = kParameterTable[Uniform(0, kParameterCount - 1)];
        s.*p.field = Value(p.defaultValue);
    }

    int Uniform(int low, int high)
    {
        return std::uniform_int_distribution<int>(low, high)(random_);
    }
    double Real(double low, double high)
    {
        return std::uniform_real_distribution<double>(low, high)(random_);
    }

private:
    float Sign() { return Uniform(0, 1) ? 1.0f : -1.0f; }
    // To a few decimals, as typed.
    static float Round(double x)
    {
        if (!(std::fabs(x) > 1e-3 && std::fabs(x) < 1e6))
            return static_cast<float>(x);
        const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 3);
        return static_cast<float>(std::round(x / unit) * unit);
    }

    std::mt19937 random_;
};
