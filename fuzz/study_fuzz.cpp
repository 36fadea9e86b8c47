// One volume study (FUZZ_STUDY_KIND, set by the build) on eleven parameters
// a user can type, optionally with the two sections an earlier sizing left
// behind, compared with the reference call by call: every warning, point,
// text, error and field of the record the same, bit for bit. The study must
// also end with its summary or with one of the three floating-point errors,
// and its sink must see the calls only in the documented order:
//
//   Warn*  [ShowComposition, in StudyL]  ClearPoints
//   (Warn* AddPoint)*  ShowSummary
//
// with X strictly increasing from point to point, no summary after an error,
// the diameter warning at most once and before the sweep, the uneconomical
// warning at most once in StudyL (its sweep is quiet) and at most once per
// sizing otherwise, and the result holding what went to the sink.
//
// Input: the parameters as 55 bytes (see Parameters.h), then optionally 10
// more: NeedSectionV and NeedSectionH as an earlier study may have left them.

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "Errors.h"
#include "Extended.h"
#include "Parameters.h"
#include "ReferenceModel.h"
#include "Require.h"
#include "Sizing.h"
#include "VolumeStudy.h"

namespace {

constexpr StudyKind kKind = StudyKind::FUZZ_STUDY_KIND;
constexpr const char *kDiameterWarning = "Слишком мал диаметр вертикалного электрода";

// Warnings one sizing can give at most (see sizing_fuzz.cpp), and points one
// sweep can have: 400 or 401 as a rule, but a denormal start (L of about
// 1e-42 m) rounds each step to a whole number of the least denormal, which
// gives up to 600. Beyond 1000 the sweep is taken for one without end.
constexpr long kWarningsPerSizing = 3 + 5 * 51 + 1;
constexpr long kMostPoints = 1000;
constexpr long kMostSizings = 1 + kMostPoints;

class OrderCheckingSink : public TranscriptSink {
public:
    enum class Phase { BeforeSweep, Composed, Sweeping, Done };

    Phase phase = Phase::BeforeSweep;
    Message composition;
    Message summary;
    std::vector<VolumePoint> points;
    int diameterWarnings = 0;
    long uneconomicalWarnings = 0;
    long warnings = 0;

    void Warn(const Message &text, const Message &caption) override
    {
        require(phase != Phase::Done, "Warn after the summary");
        if (text.Is(kDiameterWarning)) {
            require(caption.Is(kErrorCaption), "diameter warning caption");
            require(phase == Phase::BeforeSweep && ++diameterWarnings == 1,
                    "diameter warning once, right after the first sizing");
        } else if (text.Is(kUneconomicalText)) {
            require(caption.Is(kErrorCaption), "uneconomical caption");
            ++uneconomicalWarnings;
            if (phase == Phase::BeforeSweep)
                require(uneconomicalWarnings == 1 && diameterWarnings == 0,
                        "the first sizing warns once, before the diameter check");
            else
                require(!Study(kKind).quiet && phase == Phase::Sweeping &&
                            uneconomicalWarnings <= 2 + static_cast<long>(points.size()),
                        "a quiet sweep gives none, the others one per sizing");
        } else {
            require(IsLogarithmReport(text, caption), "a logarithm report, or a known warning");
            require(phase == Phase::Sweeping ||
                        (phase == Phase::BeforeSweep && diameterWarnings == 0),
                    "log reports come from a sizing");
        }
        require(++warnings <= kMostSizings * kWarningsPerSizing, "warnings without end");
        TranscriptSink::Warn(text, caption);
    }

    void ShowComposition(const Message &text) override
    {
        require(Study(kKind).showsComposition, "ShowComposition only in a study that shows it");
        require(phase == Phase::BeforeSweep, "ShowComposition once, before the sweep");
        composition = text;
        phase = Phase::Composed;
        TranscriptSink::ShowComposition(text);
    }

    void ClearPoints() override
    {
        require(phase == (Study(kKind).showsComposition ? Phase::Composed : Phase::BeforeSweep),
                "ClearPoints once, after the composition");
        phase = Phase::Sweeping;
        TranscriptSink::ClearPoints();
    }

    void AddPoint(const VolumePoint &point) override
    {
        require(phase == Phase::Sweeping, "AddPoint between ClearPoints and ShowSummary");
        require(points.empty() || Ext(point.X) > points.back().X, "X strictly increasing");
        require(static_cast<long>(points.size()) < kMostPoints, "a sweep without end");
        points.push_back(point);
        TranscriptSink::AddPoint(point);
    }

    void ShowSummary(const Message &text) override
    {
        require(phase == Phase::Sweeping, "ShowSummary once, after the sweep");
        summary = text;
        phase = Phase::Done;
        TranscriptSink::ShowSummary(text);
    }
};

bool samePoints(const std::vector<VolumePoint> &a, const std::vector<VolumePoint> &b)
{
    return a.size() == b.size() &&
           (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]) == 0);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    InputBytes in(data, size);
    CalcState s = DrawParameters(in);
    DrawTrailing(in, s,
                 {{&CalcState::NeedSectionV, 5.344183f}, {&CalcState::NeedSectionH, 1.614141f}});

    const TranscriptSink reference = ReferenceTranscript(s, [](CalcState &r, TranscriptSink &sink) {
        sink.lines.push_back(ResultText(reference::RunVolumeStudy(kKind, r, sink)));
    });

    OrderCheckingSink sink;
    RunAndWriteDown(sink, s, [&] {
        try {
            const StudyResult result = RunVolumeStudy(kKind, s, sink);
            require(sink.phase == OrderCheckingSink::Phase::Done,
                    "a finished study gave its summary");
            require(result.Summary == sink.summary && result.Composition == sink.composition,
                    "the result holds the texts the sink got");
            require(samePoints(result.Points, sink.points),
                    "the result holds the points the sink got");
            require(result.DiameterWarning == (sink.diameterWarnings == 1),
                    "the result tells of the diameter warning");
            sink.lines.push_back(ResultText(result));
        } catch (const EMathError &) {
            require(sink.phase != OrderCheckingSink::Phase::Done, "no summary after an error");
            throw;
        }
    });
    // Any other exception escapes and stops the fuzzer.
    RequireSame(sink, reference);
    return 0;
}
