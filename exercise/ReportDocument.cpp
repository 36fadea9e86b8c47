/*
 * Gathers the inputs of a report into finished texts and chart data, then writes that document as
 * JSON. BuildReport walks the parameters and studies once, passing every text of the exercise
 * through one translating lambda; for each computed study it makes the note, finds the optimum and
 * has MakeReportChart fit both axes. ReportJson makes no decisions about content: it prints the
 * built document in a fixed order through the small Json writer. No state is shared between calls.
 */
#include "ReportDocument.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "Optimum.h"
#include "ParameterName.h"
#include "PlainText.h"
#include "PointsText.h"
#include "Texts.h"

// Measured on the report's chart as report/ReportChart.cpp lays it out
// (606.3 by 331.6 pixels, Liberation Sans of 11 pixels, labels of V such as
// "53,25"): its plot area, the reach of the optimum's ring (13 pixels and a
// pen of 1.5) and the labels' line height and advances.
const ReportChartFrame kReportChartFrame{529.2, 265.1, 8.25, {12, 6, 3, 6}};

namespace {

// The title lines, each as `tr` gives it, as one line, runs of white space
// made one space.
std::string subtitle(const std::function<std::string(const std::string &)> &tr)
{
    std::string joined;
    for (const char *line : texts::titleLines) {
        // An empty line is not sent to `tr`; it adds just a space, which Simplified merges with
        // its neighbours.
        joined += *line ? tr(line) : std::string();
        joined += ' ';
    }
    return Simplified(joined);
}

// Two unread values count as the same, and one unread beside one read as different. Read values
// are compared bit by bit, so a NaN equals an identical NaN, which == would deny, while 0 and -0
// differ.
bool sameValue(const std::optional<float> &a, const std::optional<float> &b)
{
    if (!a || !b)
        return !a && !b;
    std::uint32_t x, y;
    std::memcpy(&x, &*a, sizeof x);
    std::memcpy(&y, &*b, sizeof y);
    return x == y;
}

ReportAxis axis(const char *title, AxisSpan data, double length, bool horizontal,
                const ReportChartFrame &frame, const std::string &separator)
{
    // The scale comes first because the labels are written in the format it chose. The title is
    // stored as given; BuildReport translates it afterwards.
    ReportAxis a{title, FitAxisScale(data, length, frame.reach, horizontal, frame.labels), {}};
    for (const double value : a.scale.ticks())
        a.ticks.push_back({value, TickLabel(a.scale.format, value, separator)});
    return a;
}

} // namespace

// If L was computed from "2,7" and D from "0,05" and both fields now hold other values, `changed`
// becomes "L = 2,7; D = 0,05". The texts come from the time of the computation, not from the
// present fields.
std::string ChangedFieldsNote(const FieldTexts &thenTexts, const FieldValues &then,
                              const FieldValues &now, const char *format)
{
    std::string changed;
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        if (sameValue(then[i], now[i]))
            continue;
        if (!changed.empty())
            changed += "; ";
        changed += std::string(kParameterTable[i].letter) + " = " + thenTexts[i];
    }
    // Without a changed field the format is not used at all, so the caller gets an empty note and
    // not a sentence with a gap.
    return changed.empty() ? std::string() : Filled(format, {changed});
}

ReportChart MakeReportChart(StudyKind kind, const StudyResult &result, int optimum,
                            const ReportChartFrame &frame, const std::string &separator)
{
    const auto &row = texts::studies[static_cast<int>(kind)];
    ReportChart chart;
    chart.title = row.title;
    chart.points = result.Points;
    chart.optimum = optimum;
    // A result without points keeps these spans from 0 to 1, so the axes can still be fitted and
    // no iterator to an absent element is read.
    AxisSpan xs{0, 1}, vs{0, 1};
    if (!result.Points.empty()) {
        // Both extremes are searched for, so the points need not come in order of X; V has its own
        // search because its extremes may lie anywhere along the sweep.
        const auto [lowX, highX] = std::minmax_element(
            result.Points.begin(), result.Points.end(),
            [](const VolumePoint &a, const VolumePoint &b) { return a.X < b.X; });
        const auto [lowV, highV] = std::minmax_element(
            result.Points.begin(), result.Points.end(),
            [](const VolumePoint &a, const VolumePoint &b) { return a.V < b.V; });
        xs = {lowX->X, highX->X};
        vs = {lowV->V, highV->V};
    }
    chart.x = axis(row.xTitle, xs, frame.plotWidth, true, frame, separator);
    chart.y = axis(texts::volumeAxis, vs, frame.plotHeight, false, frame, separator);
    return chart;
}

ReportDocument BuildReport(const ReportInput &input)
{
    // A message of the model in the report's language; a text of the
    // exercise is one without arguments.
    const auto translated = [&input](const Message &message) {
        return input.translate ? input.translate(message) : Text(message);
    };
    const auto tr = [&translated](const std::string &text) {
        // An empty text skips the translation and stays empty.
        return text.empty() ? text : translated(Message(text.c_str()));
    };
    ReportDocument d;
    d.title = tr(texts::caption);
    d.separator = input.separator;
    d.subtitle = subtitle(tr);
    d.date = Filled(tr(texts::web::reportDate), {input.date});
    d.parametersHeading = tr(texts::web::reportParameters);
    // The table pairs each parameter with its text as typed, even when that text could not be
    // read; input.values serves only for the notes.
    for (std::size_t i = 0; i < kParameterCount; ++i)
        d.parameters.push_back({texts::parameters[i].letter, tr(ParameterName(i)), input.texts[i],
                                tr(texts::parameters[i].unit)});
    d.compositionHeading = tr(texts::web::reportComposition);
    // This stands until a computed study that shows the composition replaces it in the loop below.
    d.composition = tr(texts::web::reportNoComposition);
    d.studiesHeading = tr(texts::web::reportStudies);
    for (const ReportStudyInput &s : input.studies) {
        ReportStudy study;
        study.title = "V(" + std::string(Study(s.kind).letter) + ")";
        study.heading = Filled(tr(texts::web::reportStudy), {study.title});
        study.computed = s.result != nullptr;
        // A study without a result gets just its title and heading. Its chart stays default, with
        // no points and optimum -1, and `computed` tells a reader not to draw it.
        if (!s.result) {
            study.heading += ": " + tr(texts::web::notComputed);
            d.studies.push_back(std::move(study));
            continue;
        }
        const StudyResult &result = *s.result;
        study.note = ChangedFieldsNote(s.texts, s.values, input.values,
                                       tr(texts::web::reportOtherFields).c_str());
        // The composition comes from this study's run, so it carries the same note: if the fields
        // have changed since, both are out of date together.
        if (Study(s.kind).showsComposition) {
            d.composition = translated(result.Composition);
            d.compositionNote = study.note;
        }
        const int optimum = OptimumIndex(result);
        study.chart = MakeReportChart(s.kind, result, optimum, input.frame, input.separator);
        // MakeReportChart fills in the titles as the exercise writes them, so they are replaced in
        // place by their translations here.
        for (std::string *text : {&study.chart.title, &study.chart.x.title, &study.chart.y.title})
            *text = tr(*text);
        study.summary = translated(result.Summary);
        // A negative index means no optimum; the test keeps it from indexing Points and leaves the
        // read-out empty.
        if (optimum >= 0)
            study.optimum =
                translated(PointReadout(s.kind, result.Points[optimum], true, input.separator));
        d.studies.push_back(std::move(study));
    }
    return d;
}

namespace {

// An append-only writer. Callers put the braces and brackets into `text` themselves and must keep
// them balanced; commas between an object's members come from key, commas between array elements
// from the caller.
class Json {
public:
    std::string text;

    void string(const std::string &s)
    {
        text += '"';
        // The bytes are taken as unsigned so that those of UTF-8 letters, 0x80 and up, do not turn
        // negative where char is signed and fall into the control-character branch; they are
        // copied unchanged.
        for (const unsigned char c : s) {
            if (c == '"' || c == '\\') {
                text += '\\';
                text += char(c);
            } else if (c < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", c);
                text += escape;
            } else {
                text += char(c);
            }
        }
        text += '"';
    }
    // Seventeen significant digits bring a double back exactly; callers pass a shorter format
    // where fewer will do.
    void number(double value, const char *format = "%.17g")
    {
        char digits[40];
        std::snprintf(digits, sizeof digits, format, value);
        text += digits;
    }
    void key(const char *name)
    {
        // A member needs a comma unless it is the first after an opening bracket. A string value
        // that itself ends in '{' does not mislead this test, since its closing quote is the last
        // character.
        if (!text.empty() && text.back() != '{' && text.back() != '[')
            text += ',';
        string(name);
        text += ':';
    }
    void field(const char *name, const std::string &value)
    {
        key(name);
        string(value);
    }
};

void writeAxis(Json &j, const char *name, const ReportAxis &a)
{
    j.key(name);
    j.text += '{';
    j.field("title", a.title);
    j.key("low");
    j.number(a.scale.low);
    j.key("high");
    j.number(a.scale.high);
    j.key("ticks");
    j.text += '[';
    for (std::size_t i = 0; i < a.ticks.size(); ++i) {
        // key puts no comma before an object in an array, so the index decides: the first tick
        // opens with "{", later ones with ",{".
        j.text += i ? ",{" : "{";
        j.key("value");
        j.number(a.ticks[i].value);
        j.field("label", a.ticks[i].label);
        j.text += '}';
    }
    j.text += "]}";
}

} // namespace

// The member names are what a reader of the JSON looks up, so renaming one here breaks that
// reader. The document's separator is not written: the labels and read-outs already contain it.
std::string ReportJson(const ReportDocument &d)
{
    Json j;
    j.text += '{';
    j.field("title", d.title);
    j.field("subtitle", d.subtitle);
    j.field("date", d.date);
    j.field("parametersHeading", d.parametersHeading);
    j.key("parameters");
    j.text += '[';
    for (std::size_t i = 0; i < d.parameters.size(); ++i) {
        const ReportParameter &p = d.parameters[i];
        j.text += i ? ",{" : "{";
        j.field("letter", p.letter);
        j.field("description", p.description);
        j.field("text", p.text);
        j.field("unit", p.unit);
        j.text += '}';
    }
    j.text += ']';
    j.field("compositionHeading", d.compositionHeading);
    j.field("composition", d.composition);
    j.field("compositionNote", d.compositionNote);
    j.field("studiesHeading", d.studiesHeading);
    j.key("studies");
    j.text += '[';
    for (std::size_t i = 0; i < d.studies.size(); ++i) {
        const ReportStudy &s = d.studies[i];
        j.text += i ? ",{" : "{";
        j.field("title", s.title);
        j.field("heading", s.heading);
        j.key("computed");
        j.text += s.computed ? "true" : "false";
        j.field("note", s.note);
        j.field("summary", s.summary);
        j.field("optimum", s.optimum);
        // The chart is present only for a computed study; the text members above are written
        // either way, empty if unset.
        if (s.computed) {
            j.key("chart");
            j.text += '{';
            j.field("title", s.chart.title);
            writeAxis(j, "x", s.chart.x);
            writeAxis(j, "y", s.chart.y);
            j.key("optimum");
            // The index prints as a whole number, and no optimum as -1.
            j.number(s.chart.optimum, "%.0f");
            j.key("xs");
            j.text += '[';
            // xs and vs are parallel arrays: the same k in both belongs to one point, and the
            // optimum's index counts in both. Nine significant digits are enough to restore a
            // 32-bit float.
            for (std::size_t k = 0; k < s.chart.points.size(); ++k) {
                if (k)
                    j.text += ',';
                j.number(s.chart.points[k].X, "%.9g");
            }
            j.text += ']';
            j.key("vs");
            j.text += '[';
            for (std::size_t k = 0; k < s.chart.points.size(); ++k) {
                if (k)
                    j.text += ',';
                j.number(s.chart.points[k].V, "%.9g");
            }
            j.text += "]}";
        }
        j.text += '}';
    }
    j.text += "]}";
    return j.text;
}
