// The software extended type beside the hardware's: each volume study on
// the panel's defaults, run by the model as linked (the x87 unit) and by the
// same sources built on the software type (ModelVariant.h), timed in the
// same run. At the end the software study's time is printed as a multiple
// of the hardware one's.
//
// Beside them, the floor of the software study: what it cannot do without,
// timed on its own. A variant of the model on the software type counts each
// study's operations and keeps its logarithms' arguments, once, outside the
// timing; "SoftLogarithms" then takes the software logarithm of the same
// arguments, and "SoftOperations" does as many sums, differences, products,
// quotients, comparisons and conversions as the study did, each on its own
// operands (values of the studies' range), so that none waits for another.
// Both are printed as multiples of the hardware study.

#include <benchmark/benchmark.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "ModelVariant.h"
#include "ParameterTable.h"
#include "RatioReporter.h"
#include "SoftExtended.h"
#include "VolumeStudy.h"

namespace {

class NullSink : public StudySink {
public:
    void Warn(const Message &, const Message &) override {}
    void ShowComposition(const Message &) override {}
    void ClearPoints() override {}
    void AddPoint(const VolumePoint &point) override { benchmark::DoNotOptimize(point); }
    void ShowSummary(const Message &) override {}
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

// What a study on the software type does: how many operations of each kind
// (indexed by SoftOperation), and the argument of each logarithm.
struct StudyOperations {
    std::array<long long, static_cast<int>(SoftOperation::Kinds)> counts{};
    std::vector<double> logArguments;

    long long count(SoftOperation operation) const { return counts[static_cast<int>(operation)]; }
};

const StudyOperations &Operations(int kind)
{
    static StudyOperations studies[3];
    StudyOperations &study = studies[kind];
    if (study.logArguments.empty()) {
        study.logArguments.resize(20000);
        std::size_t logs = VariantStudyOperations(
            kind, study.counts.data(), study.logArguments.data(), study.logArguments.size());
        if (logs > study.logArguments.size()) {
            study.logArguments.resize(logs);
            logs = VariantStudyOperations(kind, study.counts.data(), study.logArguments.data(),
                                          study.logArguments.size());
        }
        study.logArguments.resize(logs);
    }
    return study;
}

void BM_SoftLogarithms(benchmark::State &bench)
{
    bench.SetLabel(kStudyNames[bench.range(0)]);
    const std::vector<double> &arguments =
        Operations(static_cast<int>(bench.range(0))).logArguments;
    for (auto _ : bench) {
        for (const double x : arguments)
            benchmark::DoNotOptimize(SoftLog(x));
    }
    bench.counters["calls"] = static_cast<double>(arguments.size());
}

// Operands in the studies' range, 0.01 to 1000 (log-uniform), and their
// floats and doubles, as many as a loop walks through before it repeats.
struct Operands {
    static constexpr unsigned kCount = 64;
    std::array<float, kCount> floats;
    std::array<double, kCount> doubles;
    std::array<SoftExtended, kCount> values;

    Operands()
    {
        std::mt19937 random(7);
        std::uniform_real_distribution<double> exponent(-2, 3);
        for (unsigned i = 0; i < kCount; ++i) {
            doubles[i] = std::pow(10.0, exponent(random));
            floats[i] = static_cast<float>(doubles[i]);
            values[i] = SoftExtended::FromDouble(doubles[i]);
        }
    }
};

// count operations op(i): i walks the operands, a and b from two places.
template <class Op>
void Repeat(long long count, Op op)
{
    for (long long i = 0; i < count; ++i)
        benchmark::DoNotOptimize(op(static_cast<unsigned>(i) % Operands::kCount,
                                    static_cast<unsigned>(i * 7 + 3) % Operands::kCount));
}

void BM_SoftOperations(benchmark::State &bench)
{
    bench.SetLabel(kStudyNames[bench.range(0)]);
    const StudyOperations &study = Operations(static_cast<int>(bench.range(0)));
    static const Operands operands;
    const auto &v = operands.values;
    long long total = 0;
    for (long long n : study.counts)
        total += n;
    for (auto _ : bench) {
        Repeat(study.count(SoftOperation::Add),
               [&](unsigned a, unsigned b) { return v[a] + v[b]; });
        Repeat(study.count(SoftOperation::Subtract),
               [&](unsigned a, unsigned b) { return v[a] - v[b]; });
        Repeat(study.count(SoftOperation::Multiply),
               [&](unsigned a, unsigned b) { return v[a] * v[b]; });
        Repeat(study.count(SoftOperation::Divide),
               [&](unsigned a, unsigned b) { return v[a] / v[b]; });
        Repeat(study.count(SoftOperation::Compare),
               [&](unsigned a, unsigned b) { return v[a] < v[b]; });
        Repeat(study.count(SoftOperation::FromFloat),
               [&](unsigned a, unsigned) { return SoftExtended::FromFloat(operands.floats[a]); });
        Repeat(study.count(SoftOperation::FromDouble),
               [&](unsigned a, unsigned) { return SoftExtended::FromDouble(operands.doubles[a]); });
        Repeat(study.count(SoftOperation::ToFloat),
               [&](unsigned a, unsigned) { return v[a].ToFloat(); });
        Repeat(study.count(SoftOperation::ToDouble),
               [&](unsigned a, unsigned) { return v[a].ToDouble(); });
    }
    bench.counters["operations"] = static_cast<double>(total - study.count(SoftOperation::Log));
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
BENCHMARK(BM_SoftLogarithms)->Apply(StudyArguments);
BENCHMARK(BM_SoftOperations)->Apply(StudyArguments);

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
    // What the floor is made of: the operations of each kind (SoftOperation)
    // in one study; "ld" a float or double loaded, "to" a rounding to one.
    const char *const kinds[] = {
        "+", "-", "*", "/", "< > ==", "ld f32", "ld f64", "to f32", "to f64", "ln"};
    std::printf("the software type's operations in one study:\n        ");
    for (const char *kind : kinds)
        std::printf(" %6s", kind);
    std::printf("\n");
    for (int kind = 0; kind < 3; ++kind) {
        std::printf("  %-6s", kStudyNames[kind]);
        for (const long long n : Operations(kind).counts)
            std::printf(" %6lld", n);
        std::printf("\n");
    }
    std::vector<RatioReporter::Ratio> ratios;
    for (int kind = 0; kind < 3; ++kind) {
        const std::string arg = "/kind:" + std::to_string(kind);
        const std::string name = kStudyNames[kind];
        ratios.push_back({name, "BM_Software" + arg, "BM_Hardware" + arg});
        ratios.push_back({name + " ln", "BM_SoftLogarithms" + arg, "BM_Hardware" + arg});
        ratios.push_back({name + " floor", "BM_SoftLogarithms" + arg + "+BM_SoftOperations" + arg,
                          "BM_Hardware" + arg});
    }
    RatioReporter reporter("software / hardware extended type, CPU time in us (goal <= 3);\n"
                           "ln: the software logarithms of the study's arguments alone, floor:\n"
                           "those and its other operations on their own / the hardware study:",
                           ratios);
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
