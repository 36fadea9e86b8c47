#include "ParameterTable.h"

namespace {

constexpr double kMinL = 2.7; // m
constexpr double kMaxL = 15;
constexpr double kMinF = 0.8;
constexpr double kMaxF = 3;

} // namespace

CalcState DefaultParameters()
{
    CalcState s{};
    for (const ParameterDefinition &p : kParameterTable)
        s.*p.field = p.defaultValue;
    return s;
}

const char *TaskLimitsMessage(const CalcState &s)
{
    const double L = s.L, L1 = s.L1, F = s.F;
    if (!(L1 > L) || L < kMinL || L > kMaxL)
        return kCheckLengthsText;
    if (F < kMinF || F > kMaxF)
        return kCheckDepthText;
    return nullptr;
}
