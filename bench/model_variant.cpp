// The entry points of a model variant's shared library (ModelVariant.h).
#include "ModelVariant.h"

#include <string>

#include "ParameterTable.h"
#include "QuietSink.h"
#include "VolumeStudy.h"

namespace {

long double *recorded = nullptr;
std::size_t recordedCount = 0, recordedCapacity = 0;

} // namespace

#if EARTHING_LIBM_LOG
// The library's link wraps logl (see CMakeLists.txt).
extern "C" long double __real_logl(long double x);
extern "C" long double __wrap_logl(long double x)
{
    if (recorded) {
        if (recordedCount < recordedCapacity)
            recorded[recordedCount] = x;
        ++recordedCount;
    }
    return __real_logl(x);
}
#endif

extern "C" [[gnu::visibility("default")]] float VariantStudy(int kind)
{
    QuietSink sink;
    CalcState state = DefaultParameters();
    return RunVolumeStudy(static_cast<StudyKind>(kind), state, sink).Optimum;
}

extern "C" [[gnu::visibility("default")]] std::size_t
VariantStudyLogarithms(int kind, long double *arguments, std::size_t capacity)
{
    recorded = arguments;
    recordedCount = 0;
    recordedCapacity = capacity;
    VariantStudy(kind);
    recorded = nullptr;
    return recordedCount;
}
