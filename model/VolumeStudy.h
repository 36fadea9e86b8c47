#pragma once

// The volume studies: how the metal volume V of the earthing system changes
// when one of its dimensions is swept, and where V is least.
//
// A study sizes the system once for the parameters as read, with the strips
// at a depth of 0.8 m, and checks the rod diameter against the current. It
// then sweeps its dimension over about 400 values, sizes the system anew at
// each (CalculateEarthing) and computes
//
//     V = (N * L * NeedSectionV + (N - 1) * L1 * NeedSectionH) * 0.1   [dm^3]
//
// from N rods of length L and N - 1 strips of length L1 (m) with the
// sections the sizing requires (cm^2). The swept value with the least V is
// the optimum; where V is equal, the later point wins.
//
//   kind      sweeps  from s               to (while x <= end)  step
//   StudyL    L       L as read, at most 10  1.5 s              0.00125 s
//   StudyL1   L1      1.03 L                 1.5 s              0.00125 s
//   StudyF    Depth   0.8                    3.2                0.006
//
// The L sweep holds L1 at 1.51 s and sizes quietly (no uneconomical
// warning); the L1 and depth sweeps warn at every uneconomical point. With
// the default parameters (L 2.7, L1 5, D 0.07, ...) the L sweep has 400
// points from 2.7 to 4.0466461 and its least V is 53.26737 dm^3 at
// L = 3.1353819.
//
// Every value a study stores is a 32-bit float; the arithmetic between
// stores is extended precision (see Extended.h), as in the sizing.

#include <cstddef>
#include <string_view>
#include <vector>

#include "CalcState.h"
#include "Message.h"
#include "WarningSink.h"

// The dimension a study sweeps: the rod length L, the strip length L1, or the
// depth of the strips and rod tops (Depth, which the texts call F).
enum class StudyKind { StudyL, StudyL1, StudyF };

// How one study sweeps its dimension: the table above as data. Each of the
// start s, the end and the step is either a multiple of something (its
// factor is not zero) or a fixed value. Lengths are in metres.
struct StudyDefinition {
    StudyKind kind;
    float CalcState::*swept; // the field the sweep writes: L, L1 or Depth
    const char *letter;      // how the texts name it: "L", "L1" or "F"

    // s = startFactor * L as read, the rod length limited to rodLimit first
    // when that is above 0; or startValue when startFactor is 0.
    double startFactor = 0;
    float rodLimit = 0;
    float startValue = 0;
    float CalcState::*startRecord = nullptr; // where s is kept for later, or null
    // A field held at companionFactor * s during the sweep, or null.
    float CalcState::*companion = nullptr;
    double companionFactor = 0;

    // The sweep runs while x <= end: end = endFactor * s rounded to 32 bits,
    // or endValue when endFactor is 0. The summary prints s to end.
    float endFactor = 0;
    double endValue = 0;
    // The step: stepValue, or 0.00125 s (an extended constant) when stepValue is 0.
    double stepValue = 0;

    bool quiet = false;            // the sweep gives no uneconomical warning
    bool showsComposition = false; // the rods and strips for the parameters as read
    bool restoresStart = false;    // the swept field is put back to s afterwards
    const char *summary = nullptr; // format of the summary: s, end, the optimum
};

// The definition of `kind`.
const StudyDefinition &Study(StudyKind kind);

// One point of a study's curve.
struct VolumePoint {
    float X; // m, the swept value: L, L1 or Depth
    float V; // dm^3, metal volume of all rods and strips at X
    // Number of rods the sizing left for this point, the N that V counts: a
    // whole number from 1 to 100, or the search's last value above 100 (a
    // fraction) when the system is uneconomical there.
    float N;
};

// What one study produced; the same points and texts went to the sink.
struct StudyResult {
    std::vector<VolumePoint> Points; // in sweep order, X strictly increasing
    Message Composition;             // StudyL only: rods and strips for the parameters as read
    Message Summary;                 // the range swept and the optimum
    bool DiameterWarning = false;    // the rod was too thin for the current
    bool OptimumFound = false;       // some point had V <= 1 000 000 dm^3
    // m, X of the point of least V (the later one of equal V's). When no
    // point had V <= 1 000 000 this is still the point of least V, and the
    // summary names it: its text says the least volume lies there.
    float Optimum = 0;
    float MinimumV = 1000000; // dm^3, the least V; 1 000 000 when no point qualified
    // The user ended the study at an uneconomical sweep point: Points holds
    // the points before it, Summary is empty and there is no optimum.
    bool Ended = false;
    Message EndedNote; // when Ended: that the study was ended, and how far it came
};

// What the user answers to the uneconomical warning at a sweep point.
enum class SweepAnswer { GoOn, EndStudy };

// What a study hands to its caller, its texts as messages (Message.h), in
// this order: Warn (the rod diameter warning and the sizing's own warnings,
// each as it arises: a warning at a sweep point comes before that point),
// ShowComposition (StudyL only, once), ClearPoints (once, before the first
// point), AddPoint (every point, right after its sizing), ShowSummary (once,
// after the last point).
//
// The uneconomical warning at a sweep point comes as WarnAtSweepPoint, which
// may answer that the user ends the study there: that point is left out, no
// more points follow, and ShowEnded comes instead of ShowSummary. A sink
// that does not offer the choice shows it as any other warning.
//
// Any of these may throw to end the study (a window closed while one of its
// warnings was open gives the study up that way): the exception leaves
// RunVolumeStudy as it is, and the study ends as at a floating-point error
// at that moment (see RunVolumeStudy): the sink keeps the calls it got, the
// state keeps what the study had stored. Thrown from AddPoint, the point has
// been sized and N and the sections are those of that point.
class StudySink : public WarningSink {
public:
    virtual void ShowComposition(const Message &text) = 0;
    virtual void ClearPoints() = 0;
    virtual void AddPoint(const VolumePoint &point) = 0;
    virtual void ShowSummary(const Message &text) = 0;

    virtual SweepAnswer WarnAtSweepPoint(const Message &text, const Message &caption)
    {
        Warn(text, caption);
        return SweepAnswer::GoOn;
    }
    // The user ended the study: `note` says so and how far the curve came.
    virtual void ShowEnded(const Message &note) { (void)note; }
};

// Runs the study of `kind` on `state`, whose parameters L to K2 the caller
// has just read. Sets Depth to 0.8, QuietFlag and AvailSectionV, and leaves:
//   StudyL:  L = s (10 when read above 10), L1 = 1.51 s, QuietFlag 1;
//   StudyL1: SweepStartL1 = s, L1 at its last swept value;
//   StudyF:  Depth at its last swept value, 3.1940148;
// and N and the sections as the last sizing left them.
//
// A floating-point error in any sizing (EMathError), or anything the sink
// throws, leaves at once with that exception and no result: the sink
// keeps what it got so far (nothing but warnings when the first sizing
// fails; the composition, the clearing and the earlier points when a sweep
// point fails, but no summary), and `state` keeps its values of that moment
// (a StudyL stopped in its sweep does not put L back). The composition's
// numbers are N and N - 1 truncated as a float-to-int conversion does: an N
// of 2^63 or more throws EInvalidOp.
//
// Ended by the user (see StudySink), the study returns normally with Ended
// set; `state` is left as at an error at that point.
StudyResult RunVolumeStudy(StudyKind kind, CalcState &state, StudySink &sink);

// The note of a study of `kind` the user ended after `points` points, the
// last at `lastX` metres, its number written with `decimalSeparator`: the
// result's EndedNote has "." ("... до L1 = 2.7880 м (точек: 3)."), a window
// under a decimal comma writes "2,7880", as its axes do.
Message EndedNote(StudyKind kind, std::size_t points, float lastX,
                  std::string_view decimalSeparator);
