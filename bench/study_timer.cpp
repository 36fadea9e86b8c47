// Times each volume study on the panel's defaults, in the build it is built
// in (the x87 hardware, the software extended type, or WebAssembly under
// node, where Google Benchmark is not at hand): one line per study with its
// name, the least time of one study and the median, in milliseconds, for
// scripts/wasm-bench.
//
//   study_timer [seconds]      seconds per study (1), as many runs as fit

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "ParameterTable.h"
#include "QuietSink.h"
#include "VolumeStudy.h"

int main(int argc, char **argv)
{
    using Clock = std::chrono::steady_clock;
    const double seconds = argc > 1 ? std::strtod(argv[1], nullptr) : 1;
    const char *const names[] = {"V(L)", "V(L1)", "V(F)"};
    const StudyKind kinds[] = {StudyKind::StudyL, StudyKind::StudyL1, StudyKind::StudyF};
    float checksum = 0;
    // Once each before the timing: a WebAssembly engine compiles the hot
    // code again, optimised, while it runs.
    for (StudyKind kind : kinds) {
        QuietSink sink;
        CalcState state = DefaultParameters();
        checksum += RunVolumeStudy(kind, state, sink).Optimum;
    }
    for (StudyKind kind : kinds) {
        QuietSink sink;
        std::vector<double> times;
        const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(
                                                         std::chrono::duration<double>(seconds));
        do {
            CalcState state = DefaultParameters();
            const Clock::time_point start = Clock::now();
            const StudyResult result = RunVolumeStudy(kind, state, sink);
            const std::chrono::duration<double, std::milli> took = Clock::now() - start;
            checksum += result.Optimum;
            times.push_back(took.count());
        } while (Clock::now() < end);
        std::sort(times.begin(), times.end());
        std::printf("%s %.3f %.3f\n", names[static_cast<int>(kind)], times.front(),
                    times[times.size() / 2]);
    }
    return checksum == 0 ? 1 : 0; // the studies found their optima
}
