// The software extended type beside the hardware's: each volume study on
// the panel's defaults, run by the model as linked (the x87 unit) and by the
// same sources built on the software type (ModelVariant.h), timed in the
// same run. At the end the software study's time is printed as a multiple
// of the hardware one's.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "ModelVariant.h"
#include "ParameterTable.h"
#include "RatioReporter.h"
#include "VolumeStudy.h"

namespace {

class NullSink : public StudySink {
public:
    void Warn(const std::string &, const std::string &) override {}
    void ShowComposition(const std::string &) override {}
    void ClearPoints() override {}
    void AddPoint(const VolumePoint &point) override { benchmark::DoNotOptimize(point); }
    void ShowSummary(const std::string &) override {}
};

const char *const kStudyNames[] = {"V(L)", "V(L1)", "V(F)"};

void BM_Hardware(benchmark::State &bench)
{
    const auto kind = static_cast<StudyKind>(bench.range(0));
    bench.SetLabel(kStudyNames[bench.range(0)]);
    NullSink sink;
    for (auto _ : bench) {
        CalcState state = DefaultParameters();
        StudyResult result = RunVolumeStudy(kind, state, sink);
        benchmark::DoNotOptimize(result.Optimum);
    }
}

void BM_Software(benchmark::State &bench)
{
    bench.SetLabel(kStudyNames[bench.range(0)]);
    for (auto _ : bench)
        benchmark::DoNotOptimize(VariantStudy(static_cast<int>(bench.range(0))));
}

// Each study on both types, side by side, so that both see the same machine.
void StudyArguments(benchmark::internal::Benchmark *b)
{
    b->ArgName("kind")->Unit(benchmark::kMicrosecond);
    for (int kind = 0; kind < 3; ++kind)
        b->Arg(kind);
}
BENCHMARK(BM_Hardware)->Apply(StudyArguments);
BENCHMARK(BM_Software)->Apply(StudyArguments);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    // Both sides compute the same bits: a difference would make the ratio meaningless.
    for (int kind = 0; kind < 3; ++kind) {
        NullSink sink;
        CalcState state = DefaultParameters();
        if (RunVolumeStudy(static_cast<StudyKind>(kind), state, sink).Optimum != VariantStudy(kind))
            return 2;
    }
    std::vector<RatioReporter::Ratio> ratios;
    for (int kind = 0; kind < 3; ++kind) {
        const std::string arg = "/kind:" + std::to_string(kind);
        ratios.push_back({kStudyNames[kind], "BM_Software" + arg, "BM_Hardware" + arg});
    }
    RatioReporter reporter("software / hardware extended type, CPU time in us (goal <= 3):",
                           ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
