// The model against the reference kept in tests/reference, the calculation
// as first written: on random parameter sets the sizing and the three studies
// must give the same points, texts, reports, errors and record, bit for bit.
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "ParameterTable.h"
#include "RandomParameters.h"
#include "ReferenceModel.h"
#include "Sizing.h"
#include "Transcript.h"
#include "VolumeStudy.h"

namespace {

// How a transcript ended, for counting which ways the sets took.
std::string Ending(const std::vector<std::string> &lines, const CalcState &after)
{
    const std::string &end = lines[lines.size() - 2];
    if (end != "returned")
        return end;
    return after.N > 100 || after.R < 0 ? "uneconomical" : "found";
}

// The parameters typed into the panel, written over the record as the
// window reads them: the rest of the record stays as the last action left it.
void ReadInto(CalcState &state, const CalcState &typed)
{
    for (const ParameterDefinition &p : kParameterTable)
        state.*p.field = typed.*p.field;
}

// One model's side of a comparison: its record and its transcript.
struct Side {
    CalcState state{};
    TranscriptSink sink;
    RandomParameters user{0};

    // From now on every warning lets a user change one field, as the window
    // allows while a message waits; both sides get the same changes.
    void LetUserEdit(unsigned seed)
    {
        user = RandomParameters(seed);
        sink.onWarn = [this] { user.ChangeOne(state); };
    }
};

// On a difference names the set and the first line that differs.
::testing::AssertionResult SameTranscript(const Side &fast, const Side &reference,
                                          const std::string &set)
{
    const std::string difference = FirstDifference(fast.sink, reference.sink);
    if (difference.empty())
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "parameters " << set << "\n" << difference;
}

constexpr int kSizingSets = 10000;
constexpr int kStudySets = 3400; // per study: over 10 000 across the three

} // namespace

TEST(Differential, SizingMatchesTheReference)
{
    RandomParameters random(14);
    std::map<std::string, int> endings;
    for (int n = 0; n < kSizingSets; ++n) {
        CalcState typed = random.Parameters();
        // The depths the studies size at, the quiet flag both ways, and
        // sections an earlier sizing may have left.
        typed.Depth = random.Uniform(0, 3) ? 0.8f : random.Value(0.8f);
        typed.QuietFlag = static_cast<float>(random.Uniform(0, 1));
        typed.NeedSectionV = random.Uniform(0, 1) ? 5.344183f : 0.0f;
        typed.N = random.Value(24);
        const bool userEdits = random.Uniform(0, 4) == 0;

        Side fast, reference;
        fast.state = reference.state = typed;
        if (userEdits) {
            fast.LetUserEdit(n);
            reference.LetUserEdit(n);
        }
        RunAndWriteDown(fast.sink, fast.state, [&] { CalculateEarthing(fast.state, fast.sink); });
        RunAndWriteDown(reference.sink, reference.state,
                        [&] { reference::CalculateEarthing(reference.state, reference.sink); });
        ASSERT_TRUE(SameTranscript(fast, reference, StateBits(typed)));
        ++endings[Ending(fast.sink.lines, fast.state)];
    }
    // The sets reached every way a sizing can end.
    for (const char *ending :
         {"found", "uneconomical", "threw Invalid floating point operation",
          "threw Floating point division by zero", "threw Floating point overflow"})
        EXPECT_GE(endings[ending], kSizingSets / 100) << ending;
}

class StudyDifferential : public ::testing::TestWithParam<StudyKind> {};

// Successive clicks on one page: the record carries over from study to study.
TEST_P(StudyDifferential, MatchesTheReference)
{
    const StudyKind kind = GetParam();
    RandomParameters random(1400 + static_cast<unsigned>(kind));
    std::map<std::string, int> endings;
    Side fast, reference;
    for (int n = 0; n < kStudySets; ++n) {
        const CalcState typed = random.Parameters();
        ReadInto(fast.state, typed);
        ReadInto(reference.state, typed);
        fast.sink.lines.clear();
        reference.sink.lines.clear();
        fast.sink.onWarn = reference.sink.onWarn = nullptr;
        if (random.Uniform(0, 9) == 0) {
            fast.LetUserEdit(n);
            reference.LetUserEdit(n);
        }
        const std::string before = StateBits(fast.state);
        RunAndWriteDown(fast.sink, fast.state, [&] {
            fast.sink.lines.push_back(ResultText(RunVolumeStudy(kind, fast.state, fast.sink)));
        });
        RunAndWriteDown(reference.sink, reference.state, [&] {
            reference.sink.lines.push_back(
                ResultText(reference::RunVolumeStudy(kind, reference.state, reference.sink)));
        });
        ASSERT_TRUE(SameTranscript(fast, reference, before));
        const std::string &end = fast.sink.lines[fast.sink.lines.size() - 2];
        ++endings[end == "returned" ? "summary" : end];
    }
    for (const char *ending :
         {"summary", "threw Invalid floating point operation",
          "threw Floating point division by zero", "threw Floating point overflow"})
        EXPECT_GE(endings[ending], kStudySets / 100) << ending;
}

std::string KindName(const ::testing::TestParamInfo<StudyKind> &info)
{
    const char *const names[] = {"StudyL", "StudyL1", "StudyF"};
    return names[static_cast<int>(info.param)];
}

INSTANTIATE_TEST_SUITE_P(, StudyDifferential,
                         ::testing::Values(StudyKind::StudyL, StudyKind::StudyL1,
                                           StudyKind::StudyF),
                         KindName);

namespace {

// A transcript that also writes down the record at each warning and each
// point: the sweep sizes its points ahead of their turn, and what the
// record holds when a point or a warning reaches the user must not show it.
class RecordTranscript : public TranscriptSink {
public:
    explicit RecordTranscript(const CalcState &state) : state_(state) {}
    void Warn(const Message &text, const Message &caption) override
    {
        lines.push_back(StateBits(state_));
        TranscriptSink::Warn(text, caption);
    }
    void AddPoint(const VolumePoint &p) override
    {
        lines.push_back(StateBits(state_));
        TranscriptSink::AddPoint(p);
    }

private:
    const CalcState &state_;
};

// What a sweep met after its first point, noted as cheaply as can be.
class MidwaySink : public StudySink {
public:
    bool warned = false, reported = false, failed = false, reusedSections = false;

    void Warn(const Message &text, const Message &) override
    {
        if (pointSeen_)
            (text.Format().starts_with("log:") ? reported : warned) = true;
    }
    void ShowComposition(const Message &) override {}
    void ClearPoints() override {}
    void AddPoint(const VolumePoint &p) override
    {
        pointSeen_ = true;
        // N above 100: the sections are those of the point before.
        reusedSections = reusedSections || (p.N > 100 && foundSeen_);
        foundSeen_ = foundSeen_ || p.N <= 100;
    }
    void ShowSummary(const Message &) override {}
    void Run(StudyKind kind, CalcState state)
    {
        try {
            RunVolumeStudy(kind, state, *this);
        } catch (const EMathError &) {
            failed = pointSeen_;
        }
    }

private:
    bool pointSeen_ = false, foundSeen_ = false;
};

} // namespace

// Sweeps whose points warn, report, fail or keep the sections of the point
// before, midway: the model (which sizes points ahead of their turn) against
// the reference (which sizes each in its turn), the record compared at every
// call, with a user who changes nothing, who types a field's own value again
// while a warning waits, and who changes a field at each warning.
TEST(SweepAheadDifferential, WarnsReportsOrFailsMidway)
{
    RandomParameters random(2100);
    int warned = 0, reported = 0, failed = 0, reused = 0;
    const int wanted = 25;
    for (int n = 0; n < 20000 && (warned < wanted || failed < wanted / 5 || reused < wanted); ++n) {
        const auto kind = static_cast<StudyKind>(random.Uniform(0, 2));
        const CalcState typed = random.Parameters();
        auto run = [&](int user, auto &&study, CalcState &state, RecordTranscript &sink) {
            state = typed;
            RandomParameters edits(static_cast<unsigned>(n));
            if (user == 1)
                sink.onWarn = [&] {
                    const ParameterDefinition &p = kParameterTable[edits.Uniform(0, 10)];
                    const float same = state.*p.field;
                    state.*p.field = same;
                };
            if (user == 2)
                sink.onWarn = [&] { edits.ChangeOne(state); };
            RunAndWriteDown(sink, state,
                            [&] { sink.lines.push_back(ResultText(study(state, sink))); });
        };
        MidwaySink met;
        met.Run(kind, typed);
        if (!(met.warned || met.reported || met.failed || met.reusedSections))
            continue;
        warned += met.warned;
        reported += met.reported;
        failed += met.failed;
        reused += met.reusedSections;
        for (int user = 0; user < 3; ++user) {
            CalcState fastState{}, slowState{};
            RecordTranscript fast(fastState), slow(slowState);
            run(
                user, [&](CalcState &s, StudySink &k) { return RunVolumeStudy(kind, s, k); },
                fastState, fast);
            run(
                user,
                [&](CalcState &s, StudySink &k) { return reference::RunVolumeStudy(kind, s, k); },
                slowState, slow);
            const std::string difference = FirstDifference(fast, slow);
            ASSERT_TRUE(difference.empty()) << "study " << static_cast<int>(kind) << ", user "
                                            << user << ", parameters " << StateBits(typed) << "\n"
                                            << difference;
        }
    }
    EXPECT_GE(warned, wanted);
    EXPECT_GE(reported, 1);        // rare: most reports come at every point, or end the study
    EXPECT_GE(failed, wanted / 5); // rarer
    EXPECT_GE(reused, wanted);
}
