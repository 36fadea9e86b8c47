// The only C++ the page sees: the parameter table, the reading of the
// eleven texts, the task page's limits and each study as the
// ordered stream of events the window gets. One CalcState lives as long as
// the module, as it lives as long as the window: sections kept by an
// earlier study count in the next one.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include "ErrorDisplay.h"
#include "Errors.h"
#include "HelpTable.h"
#include "Optimum.h"
#include "Pages.h"
#include "ParameterTable.h"
#include "ParameterTexts.h"
#include "PointsText.h"
#include "ProgramName.h"
#include "ReportDocument.h"
#include "RussianPlural.h"
#include "Sizing.h"
#include "TaskLimits.h"
#include "TextTranslation.h"
#include "VolumeStudy.h"

using emscripten::val;

namespace {

// The page reads numbers as a Russian desktop does: with the decimal comma.
constexpr const char *kDecimalComma = ",";

CalcState gState{};
// The state as it was before the last study, so that the study can be run
// again up to the warning at which the user ended it.
CalcState gBeforeLastStudy{};
int gLastStudyKind = -1;
// Each kind's last finished study, whose tables the page asks for after it
// has drawn the curve: writing them costs more than the study.
std::optional<StudyResult> gFinished[kStudyCount];
// The language of the texts the model gives the page; Russian, as the
// exercise writes them, until the page chooses another.
TextLanguage gLanguage;
// The texts the last study was computed from and the values they read as,
// kept with each kind's finished study for the report's notes.
FieldTexts gRunTexts;
FieldValues gRunValues;
FieldTexts gFinishedTexts[kStudyCount];
FieldValues gFinishedValues[kStudyCount];

val Object()
{
    return val::object();
}

// An exception's whole message, what the error display shows for it (a
// full stop appended when its last character comes after "."), and the
// display's caption, the application title.
val ErrorEvent(const std::string &message)
{
    val e = Object();
    e.set("type", std::string("error"));
    e.set("message", message);
    e.set("display", ErrorDisplayText(message));
    e.set("caption", ExecutableFileName());
    return e;
}

// Reads the eleven texts into the state in panel order; a refused text stops
// the reading there, the fields before it keeping their new values. Answers
// null, or the error event of the refusal.
val ReadInto(CalcState &state, const val &fieldTexts)
{
    std::size_t refused = 0;
    try {
        ReadParameterTexts(
            state, [&](std::size_t i) { return fieldTexts[i].as<std::string>(); },
            SeparatorRule::Always(kDecimalComma), &refused);
    } catch (const Exception &error) {
        val e = ErrorEvent(error.message());
        e.set("field", static_cast<int>(refused));
        return e;
    }
    return val::null();
}

// A copy of the floats as a Float32Array, out of the module's memory.
val Floats(const std::vector<float> &values)
{
    return val::global("Float32Array")
        .new_(emscripten::typed_memory_view(values.size(), values.data()));
}

// Collects a study's calls as events, in their order; the points go into
// three arrays instead, and each event says how many came before it. The uneconomical
// warning at a sweep point may end the study (the answer the user gave at
// warning number endAtWarning, counted from 0 over all the study's warnings);
// the other warnings (the first sizing's, the rod diameter, the logarithm's
// reports) can only be acknowledged.
class EventSink : public StudySink {
public:
    EventSink(StudyKind kind, int endAtWarning) : kind_(kind), endAt_(endAtWarning) {}

    void Warn(const Message &text, const Message &caption) override
    {
        PushWarning(text, caption, false);
    }
    SweepAnswer WarnAtSweepPoint(const Message &text, const Message &caption) override
    {
        return PushWarning(text, caption, true) == endAt_ ? SweepAnswer::EndStudy
                                                          : SweepAnswer::GoOn;
    }
    // The note with its number written as the page writes numbers.
    void ShowEnded(const Message &) override
    {
        PushText("ended",
                 EndedNote(kind_, xs_.size(), xs_.empty() ? 0.0f : xs_.back(), kDecimalComma));
    }
    void ShowComposition(const Message &text) override { PushText("composition", text); }
    void ClearPoints() override
    {
        val e = Object();
        e.set("type", std::string("clear"));
        Push(e);
    }
    void AddPoint(const VolumePoint &p) override
    {
        xs_.push_back(p.X);
        vs_.push_back(p.V);
        ns_.push_back(p.N);
    }
    void ShowSummary(const Message &text) override { PushText("summary", text); }

    // Appends an event after the points so far.
    void Push(val &e)
    {
        e.set("at", static_cast<int>(xs_.size()));
        events_.call<void>("push", e);
    }
    val &events() { return events_; }
    // The points: {x, v, n}, a Float32Array each, in sweep order.
    val points() const
    {
        val p = Object();
        p.set("x", Floats(xs_));
        p.set("v", Floats(vs_));
        p.set("n", Floats(ns_));
        return p;
    }

private:
    // Pushes a warning event; answers its number.
    int PushWarning(const Message &text, const Message &caption, bool endable)
    {
        val e = Object();
        e.set("type", std::string("warning"));
        e.set("text", gLanguage(text));
        e.set("caption", gLanguage(caption));
        e.set("endable", endable);
        e.set("index", warnings_);
        Push(e);
        return warnings_++;
    }
    void PushText(const char *type, const Message &text)
    {
        val e = Object();
        e.set("type", std::string(type));
        e.set("text", gLanguage(text));
        Push(e);
    }

    val events_ = val::array();
    std::vector<float> xs_, vs_, ns_;
    StudyKind kind_;
    int endAt_;
    int warnings_ = 0;
};

// The texts of a finished study's points: the CSV file, the clipboard's
// table and the read-out of each point, as the window writes them; the
// read-outs as one text, a line each.
void AddTables(val &result, StudyKind kind, const StudyResult &study)
{
    result.set("kind", static_cast<int>(kind));
    result.set("csv", PointsTable(kind, study.Points, CsvFormat(kDecimalComma)));
    result.set("clipboard", PointsTable(kind, study.Points, ClipboardFormat(kDecimalComma)));
    std::string readouts;
    const int optimum = OptimumIndex(study);
    for (std::size_t i = 0; i < study.Points.size(); ++i) {
        if (i > 0)
            readouts += '\n';
        readouts += gLanguage(
            PointReadout(kind, study.Points[i], static_cast<int>(i) == optimum, kDecimalComma));
    }
    result.set("readouts", readouts);
    // The form of the noun after the number of points: «точка», «точки», «точек».
    result.set("pointsForm", static_cast<int>(RussianPluralForm(study.Points.size())));
}

void AddOptimum(val &result, const StudyResult &study)
{
    result.set("optimumIndex", OptimumIndex(study));
    result.set("optimumFound", study.OptimumFound);
    result.set("optimum", static_cast<double>(study.Optimum));
    result.set("minimumV", static_cast<double>(study.MinimumV));
}

val Run(int kindIndex, int endAtWarning)
{
    const auto kind = static_cast<StudyKind>(kindIndex);
    EventSink sink(kind, endAtWarning);
    val result = Object();
    result.set("kind", kindIndex);
    result.set("outcome", std::string("finished"));
    try {
        const StudyResult study = RunVolumeStudy(kind, gState, sink);
        if (study.Ended) {
            result.set("outcome", std::string("ended"));
            // The points so far are read out as a finished study's are.
            val readouts = val::array();
            for (const VolumePoint &p : study.Points)
                readouts.call<void>("push", Text(PointReadout(kind, p, false, kDecimalComma)));
            result.set("readouts", readouts);
        } else {
            AddOptimum(result, study);
            gFinished[kindIndex] = study;
            gFinishedTexts[kindIndex] = gRunTexts;
            gFinishedValues[kindIndex] = gRunValues;
        }
    } catch (const Exception &error) {
        val e = ErrorEvent(error.message());
        sink.Push(e);
        result.set("outcome", std::string("error"));
    }
    result.set("events", sink.events());
    result.set("points", sink.points());
    return result;
}

// --- what the module exports ---

// The eleven parameters in panel order: letter, default text (decimal comma)
// the pages that edit it and, where the task states one, its range low..high.
val Parameters()
{
    val rows = val::array();
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const ParameterDefinition &p = kParameterTable[i];
        val row = Object();
        row.set("letter", std::string(p.letter));
        row.set("defaultText", FloatText(p.defaultValue, kDecimalComma));
        val pages = val::array();
        for (int page = 0; page < kPageCount; ++page)
            if (EditableOn(i, static_cast<Page>(page)))
                pages.call<void>("push", page);
        row.set("editableOn", pages);
        for (const TaskRange &r : kTaskRanges)
            if (std::string_view(r.letter) == p.letter) {
                row.set("low", r.low);
                row.set("high", r.high);
            }
        rows.call<void>("push", row);
    }
    return rows;
}

// The studies in the order of their pages: kind, page and title ("V(L)").
val Studies()
{
    val rows = val::array();
    for (const StudyRow &s : kStudyRows) {
        val row = Object();
        row.set("kind", static_cast<int>(s.kind));
        row.set("page", static_cast<int>(s.page));
        row.set("title", std::string(s.title));
        rows.call<void>("push", row);
    }
    return rows;
}

val ReadParameters(val fieldTexts)
{
    return ReadInto(gState, fieldTexts);
}

// Leaving the task page: read the eleven texts, then hold L, L1 and F to
// their limits. Answers null when the page may be left, the error event of
// a refused text, or {type: "limits", text, caption} for a value out of its
// limits.
val CheckTaskPage(val fieldTexts)
{
    val refused = ReadInto(gState, fieldTexts);
    if (!refused.isNull())
        return refused;
    if (const char *message = TaskLimitsMessage(gState)) {
        val e = Object();
        e.set("type", std::string("limits"));
        e.set("text", gLanguage(std::string(message)));
        e.set("caption", gLanguage(std::string(kErrorCaption)));
        return e;
    }
    return val::null();
}

// A study of kind 0 (V(L)), 1 (V(L1)) or 2 (V(F)) for the eleven texts, as a
// Compute click runs it: {kind, outcome, events, and for a finished study csv,
// clipboard, readouts, optimumIndex, optimumFound, optimum, minimumV}.
val RunStudy(int kind, val fieldTexts)
{
    if (kind < 0 || kind >= static_cast<int>(kStudyCount))
        return ErrorEvent("unknown study");
    val refused = ReadInto(gState, fieldTexts);
    if (!refused.isNull()) {
        val result = Object();
        result.set("kind", kind);
        result.set("outcome", std::string("refused"));
        val events = val::array();
        events.call<void>("push", refused);
        result.set("events", events);
        return result;
    }
    gBeforeLastStudy = gState;
    gLastStudyKind = kind;
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        gRunTexts[i] = fieldTexts[i].as<std::string>();
        gRunValues[i] = gState.*kParameterTable[i].field;
    }
    return Run(kind, -1);
}

// Ends the last study at its warning number `warningIndex` (counted from 0
// over all its warnings), which must be endable: the state goes back to
// where it was before that study and the study runs again up to that
// warning, so that the state is what it would have been had the study
// waited there for the user. Answers the events up to that warning and an
// "ended" event.
val EndLastStudy(int warningIndex)
{
    if (gLastStudyKind < 0)
        return val::null();
    gState = gBeforeLastStudy;
    return Run(gLastStudyKind, warningIndex);
}

// The tables of the last finished study of `kind`: {kind, csv, clipboard,
// readouts}, or null when none has finished.
val Tables(int kind)
{
    if (kind < 0 || kind >= static_cast<int>(kStudyCount) || !gFinished[kind])
        return val::null();
    val result = Object();
    AddTables(result, static_cast<StudyKind>(kind), *gFinished[kind]);
    return result;
}

// The report document as JSON (see exercise/ReportDocument.h): the eleven
// texts as they stand, which studies the page shows as computed (each
// kind's last finished study), and the date ("03.01.2027").
std::string Report(val fieldTexts, val computed, std::string date)
{
    ReportInput input;
    input.date = std::move(date);
    input.separator = kDecimalComma;
    input.translate = [](const Message &message) { return gLanguage(message); };
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        input.texts[i] = fieldTexts[i].as<std::string>();
        try {
            input.values[i] =
                ReadParameterText(input.texts[i], SeparatorRule::Always(kDecimalComma));
        } catch (const Exception &) {
        }
    }
    for (std::size_t k = 0; k < kStudyCount; ++k) {
        ReportStudyInput study{static_cast<StudyKind>(k), nullptr, gFinishedTexts[k],
                               gFinishedValues[k]};
        if (computed[k].as<bool>() && gFinished[k])
            study.result = &*gFinished[k];
        input.studies.push_back(study);
    }
    return ReportJson(BuildReport(input));
}

// Gives the model's texts from now on in `name` ("en"), or as the exercise
// writes them ("ru", or a language without a table).
void SetLanguage(std::string name)
{
    gLanguage = TextLanguage(name);
}

// The help's table of the parameters in the language set, the numbers with
// the page's comma.
std::string HelpRows()
{
    return HelpParameterRows([](const char *text) { return gLanguage(std::string(text)); },
                             kDecimalComma);
}

} // namespace

EMSCRIPTEN_BINDINGS(earthing)
{
    emscripten::function("parameters", &Parameters);
    emscripten::function("studies", &Studies);
    emscripten::function("readParameters", &ReadParameters);
    emscripten::function("checkTaskPage", &CheckTaskPage);
    emscripten::function("runStudy", &RunStudy);
    emscripten::function("endLastStudy", &EndLastStudy);
    emscripten::function("tables", &Tables);
    emscripten::function("report", &Report);
    emscripten::function("setLanguage", &SetLanguage);
    emscripten::function("helpRows", &HelpRows);
}
