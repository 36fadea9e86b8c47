// The model's speed: one sizing, and each volume study beside the
// logarithms it cannot do without, timed in the same run. The logarithms a
// study takes are recorded once, outside the timing, from the variant of
// the model that calls the C library's logl (ModelVariant.h); the
// benchmark "Logarithms" then takes logl of the same arguments, as many
// times. At the end the study's time is printed as a multiple of its
// logarithms' time.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "ModelVariant.h"
#include "ParameterTable.h"
#include "RatioReporter.h"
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
    void Warn(const Message &, const Message &) override {}
    void ShowComposition(const Message &) override {}
    void ClearPoints() override {}
    void AddPoint(const VolumePoint &point) override { benchmark::DoNotOptimize(point); }
    void ShowSummary(const Message &) override {}
};

const char *const kStudyNames[] = {"V(L)", "V(L1)", "V(F)"};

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
void BM_Study(benchmark::State &bench)
{
    const auto kind = static_cast<StudyKind>(bench.range(0));
    bench.SetLabel(kStudyNames[bench.range(0)]);
    NullSink sink;
    for (auto _ : bench) {
        CalcState state = Defaults();
        StudyResult result = RunVolumeStudy(kind, state, sink);
        benchmark::DoNotOptimize(result.Optimum);
    }
}

// The logarithms of one such study: logl of each argument it took.
void BM_Logarithms(benchmark::State &bench)
{
    const auto kind = static_cast<StudyKind>(bench.range(0));
    bench.SetLabel(kStudyNames[bench.range(0)]);
    std::vector<long double> arguments(20000);
#if EARTHING_RECORDS_LOGARITHMS
    const std::size_t calls =
        VariantStudyLogarithms(static_cast<int>(kind), arguments.data(), arguments.size());
    if (calls > arguments.size()) {
        arguments.resize(calls);
        VariantStudyLogarithms(static_cast<int>(kind), arguments.data(), arguments.size());
    }
    arguments.resize(calls);
#else
    arguments.clear(); // the software type calls no logl
#endif
    for (auto _ : bench) {
        for (const long double x : arguments)
            benchmark::DoNotOptimize(logl(x));
    }
    bench.counters["calls"] = static_cast<double>(arguments.size());
}

// Each study right beside its logarithms, so that both see the same machine.
void StudyArguments(benchmark::internal::Benchmark *b)
{
    b->ArgName("kind")->Unit(benchmark::kMicrosecond);
    for (const StudyKind kind : {StudyKind::StudyL, StudyKind::StudyL1, StudyKind::StudyF})
        b->Arg(static_cast<int>(kind));
}
BENCHMARK(BM_Study)->Apply(StudyArguments);
BENCHMARK(BM_Logarithms)->Apply(StudyArguments);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    std::vector<RatioReporter::Ratio> ratios;
    for (int kind = 0; kind < 3; ++kind) {
        const std::string arg = "/kind:" + std::to_string(kind);
        ratios.push_back({kStudyNames[kind], "BM_Study" + arg, "BM_Logarithms" + arg});
    }
    RatioReporter reporter("study / its logarithms, CPU time in us (goal <= 1.7):", ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
