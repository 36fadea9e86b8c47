/*
 * Copies the defaults of kParameterTable into a zeroed record through member pointers.
 */
#include "ParameterTable.h"

CalcState DefaultParameters()
{
    CalcState s{};
    for (const ParameterDefinition &p : kParameterTable)
        s.*p.field = p.defaultValue;
    return s;
}
