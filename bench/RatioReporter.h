#pragma once

// A console reporter that, at the end of the run, prints named pairs of
// benchmarks as the ratio of their CPU times (the least over repetitions),
// so that a goal stated as a ratio can be read off one run.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

class RatioReporter : public benchmark::ConsoleReporter {
public:
    struct Ratio {
        std::string label;     // what the line is about, "V(L)"
        std::string numerator; // benchmark names as reported; "A+B" adds them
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
            const double top = sum(r.numerator);
            const auto bottom = least_.find(r.denominator);
            if (!(top >= 0) || bottom == least_.end())
                continue;
            std::printf("  %-11s %10.1f / %10.1f = %.2f\n", r.label.c_str(), top, bottom->second,
                        top / bottom->second);
        }
        std::fflush(stdout);
    }

private:
    // The sum of the times of the benchmarks `names` lists, joined by '+';
    // NaN when one of them did not run.
    double sum(const std::string &names) const
    {
        double total = 0;
        for (std::size_t from = 0; from <= names.size();) {
            std::size_t to = names.find('+', from);
            if (to == std::string::npos)
                to = names.size();
            const auto found = least_.find(names.substr(from, to - from));
            if (found == least_.end())
                return std::numeric_limits<double>::quiet_NaN();
            total += found->second;
            from = to + 1;
        }
        return total;
    }

    std::string title_;
    std::vector<Ratio> ratios_;
    std::map<std::string, double> least_;
};
