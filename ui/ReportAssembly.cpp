/*
 * Takes a snapshot of the parameter fields and the study results and passes it to BuildReport in
 * one call. Field texts come live from the window, while a study's result, texts and values come
 * from the store as they were when it was computed, so the two may differ after an edit.
 */
#include "ReportAssembly.h"

#include <QDate>
#include <QLineEdit>

#include "NumberSettings.h"
#include "ParameterFields.h"
#include "ParameterTexts.h"
#include "ResultsStore.h"
#include "StudyPage.h"
#include "Translation.h"

ReportDocument AssembleReport(const QWidget &window, const ResultsStore &results,
                              const QList<StudyPage *> &pages)
{
    ReportInput input;
    input.date = QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy")).toStdString();
    input.separator = RegionalDecimalSeparator();
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        // Each edit name in kParameterFields must belong to a QLineEdit below the window, as the
        // pointer found is used directly.
        const std::string text =
            window.findChild<QLineEdit *>(QLatin1String(kParameterFields[i].edit))
                ->text()
                .toStdString();
        input.texts[i] = text;
        // As the next Compute would read it; none for a text it refuses.
        try {
            input.values[i] = ReadParameterText(text, SeparatorRule::Always(input.separator));
        } catch (...) {
        }
    }
    for (const StudyPage *page : pages) {
        const StudyKind kind = page->kind();
        ReportStudyInput study{kind, nullptr, {}, {}};
        if (results.current(kind)) {
            // Points into the store, so the entry must stay unchanged until BuildReport has
            // returned.
            study.result = &results.result(kind);
            const QStringList &then = results.parameterTexts(kind);
            for (std::size_t i = 0; i < kParameterCount && qsizetype(i) < then.size(); ++i)
                study.texts[i] = then[qsizetype(i)].toStdString();
            study.values = results.parameterValues(kind);
        }
        input.studies.push_back(study);
    }
    input.translate = [](const Message &message) { return ModelText(message).toStdString(); };
    return BuildReport(input);
}
