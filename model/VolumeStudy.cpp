#include "VolumeStudy.h"

#include <cstddef>
#include <cstring>
#include <iterator>
#include <string_view>

#include "Extended.h"
#include "Sizing.h"
#include "Texts.h"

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

constexpr const char *kDiameterWarningText = texts::messages::thinRod;
constexpr const char *kCompositionText = texts::messages::composition;

// What the summary memo gets when the user ends a study: how far the curve
// came (the letter, the last swept value in metres, the number of points).
constexpr const char *kEndedBeforeFirstPoint = texts::messages::endedBeforeFirstPoint;
constexpr const char *kEndedAfterPoints = texts::messages::endedAfterPoints;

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
        .summary = texts::messages::summaryL,
    },
    {
        .kind = StudyKind::StudyL1,
        .swept = &CalcState::L1,
        .letter = "L1",
        .startFactor = 1.03,
        .startRecord = &CalcState::SweepStartL1,
        .endFactor = 1.5f,
        .summary = texts::messages::summaryL1,
    },
    {
        .kind = StudyKind::StudyF,
        .swept = &CalcState::Depth,
        .letter = "F",
        .startValue = 0.8f,
        .endValue = 3.2,
        .stepValue = 0.006,
        .summary = texts::messages::summaryF,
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

// The texts name the studies in the same order.
constexpr bool TextsInKindOrder()
{
    for (std::size_t i = 0; i < std::size(kStudies); ++i)
        if (std::string_view(texts::studies[i].letter) != kStudies[i].letter)
            return false;
    return std::size(texts::studies) == std::size(kStudies);
}
static_assert(TextsInKindOrder(), "texts.json lists the studies in the order of StudyKind");

// Metal volume of N rods and N - 1 strips as the last sizing left them, dm^3.
float Volume(const CalcState &s)
{
    return f32(
        (((Ext(s.N) * s.L) * s.NeedSectionV) + (((Ext(s.N) - kOne) * s.L1) * s.NeedSectionH)) *
        kVolumeFactor);
}

// Whether a sizing of `a` and of `b` reads the same values, the field the
// sweep sets apart.
bool SameSizingInputs(const CalcState &a, const CalcState &b, float CalcState::*swept)
{
    static constexpr float CalcState::*kRead[] = {
        &CalcState::L,  &CalcState::L1, &CalcState::D,     &CalcState::D1,
        &CalcState::Q,  &CalcState::Q1, &CalcState::I,     &CalcState::R,
        &CalcState::K1, &CalcState::K2, &CalcState::Depth, &CalcState::QuietFlag};
    for (const auto field : kRead)
        if (field != swept && std::memcmp(&(a.*field), &(b.*field), sizeof(float)) != 0)
            return false;
    return true;
}

// The sink the sizing at a sweep point warns through: the uneconomical
// warning goes to the study's sink as a warning the user may end the study
// at, every other one as it is. The sizing gives that warning last, so the
// point is complete when the user ends there.
class SweepPointSink final : public WarningSink {
public:
    explicit SweepPointSink(StudySink &sink) : sink_(sink) {}
    void Warn(const Message &text, const Message &caption) override
    {
        if (text.Is(kUneconomicalText) && caption.Is(kErrorCaption)) {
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

} // namespace

Message EndedNote(StudyKind kind, std::size_t points, float lastX,
                  std::string_view decimalSeparator)
{
    if (points == 0)
        return Message(kEndedBeforeFirstPoint);
    const Message note = FormatMessage(kEndedAfterPoints, {Message::Verbatim(Study(kind).letter),
                                                           lastX, static_cast<int>(points)});
    // The number, written with a point, with the separator asked for.
    std::vector<Message> arguments = note.Arguments();
    std::string number(arguments[1].Format());
    number.replace(number.find('.'), 1, decimalSeparator);
    arguments[1] = Message::Verbatim(number);
    return Message(kEndedAfterPoints, std::move(arguments));
}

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
        sink.Warn(Message(kDiameterWarningText), Message(kErrorCaption));
        result.DiameterWarning = true;
    }
    if (study.showsComposition) {
        result.Composition =
            FormatMessage(kCompositionText, {trunc32(s.N), trunc32(Ext(s.N) - kOne)});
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
    auto addPoint = [&](float x) {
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
    };

    // The points are sized a few at a time, ahead of their turn, and handed
    // over in sweep order, each right after the record holds what its
    // sizing stored. A point whose sizing reports or fails is sized in its
    // turn; once a report has let the user change the parameters, the points
    // sized ahead of it are sized again.
    float x = start;
    bool more = !(Ext(x) > end);
    while (more) {
        float values[kSizingLanes];
        int count = 0;
        try {
            for (float v = x;;) {
                values[count++] = v;
                const float next = f32(step + v);
                if (count == kSizingLanes || !(Ext(next) > v) || Ext(next) > end)
                    break;
                v = next;
            }
        } catch (const EMathError &) { // it fails in its turn
        }
        SizingAhead ahead[kSizingLanes];
        const CalcState read = s;
        CalculateEarthingAhead(read, study.swept, values, count, ahead);

        for (int j = 0; j < count && more; ++j) {
            s.*study.swept = x;
            const SizingAhead &sized = ahead[j];
            bool reported = false;
            switch (sized.outcome) {
            case SizingAhead::Found:
                s.N = sized.N;
                s.NeedSectionV = sized.NeedSectionV;
                s.NeedSectionH = sized.NeedSectionH;
                break;
            case SizingAhead::Uneconomical:
                s.N = sized.N;
                break;
            case SizingAhead::UneconomicalWarns:
                s.N = sized.N;
                pointSink.Warn(Message(kUneconomicalText), Message(kErrorCaption));
                reported = true;
                break;
            case SizingAhead::InTurn:
                CalculateEarthing(s, pointSink);
                reported = true;
                break;
            }
            // Ended at this point's warning: the curve keeps the points before it.
            if (pointSink.ended) {
                result.Ended = true;
                result.EndedNote =
                    EndedNote(kind, result.Points.size(),
                              result.Points.empty() ? 0.0f : result.Points.back().X, ".");
                sink.ShowEnded(result.EndedNote);
                return result;
            }
            addPoint(x);

            const float next = f32(step + x);
            // A start so small (a denormal) that the step vanishes in the rounding
            // would sweep forever; the sweep ends there instead.
            more = Ext(next) > x && !(Ext(next) > end);
            x = next;
            if (reported && !SameSizingInputs(s, read, study.swept))
                break;
        }
    }
    if (study.restoresStart)
        s.*study.swept = start;

    // Found: the least V is at most 1 000 000; otherwise the summary still
    // names the point of least V, since its text says the least volume lies there.
    result.OptimumFound = found;
    result.MinimumV = m;
    result.Optimum = found ? optimum : leastX;
    result.Summary = FormatMessage(study.summary, {start, rangeEnd, result.Optimum});
    sink.ShowSummary(result.Summary);
    return result;
}
