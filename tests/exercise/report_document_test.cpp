// The report document: what it says in each state of the studies, and its
// notes on fields changed since a result, which compare the values read.

#include <gtest/gtest.h>

#include "ParameterTable.h"
#include "QuietSink.h"
#include "ReportDocument.h"
#include "TextToFloat.h"
#include "VolumeStudy.h"

namespace {

// The default texts, as the fields start.
FieldTexts DefaultTexts()
{
    return {"2,7", "5", "0,07", "0,07", "0,8", "210", "180", "40", "4", "1,7", "1,4"};
}

FieldValues Read(const FieldTexts &texts)
{
    FieldValues values;
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        try {
            values[i] = TextToFloat32(texts[i], ",");
        } catch (...) {
        }
    }
    return values;
}

StudyResult Compute(StudyKind kind, const FieldTexts &texts)
{
    CalcState state{};
    const FieldValues values = Read(texts);
    for (std::size_t i = 0; i < kParameterCount; ++i)
        state.*kParameterTable[i].field = *values[i];
    QuietSink sink;
    return RunVolumeStudy(kind, state, sink);
}

constexpr StudyKind kKinds[] = {StudyKind::StudyL, StudyKind::StudyL1, StudyKind::StudyF};

} // namespace

// Each state of the studies, and what the document says in it.
TEST(ReportDocument, States)
{
    const FieldTexts defaults = DefaultTexts();
    const StudyResult vl = Compute(StudyKind::StudyL, defaults);
    const StudyResult vf = Compute(StudyKind::StudyF, defaults);
    // No V is 1 000 000 dm^3 or less: the optimum is still the last point of least V.
    FieldTexts hopeless = defaults;
    hopeless[7] = "100000000"; // I: sections far too large
    const StudyResult none = Compute(StudyKind::StudyL, hopeless);
    ASSERT_FALSE(none.OptimumFound);
    ASSERT_FALSE(none.Points.empty());

    struct Case {
        const char *name;
        const StudyResult *results[3]; // V(L), V(L1), V(F); null: not computed or ended
        FieldTexts then;               // the texts the results were computed from
        FieldTexts now;                // the fields as they stand
        const char *composition;       // the start of the composition's paragraph
        const char *compositionNote;
        bool computed[3];
        const char *notes[3];
    };
    FieldTexts spaced = defaults, changed = defaults, refused = defaults;
    spaced[0] = "2,7 ";
    changed[0] = "2,8";
    refused[9] = "1,7x";
    const char *changedNote = "Вычислено при других значениях полей: L = 2,7.";
    const Case cases[] = {
        {"nothing computed",
         {nullptr, nullptr, nullptr},
         defaults,
         defaults,
         "Не вычислено: состав даёт исследование V(L).",
         "",
         {false, false, false},
         {"", "", ""}},
        {"V(L) and V(F), V(L1) ended at a warning",
         {&vl, nullptr, &vf},
         defaults,
         defaults,
         "Система заземления состоит из 24",
         "",
         {true, false, true},
         {"", "", ""}},
        {"computed with a trailing space, the same value now",
         {&vl, nullptr, &vf},
         spaced,
         defaults,
         "Система заземления состоит из 24",
         "",
         {true, false, true},
         {"", "", ""}},
        {"L changed after the studies",
         {&vl, nullptr, &vf},
         defaults,
         changed,
         "Система заземления состоит из 24",
         changedNote,
         {true, false, true},
         {changedNote, "", changedNote}},
        {"a field that no longer reads",
         {nullptr, nullptr, &vf},
         defaults,
         refused,
         "Не вычислено",
         "",
         {false, false, true},
         {"", "", "Вычислено при других значениях полей: K1 = 1,7."}},
        {"no V of 1 000 000 or less",
         {&none, nullptr, nullptr},
         hopeless,
         hopeless,
         "Система заземления",
         "",
         {true, false, false},
         {"", "", ""}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        ReportInput input{"03.01.2027", ",", c.now, Read(c.now), {}};
        for (int k = 0; k < 3; ++k)
            input.studies.push_back({kKinds[k], c.results[k], c.then, Read(c.then)});
        const ReportDocument d = BuildReport(input);

        EXPECT_EQ(d.date, "Дата: 03.01.2027");
        ASSERT_EQ(d.parameters.size(), kParameterCount);
        EXPECT_EQ(d.parameters[0].text, c.now[0]); // as typed
        EXPECT_EQ(d.parameters[5].unit, "Ом·м");
        EXPECT_TRUE(d.composition.starts_with(c.composition)) << d.composition;
        EXPECT_EQ(d.compositionNote, c.compositionNote);
        ASSERT_EQ(d.studies.size(), 3u);
        for (int k = 0; k < 3; ++k) {
            const ReportStudy &s = d.studies[k];
            SCOPED_TRACE(s.title);
            EXPECT_EQ(s.computed, c.computed[k]);
            EXPECT_EQ(s.note, c.notes[k]);
            if (!s.computed) {
                EXPECT_EQ(s.heading, "Исследование " + s.title + ": не вычислено.");
                continue;
            }
            const StudyResult &r = *c.results[k];
            EXPECT_EQ(s.heading, "Исследование " + s.title);
            EXPECT_EQ(s.summary, Text(r.Summary));
            // The ring and the read-out: the last point of least V.
            ASSERT_GE(s.chart.optimum, 0);
            const VolumePoint &o = s.chart.points[s.chart.optimum];
            EXPECT_EQ(o.X, r.Optimum);
            for (std::size_t i = s.chart.optimum + 1; i < r.Points.size(); ++i)
                EXPECT_NE(r.Points[i].X, r.Optimum);
            EXPECT_TRUE(
                s.optimum.starts_with("Оптимум: " + std::string(Study(kKinds[k]).letter) + " = "))
                << s.optimum;
            // Every point inside the axes, with room for the ring; round ticks
            // within the range, labelled with the decimal comma.
            for (const VolumePoint &p : s.chart.points) {
                EXPECT_GT(p.X, s.chart.x.scale.low);
                EXPECT_LT(p.X, s.chart.x.scale.high);
                EXPECT_GT(p.V, s.chart.y.scale.low);
                EXPECT_LT(p.V, s.chart.y.scale.high);
            }
            for (const ReportAxis *a : {&s.chart.x, &s.chart.y}) {
                ASSERT_GE(a->ticks.size(), 2u);
                EXPECT_LE(a->ticks.size(), 15u);
                EXPECT_GE(a->ticks.front().value, a->scale.low);
                EXPECT_LE(a->ticks.back().value, a->scale.high);
            }
        }
    }
}

// The ticks of the default V(L) as the window's report has shown them.
TEST(ReportDocument, DefaultTicks)
{
    const StudyResult vl = Compute(StudyKind::StudyL, DefaultTexts());
    const ReportChart chart = MakeReportChart(StudyKind::StudyL, vl, 0, kReportChartFrame, ",");
    std::string xs, vs;
    for (const ReportTick &t : chart.x.ticks)
        xs += t.label + " ";
    for (const ReportTick &t : chart.y.ticks)
        vs += t.label + " ";
    EXPECT_EQ(xs, "2,8 3,0 3,2 3,4 3,6 3,8 4,0 ");
    EXPECT_EQ(vs, "53,30 53,35 53,40 53,45 53,50 ");
    EXPECT_EQ(chart.x.title, "L, м");
    EXPECT_EQ(chart.y.title, "V, куб. дм");
}

// A note names every field whose value differs, with the text it had.
TEST(ReportDocument, ChangedFieldsNote)
{
    FieldTexts then = DefaultTexts();
    then[0] = "2,70";
    FieldTexts now = DefaultTexts();
    EXPECT_EQ(ChangedFieldsNote(then, Read(then), Read(now)), ""); // "2,70" is 2,7
    now[1] = "6";
    now[10] = "";
    EXPECT_EQ(ChangedFieldsNote(then, Read(then), Read(now)),
              "Вычислено при других значениях полей: L1 = 5; K2 = 1,4.");
}
