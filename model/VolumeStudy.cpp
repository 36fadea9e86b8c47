#include "VolumeStudy.h"

#include <cstddef>
#include <iterator>

#include "Extended.h"
#include "Format.h"
#include "Sizing.h"

namespace {

// Constants in the width each is held in: float ones are exact, a double one
// is the double nearest the decimal, widened; the ExtRep ones are the
// extended values.
constexpr float kSweepDepth = 0.8f; // m, depth of the first sizing and L, L1 sweeps
constexpr double kRodSectionFactor = 7853.981633974483; // 2500*pi: cm^2 of a rod of D metres
constexpr ExtRep kVolumeFactor =                        // m * cm^2 = 100 cm^3 = 0.1 dm^3
    ExtConstant(0.1L, 0x3FFB, 0xCCCCCCCCCCCCCCCDu);
constexpr ExtRep kSweepStepFraction = // the L and L1 sweeps step by 0.00125 s
    ExtConstant(0.00125L, 0x3FF5, 0xA3D70A3D70A3D70Au);
constexpr float kVolumeCeiling = 1000000; // dm^3, largest V that counts as an optimum
constexpr float kOne = 1.0f;

constexpr const char *kDiameterWarningText = "Слишком мал диаметр вертикалного электрода";
constexpr const char *kCompositionText =
    "Система заземления состоит из %d вертикальных электродов и %d горизонтальных электродов";

// What the summary memo gets when the user ends a study: how far the curve
// came (the letter, the last swept value in metres, the number of points).
constexpr const char *kEndedBeforeFirstPoint = "Расчёт прерван пользователем до первой точки.";
constexpr const char *kEndedAfterPoints =
    "Расчёт прерван пользователем: кривая построена до %s = %1.4f м (точек: %d).";

// The studies, in the order of StudyKind. Every constant is held in the width
// its field gives it: a double is the double nearest the decimal, widened.
// A field left out is zero or null; the L and L1 sweeps step by
// kSweepStepFraction.
constexpr StudyDefinition kStudies[] = {
    {
        .kind = StudyKind::StudyL,
        .swept = &CalcState::L,
        .letter = "L",
        .startFactor = 1.0, // L as read,
        .rodLimit = 10,     // at most 10
        .companion = &CalcState::L1,
        .companionFactor = 1.51,
        .endFactor = 1.5f,
        .quiet = true,
        .showsComposition = true,
        .restoresStart = true,
        .summary = "При вариации L от %3.1f м до %3.1f м min minimorum V(L) достигается при "
                   "Lopt=%f м. \nСледует изучить V(L) при изменении L от 3 м до 15 м.",
    },
    {
        .kind = StudyKind::StudyL1,
        .swept = &CalcState::L1,
        .letter = "L1",
        .startFactor = 1.03,
        .startRecord = &CalcState::SweepStartL1,
        .endFactor = 1.5f,
        .summary = "При вариации L1 от %3.2f м до %3.2f м min minimorum V(L1) достигается при "
                   "L1opt=%f м. ",
    },
    {
        .kind = StudyKind::StudyF,
        .swept = &CalcState::Depth,
        .letter = "F",
        .startValue = 0.8f,
        .endValue = 3.2,
        .stepValue = 0.006,
        .summary = "При вариации F от %3.2f м до %3.2f м min minimorum V(F) достигается при "
                   "Fopt=%f м. ",
    },
};

constexpr bool InKindOrder()
{
    for (std::size_t i = 0; i < std::size(kStudies); ++i)
        if (static_cast<std::size_t>(kStudies[i].kind) != i)
            return false;
    return true;
}
static_assert(InKindOrder(), "kStudies is indexed by StudyKind");

// Metal volume of N rods and N - 1 strips as the last sizing left them, dm^3.
float Volume(const CalcState &s)
{
    return f32(
        (((Ext(s.N) * s.L) * s.NeedSectionV) + (((Ext(s.N) - kOne) * s.L1) * s.NeedSectionH)) *
        kVolumeFactor);
}

// The sink the sizing at a sweep point warns through: the uneconomical
// warning goes to the study's sink as a warning the user may end the study
// at, every other one as it is. The sizing gives that warning last, so the
// point is complete when the user ends there.
class SweepPointSink final : public WarningSink {
public:
    explicit SweepPointSink(StudySink &sink) : sink_(sink) {}
    void Warn(const std::string &text, const std::string &caption) override
    {
        if (text == kUneconomicalText && caption == kErrorCaption) {
            if (sink_.WarnAtSweepPoint(text, caption) == SweepAnswer::EndStudy)
                ended = true;
        } else {
            sink_.Warn(text, caption);
        }
    }
    bool ended = false;

private:
    StudySink &sink_;
};

std::string EndedNote(const StudyDefinition &study, const std::vector<VolumePoint> &points)
{
    if (points.empty())
        return kEndedBeforeFirstPoint;
    std::string format = kEndedAfterPoints;
    format.replace(format.find("%s"), 2, study.letter);
    return FormatText(format, {points.back().X, static_cast<int>(points.size())});
}

} // namespace

const StudyDefinition &Study(StudyKind kind)
{
    return kStudies[static_cast<int>(kind)];
}

StudyResult RunVolumeStudy(StudyKind kind, CalcState &s, StudySink &sink)
{
    const StudyDefinition &study = Study(kind);
    StudyResult result;

    // The system for the parameters as read, with the strips at 0.8 m.
    s.Depth = kSweepDepth;
    s.QuietFlag = 0;
    s.AvailSectionV = f32((Ext(kRodSectionFactor) * s.D) * s.D);
    CalculateEarthing(s, sink);
    if (Ext(s.AvailSectionV) < s.NeedSectionV) {
        sink.Warn(kDiameterWarningText, kErrorCaption);
        result.DiameterWarning = true;
    }
    if (study.showsComposition) {
        result.Composition = FormatText(kCompositionText, {trunc32(s.N), trunc32(Ext(s.N) - kOne)});
        sink.ShowComposition(result.Composition);
    }

    // The sweep's start s, and what is set from it before the sweep.
    float start = study.startValue;
    if (study.startFactor != 0) {
        if (study.rodLimit > 0 && Ext(s.L) > study.rodLimit)
            s.L = study.rodLimit;
        start = f32(Ext(study.startFactor) * s.L);
    }
    if (study.startRecord)
        s.*study.startRecord = start;
    if (study.companion)
        s.*study.companion = f32(Ext(study.companionFactor) * start);
    if (study.quiet)
        s.QuietFlag = 1;

    // The sweep's end, which the summary prints after s, and its step.
    const float rangeEnd =
        study.endFactor != 0 ? f32(Ext(study.endFactor) * start) : f32(study.endValue);
    const Ext end = study.endFactor != 0 ? Ext(rangeEnd) : Ext(study.endValue);
    const Ext step = study.stepValue != 0 ? Ext(study.stepValue) : Ext(kSweepStepFraction) * start;

    // The running minimum m and where it lies: a point whose V is not above m
    // becomes the optimum, so a later equal V wins. Beside it, the least V of
    // all points, which the summary names when no point reached 1 000 000.
    float m = kVolumeCeiling;
    float optimum = start;
    bool found = false;
    float leastV = 0;
    float leastX = start;
    SweepPointSink pointSink(sink);
    sink.ClearPoints();
    for (float x = start; !(Ext(x) > end);) {
        s.*study.swept = x;
        CalculateEarthing(s, pointSink);
        if (pointSink.ended) {
            result.Ended = true;
            result.EndedNote = EndedNote(study, result.Points);
            sink.ShowEnded(result.EndedNote);
            return result;
        }
        const VolumePoint point{x, Volume(s), s.N};
        if (!(Ext(point.V) > m)) {
            m = point.V;
            optimum = x;
            found = true;
        } else if (!found && (result.Points.empty() || !(Ext(point.V) > leastV))) {
            leastV = point.V;
            leastX = x;
        }
        result.Points.push_back(point);
        sink.AddPoint(point);

        const float next = f32(step + x);
        // A start so small (a denormal) that the step vanishes in the rounding
        // would sweep forever; the sweep ends there instead.
        if (!(Ext(next) > x))
            break;
        x = next;
    }
    if (study.restoresStart)
        s.*study.swept = start;

    // Found: the least V is at most 1 000 000; otherwise the summary still
    // names the point of least V, since its text says the least volume lies there.
    result.OptimumFound = found;
    result.MinimumV = m;
    result.Optimum = found ? optimum : leastX;
    result.Summary = FormatText(study.summary, {start, rangeEnd, result.Optimum});
    sink.ShowSummary(result.Summary);
    return result;
}
