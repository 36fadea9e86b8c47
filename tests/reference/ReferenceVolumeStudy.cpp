#include "ReferenceModel.h"

#include "Format.h"
#include "ReferenceExtended.h"
#include "Sizing.h" // the caption of the warnings

namespace reference {

namespace {

// Constants in the width each is held in: float ones are exact, a double one
// is the double nearest the decimal, widened; the long double ones are the
// extended values.
constexpr float kSweepDepth = 0.8f; // m, depth of the first sizing and L, L1 sweeps
constexpr double kRodSectionFactor = 7853.981633974483; // 2500*pi: cm^2 of a rod of D metres
constexpr float kRodLengthLimit = 10;                   // m, longest rod the L sweep starts from
constexpr double kStripToRod = 1.51;                    // L1 = 1.51 L during the L sweep
constexpr double kStripSweepStart = 1.03;               // the L1 sweep starts at 1.03 L
constexpr float kSweepEndFactor = 1.5f;                 // the L and L1 sweeps end at 1.5 s
constexpr long double kSweepStepFraction = 0.00125L;    // their step is 0.00125 s
constexpr float kDepthSweepStart = 0.8f;                // m
constexpr double kDepthSweepStep = 0.006;               // m
constexpr double kDepthSweepEnd = 3.2;                  // m
constexpr float kDepthRangeStart = 0.8f;                // m, the range the depth summary prints
constexpr float kDepthRangeEnd = 3.2f;
constexpr long double kVolumeFactor = 0.1L; // m * cm^2 = 100 cm^3 = 0.1 dm^3
constexpr float kVolumeCeiling = 1000000;   // dm^3, largest V that counts as an optimum
constexpr float kOne = 1.0f;

constexpr const char *kDiameterWarningText = "Слишком мал диаметр вертикалного электрода";
constexpr const char *kCompositionText =
    "Система заземления состоит из %d вертикальных электродов и %d горизонтальных электродов";
constexpr const char *kSummaryL =
    "При вариации L от %3.1f м до %3.1f м min minimorum V(L) достигается при Lopt=%f м. \n"
    "Следует изучить V(L) при изменении L от 3 м до 15 м.";
constexpr const char *kSummaryL1 =
    "При вариации L1 от %3.2f м до %3.2f м min minimorum V(L1) достигается при L1opt=%f м. ";
constexpr const char *kSummaryF =
    "При вариации F от %3.2f м до %3.2f м min minimorum V(F) достигается при Fopt=%f м. ";

// Metal volume of N rods and N - 1 strips as the last sizing left them, dm^3.
float Volume(const CalcState &s)
{
    return f32(
        (((Ext(s.N) * s.L) * s.NeedSectionV) + (((Ext(s.N) - kOne) * s.L1) * s.NeedSectionH)) *
        kVolumeFactor);
}

} // namespace

StudyResult RunVolumeStudy(StudyKind kind, CalcState &s, StudySink &sink)
{
    StudyResult result;

    // The system for the parameters as read, with the strips at 0.8 m.
    s.Depth = kSweepDepth;
    s.QuietFlag = 0;
    s.AvailSectionV = f32((Ext(kRodSectionFactor) * s.D) * s.D);
    reference::CalculateEarthing(s, sink);
    if (Ext(s.AvailSectionV) < s.NeedSectionV) {
        sink.Warn(Message::Verbatim(kDiameterWarningText), Message::Verbatim(kErrorCaption));
        result.DiameterWarning = true;
    }

    // The swept field and the sweep's start s.
    float CalcState::*swept = nullptr;
    float start = 0;
    const char *summaryFormat = nullptr;
    switch (kind) {
    case StudyKind::StudyL:
        result.Composition = Message::Verbatim(
            FormatText(kCompositionText, {trunc32(s.N), trunc32(Ext(s.N) - kOne)}));
        sink.ShowComposition(result.Composition);
        if (Ext(s.L) > kRodLengthLimit)
            s.L = kRodLengthLimit;
        s.L1 = f32(Ext(kStripToRod) * s.L);
        s.QuietFlag = 1;
        swept = &CalcState::L;
        start = s.L;
        summaryFormat = kSummaryL;
        break;
    case StudyKind::StudyL1:
        swept = &CalcState::L1;
        start = s.SweepStartL1 = f32(Ext(kStripSweepStart) * s.L);
        summaryFormat = kSummaryL1;
        break;
    case StudyKind::StudyF:
        swept = &CalcState::Depth;
        start = kDepthSweepStart;
        summaryFormat = kSummaryF;
        break;
    }
    // The sweep's end, and the range the summary prints: s to 1.5 s for the
    // lengths; for the depth the double 3.2, printed as 0.80 to 3.20.
    Ext end = kDepthSweepEnd;
    float rangeStart = kDepthRangeStart;
    float rangeEnd = kDepthRangeEnd;
    if (kind != StudyKind::StudyF) {
        rangeStart = start;
        rangeEnd = f32(Ext(kSweepEndFactor) * start);
        end = rangeEnd;
    }

    // The running minimum m and where it lies: a point whose V is not above m
    // becomes the optimum, so a later equal V wins. Beside it, the least V of
    // all points, which the summary names when no point reached 1 000 000.
    float m = kVolumeCeiling;
    float optimum = start;
    bool found = false;
    float leastV = 0;
    float leastX = start;
    sink.ClearPoints();
    for (float x = start; !(Ext(x) > end);) {
        s.*swept = x;
        reference::CalculateEarthing(s, sink);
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

        const float next = kind == StudyKind::StudyF ? f32(Ext(x) + kDepthSweepStep)
                                                     : f32((Ext(kSweepStepFraction) * start) + x);
        // A start so small (a denormal) that the step vanishes in the rounding
        // would sweep forever; the sweep ends there instead.
        if (!(Ext(next) > x))
            break;
        x = next;
    }
    if (kind == StudyKind::StudyL)
        s.L = start;

    // Found: the least V is at most 1 000 000; otherwise the summary still
    // names the point of least V, since its text says the least volume lies there.
    result.OptimumFound = found;
    result.MinimumV = m;
    result.Optimum = found ? optimum : leastX;
    result.Summary =
        Message::Verbatim(FormatText(summaryFormat, {rangeStart, rangeEnd, result.Optimum}));
    sink.ShowSummary(result.Summary);
    return result;
}

} // namespace reference
