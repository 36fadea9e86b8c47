// Runs the three volume studies on the panel's defaults and on random
// parameter sets, and prints what they produced as bit patterns, so that two
// builds (the x87 hardware and the software extended type, or two processors)
// can be compared with a plain text comparison.
//
//   study_dump [sets [seed]]      one line per study: a digest of everything
//   study_dump --set N [seed]     every event of set N (0 is the defaults)
//   study_dump --shard K/S sets [seed]   the lines of the sets whose number
//                                 leaves K divided by S, so that S processes
//                                 can share one run
//
// A line holds the set, the study, the number of points, the error that
// ended it ("-" for none) and a 64-bit digest of every warning, text, point
// and the final calculation state, bit for bit.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>

#include "Errors.h"
#include "ParameterTable.h"
#include "VolumeStudy.h"

namespace {

std::string Hex(float x)
{
    std::uint32_t bits;
    std::memcpy(&bits, &x, sizeof bits);
    char text[16];
    std::snprintf(text, sizeof text, "%08" PRIx32, bits);
    return text;
}

// Every call of a study on its sink, as lines; digested, or printed in full.
class DumpSink : public StudySink {
public:
    explicit DumpSink(bool print) : print_(print) {}

    void Warn(const std::string &text, const std::string &caption) override
    {
        add("warn " + text + " | " + caption);
    }
    void ShowComposition(const std::string &text) override { add("composition " + text); }
    void ClearPoints() override { add("clear"); }
    void AddPoint(const VolumePoint &point) override
    {
        add("point " + Hex(point.X) + " " + Hex(point.V));
        ++points;
    }
    void ShowSummary(const std::string &text) override { add("summary " + text); }

    void add(const std::string &line)
    {
        if (print_)
            std::printf("  %s\n", line.c_str());
        for (unsigned char c : line + "\n") // FNV-1a
            digest = (digest ^ c) * 0x100000001b3u;
    }

    std::uint64_t digest = 0xcbf29ce484222325u;
    int points = 0;

private:
    bool print_;
};

// A parameter set as a user might type it: sizes of real earthing systems,
// some of them out of the sound range (a strip shorter than its rod, a
// resistance no system meets), each with up to three decimals.
CalcState RandomParameters(std::mt19937_64 &random)
{
    // Drawn from the bits themselves, the same with every standard library.
    auto uniform = [&random](double low, double high) {
        return low + (high - low) * (static_cast<double>(random() >> 11) * 0x1p-53);
    };
    // Rounded to 0 to 3 decimals, at least `decimals` of them.
    auto typed = [&random](double value, unsigned decimals = 0) {
        static const double scales[] = {1, 10, 100, 1000};
        const double scale = scales[decimals + random() % (4 - decimals)];
        return static_cast<float>(static_cast<double>(std::llround(value * scale)) / scale);
    };
    CalcState s{};
    s.L = typed(uniform(0.5, 16));
    s.L1 = typed(s.L * uniform(0.6, 4));
    s.D = typed(uniform(0.008, 0.16), 2);
    s.D1 = typed(uniform(0.008, 0.16), 2);
    s.F = typed(uniform(0.5, 3));
    s.Q = typed(uniform(5, 2000));
    s.Q1 = typed(uniform(5, 2000));
    s.I = typed(uniform(1, 400));
    s.R = typed(uniform(0.5, 30));
    s.K1 = typed(uniform(1, 3));
    s.K2 = typed(uniform(1, 3));
    return s;
}

// The three studies one after another on one state, as the three Compute
// buttons would run them: each rereads the eleven parameters first.
void RunSet(int set, const CalcState &parameters, bool print)
{
    static const StudyKind kinds[] = {StudyKind::StudyL, StudyKind::StudyL1, StudyKind::StudyF};
    CalcState state{};
    for (StudyKind kind : kinds) {
        const int k = static_cast<int>(kind);
        if (print)
            std::printf("set %d study %d\n", set, k);
        CalcState read = parameters;
        read.SweepStartL1 = state.SweepStartL1;
        read.Depth = state.Depth;
        read.QuietFlag = state.QuietFlag;
        read.AvailSectionV = state.AvailSectionV;
        read.NeedSectionV = state.NeedSectionV;
        read.NeedSectionH = state.NeedSectionH;
        read.N = state.N;
        state = read;

        DumpSink sink(print);
        std::string error = "-";
        try {
            RunVolumeStudy(kind, state, sink);
        } catch (const EMathError &e) {
            error = e.what();
            sink.add("error " + error);
        }
        const float *fields = &state.SweepStartL1;
        std::string after = "state";
        for (std::size_t i = 0; i < sizeof state / sizeof(float); ++i)
            after += " " + Hex(fields[i]);
        sink.add(after);
        if (!print)
            std::printf("%d %d %d %016" PRIx64 " %s\n", set, k, sink.points, sink.digest,
                        error.c_str());
    }
}

} // namespace

int main(int argc, char **argv)
{
    long shard = 0, shards = 1;
    if (argc > 2 && std::strcmp(argv[1], "--shard") == 0) {
        if (std::sscanf(argv[2], "%ld/%ld", &shard, &shards) != 2 || shards < 1 || shard < 0 ||
            shard >= shards) {
            std::fprintf(stderr, "study_dump: --shard wants K/S with 0 <= K < S\n");
            return 2;
        }
        argv += 2;
        argc -= 2;
    }
    const bool one = argc > 1 && std::strcmp(argv[1], "--set") == 0;
    const int first = one ? 2 : 1;
    const long count = argc > first ? std::strtol(argv[first], nullptr, 10) : 1000;
    const unsigned long long seed =
        argc > first + 1 ? std::strtoull(argv[first + 1], nullptr, 10) : 1;

    std::mt19937_64 random(seed);
    for (long set = 0; set <= count; ++set) {
        const CalcState parameters = set == 0 ? DefaultParameters() : RandomParameters(random);
        if (one ? set == count : set % shards == shard)
            RunSet(static_cast<int>(set), parameters, one);
    }
    return 0;
}
