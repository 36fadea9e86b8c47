/*
 * Builds the default record from kParameterTable and checks lengths and depth against kTaskRanges.
 */
#include "ParameterTable.h"

CalcState DefaultParameters()
{
    CalcState s{};
    for (const ParameterDefinition &p : kParameterTable)
        s.*p.field = p.defaultValue;
    return s;
}

const char *TaskLimitsMessage(const CalcState &s)
{
    // Picked by position, so reordering kTaskRanges would change which limits apply.
    const TaskRange &rod = kTaskRanges[0], &depth = kTaskRanges[3];
    const double L = s.L, L1 = s.L1, F = s.F;
    // Negating L1 > L makes a NaN in either length fail the check.
    if (!(L1 > L) || L < rod.low || L > rod.high)
        return kCheckLengthsText;
    if (F < depth.low || F > depth.high)
        return kCheckDepthText;
    return nullptr;
}
