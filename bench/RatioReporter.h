#pragma once

// A console reporter that, at the end of the run, prints named pairs of
// benchmarks as the ratio of their CPU times (the least over repetitions),
// so that a goal stated as a ratio can be read off one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string label;     // what the line is about, "V(L)"
        std::string numerator; // benchmark names as reported
        std::string denominator;
    };

    RatioReporter(std::string title, std::vector<Ratio> ratios)
        : title_(std::move(title)), ratios_(std::move(ratios))
    {
    }

    void ReportRuns(const std::vector<Run> &runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run &run : runs) {
            if (run.run_type != Run::RT_Iteration || run.error_occurred)
                continue;
            const double time = run.GetAdjustedCPUTime();
            auto [place, added] = least_.try_emplace(run.benchmark_name(), time);
            if (!added)
                place->second = std::min(place->second, time);
        }
    }

    void Finalize() override
    {
        ConsoleReporter::Finalize();
        std::printf("\n%s\n", title_.c_str());
        for (const Ratio &r : ratios_) {
            const auto top = least_.find(r.numerator);
            const auto bottom = least_.find(r.denominator);
            if (top == least_.end() || bottom == least_.end())
                continue;
            std::printf("  %-6s %10.1f / %10.1f = %.2f\n", r.label.c_str(), top->second,
                        bottom->second, top->second / bottom->second);
        }
        std::fflush(stdout);
    }

private:
    std::string title_;
    std::vector<Ratio> ratios_;
    std::map<std::string, double> least_;
};
