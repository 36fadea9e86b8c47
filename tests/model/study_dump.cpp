// Runs a sizing and the three volume studies on the panel's defaults and on
// random parameter sets, and prints what they produced as bit patterns, so
// that two builds (the x87 hardware and the software extended type, two
// processors, or WebAssembly) can be compared with a plain text comparison.
//
//   study_dump [--texts] [--shard K/S] [sets [seed [first]]]  one line per
//                           sizing and per study, for sets first (0) to sets: a
//                           digest of everything; with --shard only the sets whose
//                           number leaves K divided by S, so that S processes can
//                           share one run
//   study_dump [--texts] --set N [seed]         every event of set N (0 is the defaults)
//
// A study's line holds the set, the study, the number of points, a 64-bit
// digest of every warning, text, point (X, V and N) and the final
// calculation state, bit for bit, and the error that ended it ("-" for
// none). A sizing's line holds the set, "sizing", the number of iterations,
// the digest and the error; its digest also covers the parameters as typed
// texts and as read back, and every working value of the sizing. With
// --texts a study's digest also covers its points as the exported table and
// as read out (which takes three times as long).
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "Errors.h"
#include "Format.h"
#include "ParameterTable.h"
#include "PointsText.h"
#include "ProgramName.h"
#include "Sizing.h"
#include "TextToFloat.h"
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

    void Warn(const Message &text, const Message &caption) override
    {
        add("warn " + Text(text) + " | " + Text(caption));
    }
    void ShowComposition(const Message &text) override { add("composition " + Text(text)); }
    void ClearPoints() override { add("clear"); }
    void AddPoint(const VolumePoint &point) override
    {
        add("point " + Hex(point.X) + " " + Hex(point.V) + " " + Hex(point.N));
        points.push_back(point);
    }
    void ShowSummary(const Message &text) override { add("summary " + Text(text)); }

    void add(const std::string &line)
    {
        if (print_)
            std::printf("  %s\n", line.c_str());
        for (unsigned char c : line + "\n") // FNV-1a
            digest = (digest ^ c) * 0x100000001b3u;
    }

    // The state's fields after the run, as bit patterns.
    void addState(const CalcState &state)
    {
        const float *fields = &state.SweepStartL1;
        std::string line = "state";
        for (std::size_t i = 0; i < sizeof state / sizeof(float); ++i)
            line += " " + Hex(fields[i]);
        add(line);
    }

    std::uint64_t digest = 0xcbf29ce484222325u;
    std::vector<VolumePoint> points;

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

// Whether the digests cover each study's points as texts too (--texts).
bool withTexts = false;

// Each parameter typed as its shortest text and with nine decimals, and read
// back as the panel reads it; then the sizing on the parameters as read, with
// the strips at 0.8 m, step by step.
void RunSizing(int set, const CalcState &parameters, bool print)
{
    if (print)
        std::printf("set %d sizing\n", set);
    DumpSink sink(print);
    for (const ParameterDefinition &p : kParameterTable) {
        const float value = parameters.*p.field;
        const std::string shortest = FloatText(value, ",");
        const std::string decimals = FormatText("%.9f", {value});
        sink.add("parameter " + shortest + " " + Hex(TextToFloat32(shortest, ",")) + " " +
                 decimals + " " + Hex(TextToFloat32(decimals, ".")));
    }

    CalcState state = parameters;
    state.Depth = 0.8f;
    SizingTrace trace;
    std::string error = "-";
    try {
        CalculateEarthing(state, sink, &trace);
    } catch (const EMathError &e) {
        error = e.what();
        sink.add("error " + error);
    }
    sink.add("trace " + Hex(trace.d5) + " " + Hex(trace.w5) + " " + Hex(trace.A1) + " " +
             Hex(trace.A2) + " " + Hex(trace.Rv) + " " + Hex(trace.Rh));
    for (const SizingTrace::Iteration &i : trace.iterations)
        sink.add("iteration " + Hex(i.N) + " " + Hex(i.Av) + " " + Hex(i.EtaV) + " " + Hex(i.Ah) +
                 " " + Hex(i.EtaH) + " " + Hex(i.Rsys) + " " + std::to_string(i.M));
    sink.addState(state);
    if (!print)
        std::printf("%d sizing %zu %016" PRIx64 " %s\n", set, trace.iterations.size(), sink.digest,
                    error.c_str());
}

// The three studies one after another on one state, as the three Compute
// buttons would run them: each rereads the eleven parameters first. With
// the texts, then each study's points as the exported table and as read out
// one by one.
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
        sink.addState(state);
        if (withTexts) {
            sink.add("table " + PointsTable(kind, sink.points, CsvFormat(",")));
            for (const VolumePoint &point : sink.points)
                sink.add("readout " + Text(PointReadout(kind, point, false, ",")));
        }
        if (!print)
            std::printf("%d %d %zu %016" PRIx64 " %s\n", set, k, sink.points.size(), sink.digest,
                        error.c_str());
    }
}

} // namespace

int main(int argc, char **argv)
{
    // The caption of the logarithm's reports, the same in every build.
    SetExecutableFileName("study_dump");
    int first = 1;
    long shard = 0, shards = 1;
    for (bool option = true; option && argc > first;) {
        if (std::strcmp(argv[first], "--texts") == 0) {
            withTexts = true;
            ++first;
        } else if (std::strcmp(argv[first], "--shard") == 0 && argc > first + 1) {
            if (std::sscanf(argv[first + 1], "%ld/%ld", &shard, &shards) != 2 || shards < 1 ||
                shard < 0 || shard >= shards) {
                std::fprintf(stderr, "study_dump: --shard wants K/S with 0 <= K < S\n");
                return 2;
            }
            first += 2;
        } else {
            option = false;
        }
    }
    const bool one = argc > first && std::strcmp(argv[first], "--set") == 0;
    if (one)
        ++first;
    const long count = argc > first ? std::strtol(argv[first], nullptr, 10) : 1000;
    const unsigned long long seed =
        argc > first + 1 ? std::strtoull(argv[first + 1], nullptr, 10) : 1;
    const long from = !one && argc > first + 2 ? std::strtol(argv[first + 2], nullptr, 10) : 0;

    std::mt19937_64 random(seed);
    for (long set = 0; set <= count; ++set) {
        const CalcState parameters = set == 0 ? DefaultParameters() : RandomParameters(random);
        if (one ? set == count : set >= from && set % shards == shard) {
            RunSizing(static_cast<int>(set), parameters, one);
            RunSet(static_cast<int>(set), parameters, one);
        }
    }
    return 0;
}
