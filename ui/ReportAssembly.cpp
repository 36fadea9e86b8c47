/*
 * Reads the window's controls, found by object name, and the stored study results into one
 * ReportContent, changing neither. Parameters go in by the order of kParameterFields, studies by
 * the order of the pages. A study without a current result is entered with its title alone; one
 * computed from other field texts carries those older texts too.
 */
#include "ReportAssembly.h"

#include <QChartView>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "ParameterFields.h"
#include "ResultsStore.h"
#include "StudyPage.h"
#include "Translation.h"

namespace {

// Searches children at any depth. A name that no such control bears gives null, and the callers
// use the pointer at once, so the names asked for must exist in the window.
template <class Control>
Control *named(const QWidget &window, const char *name)
{
    return window.findChild<Control *>(QLatin1String(name));
}

} // namespace

ReportContent AssembleReport(const QWidget &window, const ResultsStore &results,
                             const QList<StudyPage *> &pages)
{
    const auto edit = [&](const ParameterField &f) { return named<QLineEdit>(window, f.edit); };
    const auto letter = [&](const ParameterField &f) { return named<QLabel>(window, f.letter); };
    ReportContent content;
    content.title = window.windowTitle();
    content.subtitle = named<QTextEdit>(window, "Memo2")->toPlainText().simplified();
    content.date = QDate::currentDate();
    for (const ParameterField &f : kParameterFields)
        content.parameters.append(
            {letter(f)->text(), edit(f)->toolTip(), edit(f)->text(), ExerciseText(f.unit)});
    for (const StudyPage *page : pages) {
        const StudyKind kind = page->kind();
        const bool computed = results.current(kind);
        if (Study(kind).showsComposition && computed)
            content.composition = ModelText(results.result(kind).Composition);
        ReportStudy study{page->title(), nullptr, {}, {}, {}};
        if (computed) {
            study.chart = page->chartView()->chart();
            study.summary = ModelText(results.result(kind).Summary);
            // A negative index means there is no optimum, and its read-out stays empty.
            if (results.optimumIndex(kind) >= 0)
                study.optimum = results.readout(kind, results.optimumIndex(kind));
            // The fields whose texts have changed since the study was computed.
            const QStringList then = results.parameterTexts(kind);
            // Old and present texts are paired by index and compared as text: after a run with
            // "3", a field now reading "3,0" adds "L = 3".
            for (int i = 0; i < int(kParameterCount) && i < then.size(); ++i) {
                const ParameterField &f = kParameterFields[i];
                if (then[i] != edit(f)->text())
                    study.otherValues << QStringLiteral("%1 = %2").arg(letter(f)->text(), then[i]);
            }
        }
        if (Study(kind).showsComposition)
            content.compositionOtherValues = study.otherValues;
        content.studies.append(study);
    }
    return content;
}
