// The variants command's speed: a class's variants answered on one and on
// two threads, as variants per second of wall-clock time. Variants are
// independent, so two cores should answer close to twice as many
// (the aim: at least 1.8 times). The ratio is printed at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>

#include "Answers.h"
#include "Generator.h"

namespace {

// Sixty-four variants as make hands them out: every study runs to its end.
const std::vector<VariantRow> &ClassVariants()
{
    static const std::vector<VariantRow> rows = [] {
        MakeOptions options = DefaultMakeOptions();
        options.count = 64;
        options.seed = 1;
        std::vector<VariantRow> made;
        for (const Answer &a : MakeVariants(options).answers)
            made.push_back(a.row);
        return made;
    }();
    return rows;
}

void BM_Answers(benchmark::State &state)
{
    const std::vector<VariantRow> &rows = ClassVariants();
    const auto threads = static_cast<unsigned>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(ComputeAnswers(rows, threads));
    state.counters["variants/s"] = benchmark::Counter(
        static_cast<double>(rows.size()), benchmark::Counter::kIsIterationInvariantRate);
}
BENCHMARK(BM_Answers)
    ->ArgName("threads")
    ->Arg(1)
    ->Arg(2)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);

// Prints the variants per second of each thread count, the best over
// repetitions, and their ratio.
class SpeedReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const auto counter = run.counters.find("variants/s");
            if (counter == run.counters.end())
                continue;
            double &best = perSecond_[run.benchmark_name()];
            best = std::max(best, counter->second.value);
        }
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        const double one = perSecond_["BM_Answers/threads:1/real_time"];
        const double two = perSecond_["BM_Answers/threads:2/real_time"];
        std::printf("\nVariants per second: one core %.1f, two cores %.1f, ratio %.2f\n", one, two,
                    one > 0 ? two / one : 0.0);
        std::fflush(stdout);
    }

private:
    std::map<std::string, double> perSecond_;
};

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    SpeedReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
