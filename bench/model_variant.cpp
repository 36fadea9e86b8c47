// The entry points of a model variant's shared library (ModelVariant.h).
#include "ModelVariant.h"

#include <string>

#include "ParameterTable.h"
#include "QuietSink.h"
#include "SoftExtended.h"
#include "VolumeStudy.h"

namespace {

// Non-null only while VariantStudyLogarithms runs its study, which is what turns the recording on.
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
        // Calls beyond the capacity still count, so a caller can size its buffer and run again:
        // 25000 calls with room for 20000 store 20000 and return 25000.
        ++recordedCount;
    }
    return __real_logl(x);
}
#endif

namespace {

float Study(int kind)
{
    QuietSink sink;
    CalcState state = DefaultParameters();
    return RunVolumeStudy(static_cast<StudyKind>(kind), state, sink).Optimum;
}

} // namespace

#if EARTHING_COUNT_SOFT_OPERATIONS
namespace {

long long *counted = nullptr;
double *logArguments = nullptr;
std::size_t logCapacity = 0;

} // namespace

void CountSoftOperation(SoftOperation operation, double argument)
{
    if (!counted)
        return;
    // The count before the increment is the slot: the third logarithm finds 2 and goes to
    // logArguments[2].
    const long long done = counted[static_cast<int>(operation)]++;
    if (operation == SoftOperation::Log && static_cast<std::size_t>(done) < logCapacity)
        logArguments[done] = argument;
}

extern "C" [[gnu::visibility("default")]] std::size_t
VariantStudyOperations(int kind, long long *counts, double *arguments, std::size_t capacity)
{
    // The hook only adds, so `counts`, which needs room for SoftOperation::Kinds entries, has to
    // start from zero.
    for (int i = 0; i < static_cast<int>(SoftOperation::Kinds); ++i)
        counts[i] = 0;
    counted = counts;
    logArguments = arguments;
    logCapacity = capacity;
    Study(kind);
    // Later operations must not write into the caller's arrays.
    counted = nullptr;
    return static_cast<std::size_t>(counts[static_cast<int>(SoftOperation::Log)]);
}
#else
extern "C" [[gnu::visibility("default")]] float VariantStudy(int kind)
{
    return Study(kind);
}
#endif

// Without EARTHING_LIBM_LOG nothing here advances recordedCount, and the result is 0.
extern "C" [[gnu::visibility("default")]] std::size_t
VariantStudyLogarithms(int kind, long double *arguments, std::size_t capacity)
{
    recorded = arguments;
    recordedCount = 0;
    recordedCapacity = capacity;
    Study(kind);
    recorded = nullptr;
    return recordedCount;
}
