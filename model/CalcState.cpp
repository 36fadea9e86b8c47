/*
 * Gives the shared calculation record its storage, zeroed by the empty braces.
 */
#include "CalcState.h"

CalcState Calc{};
