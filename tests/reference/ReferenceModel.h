#pragma once

// The calculation as it was first written, kept as the reference that the
// fast model in model/ is compared with, point by point and report by
// report: every extended operation an out-of-line call that checks its
// operands, every logarithm taken where the hand calculation writes it.
// Nothing here is used by the program.

#include "CalcState.h"
#include "VolumeStudy.h"
#include "WarningSink.h"

namespace reference {

// The same contract as ::CalculateEarthing and ::RunVolumeStudy.
void CalculateEarthing(CalcState &state, WarningSink &sink);
StudyResult RunVolumeStudy(StudyKind kind, CalcState &state, StudySink &sink);

} // namespace reference
