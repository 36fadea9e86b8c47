#include <benchmark/benchmark.h>

#include "ParameterTable.h"
#include "Sizing.h"
#include "VolumeStudy.h"

namespace {

// The panel's defaults with the depth the volume studies set.
CalcState Defaults()
{
    CalcState s = DefaultParameters();
    s.Depth = 0.8f;
    return s;
}

// Takes everything a study hands over and shows nothing.
class NullSink : public StudySink {
public:
    void Warn(const std::string &, const std::string &) override {}
    void ShowComposition(const std::string &) override {}
    void ClearPoints() override {}
    void AddPoint(const VolumePoint &point) override { benchmark::DoNotOptimize(point); }
    void ShowSummary(const std::string &) override {}
};

// One sizing with the defaults: eight search steps, N = 24.
void BM_CalculateEarthing(benchmark::State &bench)
{
    NullSink sink;
    for (auto _ : bench) {
        CalcState state = Defaults();
        CalculateEarthing(state, sink);
        benchmark::DoNotOptimize(state.N);
    }
}
BENCHMARK(BM_CalculateEarthing);

// One whole study with the defaults: 401 or 402 sizings.
void BM_RunVolumeStudy(benchmark::State &bench)
{
    const auto kind = static_cast<StudyKind>(bench.range(0));
    NullSink sink;
    for (auto _ : bench) {
        CalcState state = Defaults();
        StudyResult result = RunVolumeStudy(kind, state, sink);
        benchmark::DoNotOptimize(result.Optimum);
    }
}
BENCHMARK(BM_RunVolumeStudy)
    ->ArgName("kind")
    ->Arg(static_cast<int>(StudyKind::StudyL))
    ->Arg(static_cast<int>(StudyKind::StudyL1))
    ->Arg(static_cast<int>(StudyKind::StudyF))
    ->Unit(benchmark::kMicrosecond);

} // namespace
