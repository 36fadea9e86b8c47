// The floor of a study on one core: what one search step of the sizing
// costs at best beside its logarithm. Four independent chains, as the sweep
// sizes four points side by side; each step takes the fyl2x of the
// logarithm, the step's three extended divisions and its roundings to
// double and float through memory. Printed as the ratio of the step to the
// fyl2x alone.

#include <benchmark/benchmark.h>

#include "RatioReporter.h"

namespace {

constexpr long double kLn2 = 0.6931471805599453094172321214581766L;

inline long double Fyl2x(long double x)
{
    long double r;
    asm volatile("fyl2x" : "=t"(r) : "0"(x), "u"(kLn2) : "st(1)");
    return r;
}

void BM_Fyl2x(benchmark::State &bench)
{
    long double a[4] = {1.5L, 1.6L, 1.7L, 1.8L};
    for (auto _ : bench)
        for (long double &x : a)
            x = Fyl2x(x + 3.0L);
    benchmark::DoNotOptimize(a);
}

void BM_SearchStep(benchmark::State &bench)
{
    volatile float R = 0.5f, Gh = 0.3f;
    float N[4] = {1, 2, 3, 4};
    for (auto _ : bench) {
        for (int j = 0; j < 4; ++j) {
            volatile double argument = 1.0L + N[j];                       // f64
            volatile float EtaH = 0.7L - Gh / Fyl2x(argument);            // f32
            volatile float Rsys = 3.0L / ((1.5L * EtaH) + (1.2L * N[j])); // f32
            volatile float next = (3.0L * Rsys) / R + (N[j] + 1.0L);      // f32
            N[j] = next * 1e-30f + 1.0f + static_cast<float>(j);          // stays put
        }
    }
    benchmark::DoNotOptimize(N);
}

BENCHMARK(BM_Fyl2x);
BENCHMARK(BM_SearchStep);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    RatioReporter reporter("search step / its fyl2x, four chains, CPU time in ns:",
                           {{"step", "BM_SearchStep", "BM_Fyl2x"}});
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
