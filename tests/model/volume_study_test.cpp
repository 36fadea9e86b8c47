#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Errors.h"
#include "ParameterTable.h"
#include "VolumeStudy.h"

namespace {

const char *const kCaption = "Ошибка";
const char *const kDiameterText = "Слишком мал диаметр вертикалного электрода";
const char *const kUneconomicalText = "Для введённых вами данных система заземления неэкономична";

// One call the study made on its sink, with the state as it stood then.
struct Event {
    // 'D' the diameter warning, 'U' the uneconomical warning (both under
    // "Ошибка"), 'W' any other warning, 'C' ShowComposition, 'X' ClearPoints,
    // 'P' AddPoint, 'S' ShowSummary.
    char kind;
    std::string text = {};
    VolumePoint point = {};
    float N = 0, L = 0, L1 = 0, Depth = 0;
};

// Logs every call in order, so that a test sees what came before what.
class RecordingSink : public StudySink {
public:
    explicit RecordingSink(const CalcState &state) : state_(state) {}

    void Warn(const Message &message, const Message &captionMessage) override
    {
        const std::string text = Text(message), caption = Text(captionMessage);
        char kind = 'W';
        if (caption == kCaption && text == kDiameterText)
            kind = 'D';
        else if (caption == kCaption && text == kUneconomicalText)
            kind = 'U';
        add({kind, text + " | " + caption});
    }
    void ShowComposition(const Message &text) override { add({'C', Text(text)}); }
    void ClearPoints() override { add({'X'}); }
    void AddPoint(const VolumePoint &point) override { add({'P', {}, point}); }
    void ShowSummary(const Message &text) override { add({'S', Text(text)}); }

    // One letter per call, in order: "CXPP...PS".
    std::string Trace() const
    {
        std::string trace;
        for (const Event &e : events)
            trace += e.kind;
        return trace;
    }
    std::vector<Event> Of(char kind) const
    {
        std::vector<Event> found;
        for (const Event &e : events)
            if (e.kind == kind)
                found.push_back(e);
        return found;
    }

    std::vector<Event> events;

private:
    void add(Event e)
    {
        e.N = state_.N;
        e.L = state_.L;
        e.L1 = state_.L1;
        e.Depth = state_.Depth;
        events.push_back(std::move(e));
    }
    const CalcState &state_;
};

CalcState Defaults()
{
    return DefaultParameters();
}

std::string Repeat(const std::string &unit, int times)
{
    std::string out;
    for (int i = 0; i < times; ++i)
        out += unit;
    return out;
}

std::string Composition(const std::string &rods, const std::string &strips)
{
    return "Система заземления состоит из " + rods + " вертикальных электродов и " + strips +
           " горизонтальных электродов";
}
std::string SummaryL(const std::string &from, const std::string &to, const std::string &opt)
{
    return "При вариации L от " + from + " м до " + to +
           " м min minimorum V(L) достигается при Lopt=" + opt +
           " м. \nСледует изучить V(L) при изменении L от 3 м до 15 м.";
}
std::string SummaryL1(const std::string &from, const std::string &to, const std::string &opt)
{
    return "При вариации L1 от " + from + " м до " + to +
           " м min minimorum V(L1) достигается при L1opt=" + opt + " м. ";
}
std::string SummaryF(const std::string &from, const std::string &to, const std::string &opt)
{
    return "При вариации F от " + from + " м до " + to +
           " м min minimorum V(F) достигается при Fopt=" + opt + " м. ";
}

// A point expected at `index` (-1: the last one). Every float here is given
// to nine digits, which names one float exactly; kAny leaves V or N unchecked.
constexpr float kAny = NAN;
struct PointAt {
    int index;
    float X;
    float V = kAny;
    float N = kAny;
};

struct StudyCase {
    const char *name;
    StudyKind kind;
    void (*change)(CalcState &); // what differs from the defaults
    std::string trace;
    std::string composition;
    std::string summary;
    std::vector<PointAt> points;
    float optimum;
    float minimumV;
    bool optimumFound;
    bool diameterWarning;
    float L, L1, Depth; // what the study leaves in the state
};

const auto kDefaults = [](CalcState &) {};

// Runs every case and checks its calls, in order, and what it leaves.
TEST(VolumeStudy, WorkedExamples)
{
    const std::string P400 = Repeat("P", 400);
    const std::string P401 = Repeat("P", 401);
    const StudyCase cases[] = {
        {"defaults, L",
         StudyKind::StudyL,
         kDefaults,
         "CX" + P400 + "S",
         Composition("24", "23"),
         SummaryL("2.7", "4.1", "3.135382"),
         {{0, 2.70000005f, 53.3309326f, 31},
          {1, 2.70337510f, 53.3306084f, 31},
          {-1, 4.04664612f, 53.5249405f, 51}},
         3.13538194f,
         53.2673721f,
         true,
         false,
         2.70000005f,
         4.07700014f,
         0.800000012f},
        {"defaults, L1",
         StudyKind::StudyL1,
         kDefaults,
         "X" + P401 + "S",
         "",
         SummaryL1("2.78", "4.17", "3.716083"),
         {{0, 2.78100014f, 53.5961723f, 57}, {-1, 4.17145729f, 53.3136253f, 30}},
         3.71608257f,
         53.2888412f,
         true,
         false,
         2.70000005f,
         4.17145729f,
         0.800000012f},
        {"defaults, F",
         StudyKind::StudyF,
         kDefaults,
         "X" + P400 + "S",
         "",
         SummaryF("0.80", "3.20", "0.800000"),
         {{0, 0.800000012f, 53.1929283f, 24}, {-1, 3.19401479f, 53.3167801f, 23}},
         0.800000012f,
         53.1929283f,
         true,
         false,
         2.70000005f,
         5,
         3.19401479f},
        // 1.5 * 3.5 = 5.25 exactly, printed as 5.2 (a tie goes to the even digit).
        {"L 3.5, L",
         StudyKind::StudyL,
         [](CalcState &s) { s.L = 3.5f; },
         "CX" + P401 + "S",
         Composition("25", "24"),
         SummaryL("3.5", "5.2", "3.880623"),
         {{0, 3.5f}, {-1, 5.24999237f}},
         3.88062334f,
         53.1198502f,
         true,
         false,
         3.5f,
         5.28499985f,
         0.800000012f},
        // The composition is for L as read; the sweep starts from 10.
        {"L 12 and L1 20, L",
         StudyKind::StudyL,
         [](CalcState &s) {
             s.L = 12;
             s.L1 = 20;
         },
         "CX" + P401 + "S",
         Composition("10", "9"),
         SummaryL("10.0", "15.0", "11.412478"),
         {{0, 10}, {-1, 14.9999237f}},
         11.4124784f,
         51.8655205f,
         true,
         false,
         10,
         15.1000004f,
         0.800000012f},
        {"L 12 and L1 20, L1",
         StudyKind::StudyL1,
         [](CalcState &s) {
             s.L = 12;
             s.L1 = 20;
         },
         "X" + P401 + "S",
         "",
         SummaryL1("12.36", "18.54", "17.473793"),
         {{0, 12.3599997f}, {-1, 18.5398102f}},
         17.473793f,
         51.7374153f,
         true,
         false,
         12,
         18.5398102f,
         0.800000012f},
        {"D 0.01, L",
         StudyKind::StudyL,
         [](CalcState &s) { s.D = 0.01f; },
         "DCX" + P400 + "S",
         Composition("40", "39"),
         SummaryL("2.7", "4.1", "3.206258"),
         {{0, 2.70000005f}},
         3.20625806f,
         53.6584892f,
         true,
         true,
         2.70000005f,
         4.07700014f,
         0.800000012f},
        // Every sizing is uneconomical and the sections are still 0, so every
        // V is 0 and the last of the equal points is the optimum.
        {"R 0.5, L",
         StudyKind::StudyL,
         [](CalcState &s) { s.R = 0.5f; },
         "UCX" + P400 + "S",
         Composition("103", "102"),
         SummaryL("2.7", "4.1", "4.046646"),
         {{0, 2.70000005f, 0}, {-1, 4.04664612f, 0}},
         4.04664612f,
         0,
         true,
         false,
         2.70000005f,
         4.07700014f,
         0.800000012f},
        {"R 0.5, L1",
         StudyKind::StudyL1,
         [](CalcState &s) { s.R = 0.5f; },
         "UX" + Repeat("UP", 401) + "S",
         "",
         SummaryL1("2.78", "4.17", "4.171457"),
         {{0, 2.78100014f, 0}, {-1, 4.17145729f, 0}},
         4.17145729f,
         0,
         true,
         false,
         2.70000005f,
         4.17145729f,
         0.800000012f},
        {"R 0.5, F",
         StudyKind::StudyF,
         [](CalcState &s) { s.R = 0.5f; },
         "UX" + Repeat("UP", 400) + "S",
         "",
         SummaryF("0.80", "3.20", "3.194015"),
         {{0, 0.800000012f, 0}, {-1, 3.19401479f, 0}},
         3.19401479f,
         0,
         true,
         false,
         2.70000005f,
         5,
         3.19401479f},
        {"R 1.2, L",
         StudyKind::StudyL,
         [](CalcState &s) { s.R = 1.2f; },
         "CX" + P400 + "S",
         Composition("81", "80"),
         SummaryL("2.7", "4.1", "2.905878"),
         {},
         2.90587831f,
         53.7776947f,
         true,
         false,
         2.70000005f,
         4.07700014f,
         0.800000012f},
        // Uneconomical at the first 330 points, up to L1 = 3.924651.
        {"R 1.2, L1",
         StudyKind::StudyL1,
         [](CalcState &s) { s.R = 1.2f; },
         "X" + Repeat("UP", 330) + Repeat("P", 71) + "S",
         "",
         SummaryL1("2.78", "4.17", "4.094982"),
         {{329, 3.92465115f}, {330, 3.92812729f}},
         4.09498215f,
         53.7864685f,
         true,
         false,
         2.70000005f,
         4.17145729f,
         0.800000012f},
        {"R 1.2, F",
         StudyKind::StudyF,
         [](CalcState &s) { s.R = 1.2f; },
         "X" + P400 + "S",
         "",
         SummaryF("0.80", "3.20", "0.854000"),
         {},
         0.853999853f,
         53.759716f,
         true,
         false,
         2.70000005f,
         5,
         3.19401479f},
        // No point has V <= 1 000 000 (each is the default's times 100 000):
        // the summary names the point of least V all the same.
        {"I 4e6, L: no optimum",
         StudyKind::StudyL,
         [](CalcState &s) { s.I = 4e6f; },
         "DCX" + P400 + "S",
         Composition("24", "23"),
         SummaryL("2.7", "4.1", "3.135382"),
         {{0, 2.70000005f, 5333093.5f}},
         3.13538194f,
         1000000,
         false,
         true,
         2.70000005f,
         4.07700014f,
         0.800000012f},
        {"I 4e6, F: no optimum",
         StudyKind::StudyF,
         [](CalcState &s) { s.I = 4e6f; },
         "DX" + P400 + "S",
         "",
         SummaryF("0.80", "3.20", "0.800000"),
         {},
         0.800000012f,
         1000000,
         false,
         true,
         2.70000005f,
         5,
         3.19401479f},
        // N = 2690908160 after the first sizing: its low 32 bits, read as a
        // signed integer, are -1604059136.
        {"R 1e-8, L: N beyond 2^31",
         StudyKind::StudyL,
         [](CalcState &s) { s.R = 1e-8f; },
         "UCX" + P400 + "S",
         Composition("-1604059136", "-1604059137"),
         SummaryL("2.7", "4.1", "4.046646"),
         {},
         4.04664612f,
         0,
         true,
         false,
         2.70000005f,
         4.07700014f,
         0.800000012f},
        // A denormal start whose step vanishes in the rounding: one point, no hang.
        {"L 1e-44, L: the sweep cannot advance",
         StudyKind::StudyL,
         [](CalcState &s) {
             s.L = 1e-44f;
             s.L1 = 1.5e-44f;
             s.K1 = s.Q = s.K2 = s.Q1 = 1e-38f;
             s.R = 1;
             s.I = 1e-40f;
         },
         "DCXPS",
         Composition("1", "0"),
         SummaryL("0.0", "0.0", "0.000000"),
         {{0, 1e-44f}},
         1e-44f,
         kAny,
         true,
         true,
         1e-44f,
         1.54143e-44f,
         0.800000012f},
    };

    for (const StudyCase &c : cases) {
        SCOPED_TRACE(c.name);
        CalcState state = Defaults();
        c.change(state);
        RecordingSink sink(state);
        const StudyResult result = RunVolumeStudy(c.kind, state, sink);

        EXPECT_EQ(sink.Trace(), c.trace);
        EXPECT_EQ(Text(result.Composition), c.composition);
        EXPECT_EQ(Text(result.Summary), c.summary);
        for (const Event &e : sink.Of('C'))
            EXPECT_EQ(e.text, c.composition);
        for (const Event &e : sink.Of('S'))
            EXPECT_EQ(e.text, c.summary);

        // The result holds the points the sink got, X strictly increasing.
        const std::vector<Event> added = sink.Of('P');
        ASSERT_EQ(result.Points.size(), added.size());
        for (std::size_t i = 0; i < added.size(); ++i) {
            EXPECT_EQ(result.Points[i].X, added[i].point.X);
            EXPECT_EQ(result.Points[i].V, added[i].point.V);
            // The point carries the N its V was computed from.
            EXPECT_EQ(result.Points[i].N, added[i].point.N);
            EXPECT_EQ(added[i].point.N, added[i].N);
            if (i > 0) {
                EXPECT_GT(added[i].point.X, added[i - 1].point.X);
            }
        }
        for (const PointAt &p : c.points) {
            const std::size_t i = p.index < 0 ? added.size() - 1 : p.index;
            SCOPED_TRACE("point " + std::to_string(i));
            ASSERT_LT(i, added.size());
            EXPECT_EQ(added[i].point.X, p.X);
            if (!std::isnan(p.V)) {
                EXPECT_EQ(added[i].point.V, p.V);
            }
            if (!std::isnan(p.N)) {
                EXPECT_EQ(added[i].point.N, p.N);
            }
        }

        EXPECT_EQ(result.Optimum, c.optimum);
        if (!std::isnan(c.minimumV)) {
            EXPECT_EQ(result.MinimumV, c.minimumV);
        }
        EXPECT_EQ(result.OptimumFound, c.optimumFound);
        EXPECT_EQ(result.DiameterWarning, c.diameterWarning);
        EXPECT_EQ(state.L, c.L);
        EXPECT_EQ(state.L1, c.L1);
        EXPECT_EQ(state.Depth, c.Depth);
        EXPECT_EQ(state.QuietFlag, c.kind == StudyKind::StudyL ? 1.0f : 0.0f);
    }
}

// The L sweep holds L1 at 1.51 s (4.077 for L 2.7), not at 1.51 times the
// swept L; the L1 and depth sweeps hold L at its value as read. The optimum
// is the last of the points with the least V.
TEST(VolumeStudy, SweepsOneDimensionAndFindsTheLeastV)
{
    struct Held {
        float L, L1, Depth; // kAny: the swept one
    };
    const struct {
        StudyKind kind;
        Held held;
        float Event::*swept;
    } cases[] = {
        {StudyKind::StudyL, {kAny, 4.07700014f, 0.800000012f}, &Event::L},
        {StudyKind::StudyL1, {2.70000005f, kAny, 0.800000012f}, &Event::L1},
        {StudyKind::StudyF, {2.70000005f, 5, kAny}, &Event::Depth},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(static_cast<int>(c.kind));
        CalcState state = Defaults();
        RecordingSink sink(state);
        const StudyResult result = RunVolumeStudy(c.kind, state, sink);

        std::size_t optimum = 0;
        const std::vector<Event> added = sink.Of('P');
        for (std::size_t i = 0; i < added.size(); ++i) {
            const Event &e = added[i];
            EXPECT_EQ(e.*c.swept, e.point.X);
            for (auto [held, at] :
                 {std::pair{c.held.L, e.L}, {c.held.L1, e.L1}, {c.held.Depth, e.Depth}}) {
                if (!std::isnan(held)) {
                    EXPECT_EQ(at, held);
                }
            }
            if (e.point.V <= added[optimum].point.V)
                optimum = i;
        }
        EXPECT_EQ(result.MinimumV, added[optimum].point.V);
        EXPECT_EQ(result.Optimum, added[optimum].point.X);
    }
}

// The entered depth F plays no part: every study gives the same points and texts.
TEST(VolumeStudy, IgnoresTheEnteredDepth)
{
    for (StudyKind kind : {StudyKind::StudyL, StudyKind::StudyL1, StudyKind::StudyF}) {
        SCOPED_TRACE(static_cast<int>(kind));
        CalcState a = Defaults();
        CalcState b = Defaults();
        b.F = 2.5f;
        RecordingSink sinkA(a), sinkB(b);
        const StudyResult ra = RunVolumeStudy(kind, a, sinkA);
        const StudyResult rb = RunVolumeStudy(kind, b, sinkB);
        EXPECT_EQ(sinkA.Trace(), sinkB.Trace());
        EXPECT_EQ(ra.Summary, rb.Summary);
        ASSERT_EQ(ra.Points.size(), rb.Points.size());
        for (std::size_t i = 0; i < ra.Points.size(); ++i)
            EXPECT_TRUE(ra.Points[i].X == rb.Points[i].X && ra.Points[i].V == rb.Points[i].V);
    }
}

// A floating-point error ends the study at once and reaches the caller; the
// sink keeps what it got up to then and the state keeps its values.
TEST(VolumeStudy, StopsAtAFloatingPointError)
{
    struct ErrorCase {
        const char *name;
        StudyKind kind;
        void (*change)(CalcState &);
        const char *message;
        std::string trace;
        float CalcState::*swept; // beyond the last point when a sweep point failed
    };
    const ErrorCase cases[] = {
        // ln(2L / 5D) = ln 0 reports, then 2*pi*L divides by zero.
        {"L 0: the first sizing", StudyKind::StudyL, [](CalcState &s) { s.L = 0; },
         "Floating point division by zero", "W", nullptr},
        {"L -1: the first sizing", StudyKind::StudyF, [](CalcState &s) { s.L = -1; },
         "Invalid floating point operation", "WWW", nullptr},
        // N = 2.69e19 is beyond a 64-bit integer: the composition cannot be formed.
        {"R 1e-18: the composition", StudyKind::StudyL, [](CalcState &s) { s.R = 1e-18f; },
         "Invalid floating point operation", "U", nullptr},
        // V grows past the largest float late in the sweep; L is not put back.
        {"I 2.55e38: a volume in the L sweep", StudyKind::StudyL,
         [](CalcState &s) { s.I = 2.55e38f; }, "Floating point overflow", "DCX" + Repeat("P", 281),
         &CalcState::L},
        // The rod section the sizing needs grows past the largest float with the depth.
        {"I 1e38, R 1000: a sizing in the depth sweep", StudyKind::StudyF,
         [](CalcState &s) {
             s.I = 1e38f;
             s.R = 1000;
         },
         "Floating point overflow", "DX" + Repeat("P", 183), &CalcState::Depth},
    };
    for (const ErrorCase &c : cases) {
        SCOPED_TRACE(c.name);
        CalcState state = Defaults();
        c.change(state);
        RecordingSink sink(state);
        try {
            RunVolumeStudy(c.kind, state, sink);
            ADD_FAILURE() << "no error";
        } catch (const EMathError &e) {
            EXPECT_STREQ(e.what(), c.message);
        }
        EXPECT_EQ(sink.Trace(), c.trace);
        if (c.swept != &CalcState::Depth) {
            EXPECT_EQ(state.Depth, 0.8f);
        }
        if (c.swept) {
            const std::vector<Event> added = sink.Of('P');
            ASSERT_FALSE(added.empty());
            EXPECT_GT(state.*c.swept, added.back().point.X);
        }
    }
}

// A sink may throw to give a study up: the exception reaches the caller as
// it is, at once, and the state keeps what the study had stored by then.
TEST(VolumeStudy, ASinkThatThrowsEndsTheStudy)
{
    struct GiveUp {};
    class GivingUpSink : public RecordingSink {
    public:
        GivingUpSink(const CalcState &state, char kind, std::size_t nth)
            : RecordingSink(state), kind_(kind), nth_(nth)
        {
        }
        void Warn(const Message &text, const Message &caption) override
        {
            RecordingSink::Warn(text, caption);
            check('W');
        }
        void ShowComposition(const Message &text) override
        {
            RecordingSink::ShowComposition(text);
            check('C');
        }
        void ClearPoints() override
        {
            RecordingSink::ClearPoints();
            check('X');
        }
        void AddPoint(const VolumePoint &point) override
        {
            RecordingSink::AddPoint(point);
            check('P');
        }
        void ShowSummary(const Message &text) override
        {
            RecordingSink::ShowSummary(text);
            check('S');
        }

    private:
        void check(char kind)
        {
            if (kind == kind_ && ++seen_ == nth_)
                throw GiveUp{};
        }
        char kind_;
        std::size_t nth_, seen_ = 0;
    };
    const struct {
        const char *name;
        StudyKind kind;
        float R;
        char throwsAt; // the nth call of this kind throws
        std::size_t nth;
        std::string trace;
        float L, L1; // what the state holds afterwards
    } cases[] = {
        // The L sweep was not begun: L is still as read, L1 too.
        {"the composition", StudyKind::StudyL, 4, 'C', 1, "C", 2.7f, 5},
        // L1 is already held at 1.51 L.
        {"the clearing", StudyKind::StudyL, 4, 'X', 1, "CX", 2.7f, 4.07700014f},
        // Stopped in its sweep, the L study leaves L at the point and does not put it back.
        {"the fifth point", StudyKind::StudyL, 4, 'P', 5, "CX" + Repeat("P", 5), 2.71350026f,
         4.07700014f},
        {"the summary", StudyKind::StudyL, 4, 'S', 1, "CX" + Repeat("P", 400) + "S", 2.7f,
         4.07700014f},
        // The third uneconomical warning comes at the second point, before it is added.
        {"a warning in the sweep", StudyKind::StudyL1, 0.5f, 'W', 3, "UXUPU", 2.7f, 2.78447628f},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CalcState state = Defaults();
        state.R = c.R;
        GivingUpSink sink(state, c.throwsAt, c.nth);
        EXPECT_THROW(RunVolumeStudy(c.kind, state, sink), GiveUp);
        EXPECT_EQ(sink.Trace(), c.trace);
        EXPECT_EQ(state.L, c.L);
        EXPECT_EQ(state.L1, c.L1);
    }
}

} // namespace

// The uneconomical warning at a sweep point lets the user end the study:
// the study returns the points before that one and a note instead of the
// summary; the warnings of the first sizing and of the quiet L sweep offer
// no such choice.
TEST(VolumeStudy, TheUserMayEndTheStudyAtAnUneconomicalPoint)
{
    class EndingSink : public RecordingSink {
    public:
        EndingSink(const CalcState &state, std::size_t endAt) : RecordingSink(state), endAt_(endAt)
        {
        }
        SweepAnswer WarnAtSweepPoint(const Message &text, const Message &caption) override
        {
            EXPECT_EQ(Text(caption), kCaption);
            EXPECT_EQ(Text(text), kUneconomicalText);
            events.push_back({'O'});
            return ++offered_ == endAt_ ? SweepAnswer::EndStudy : SweepAnswer::GoOn;
        }
        void ShowEnded(const Message &note) override { events.push_back({'E', Text(note)}); }

    private:
        std::size_t endAt_, offered_ = 0;
    };
    const struct {
        const char *name;
        StudyKind kind;
        float R;
        std::size_t endAt; // 0: never
        std::size_t offered, points;
        const char *note; // "" when the study is not ended
    } cases[] = {
        {"R 0.5, L1: every sweep point offers", StudyKind::StudyL1, 0.5f, 0, 401, 401, ""},
        {"R 0.5, F: every sweep point offers", StudyKind::StudyF, 0.5f, 0, 400, 400, ""},
        {"R 0.5, L: the quiet sweep offers nothing", StudyKind::StudyL, 0.5f, 0, 0, 400, ""},
        {"R 0.5, L1: ended at the first point", StudyKind::StudyL1, 0.5f, 1, 1, 0,
         "Расчёт прерван пользователем до первой точки."},
        {"R 1.2, L1: ended at the 100th point", StudyKind::StudyL1, 1.2f, 100, 100, 99,
         "Расчёт прерван пользователем: кривая построена до L1 = 3.1217 м (точек: 99)."},
        {"R 0.5, F: ended at the third point", StudyKind::StudyF, 0.5f, 3, 3, 2,
         "Расчёт прерван пользователем: кривая построена до F = 0.8060 м (точек: 2)."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        CalcState state = Defaults();
        state.R = c.R;
        EndingSink sink(state, c.endAt);
        const StudyResult result = RunVolumeStudy(c.kind, state, sink);
        EXPECT_EQ(sink.Of('O').size(), c.offered);
        EXPECT_EQ(sink.Of('P').size(), c.points);
        EXPECT_EQ(result.Points.size(), c.points);
        const bool ended = *c.note != '\0';
        EXPECT_EQ(result.Ended, ended);
        EXPECT_EQ(Text(result.EndedNote), c.note);
        EXPECT_EQ(sink.Of('S').size(), ended ? 0u : 1u);
        if (ended) {
            EXPECT_EQ(sink.Trace().back(), 'E');
            EXPECT_EQ(sink.Of('E').front().text, c.note);
            EXPECT_EQ(result.Summary, Message());
            EXPECT_FALSE(result.OptimumFound);
        }
    }
}
