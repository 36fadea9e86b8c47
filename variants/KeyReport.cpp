/*
 * Repacks a stored answer into the input that BuildReport takes: parameter texts rewritten with
 * the report's separator, their numbers, and the studies in page order. The variant's name is then
 * put in front of the title that BuildReport made.
 */
#include "KeyReport.h"

std::string VariantName(const Answer &answer, const TextLanguage &language)
{
    return language(QT_TRANSLATE_NOOP("variants", "Вариант")) + " " + answer.row.id;
}

ReportDocument KeyReport(const Answer &answer, const std::string &separator,
                         const std::string &date, const TextLanguage &language)
{
    ReportInput input;
    if (language.translates())
        input.translate = [&language](const Message &message) { return language(message); };
    input.date = date;
    input.separator = separator;
    for (std::size_t p = 0; p < kParameterCount; ++p) {
        // The text as typed, with the separator of the report.
        std::string text = answer.row.texts[p];
        const std::string &typed = answer.row.separators[p];
        // With a comma as the separator, a typed "0.5" becomes "0,5". The search resumes after the
        // inserted text, so a replacement is never searched again.
        if (!typed.empty() && typed != separator)
            for (std::size_t at = text.find(typed); at != std::string::npos;
                 at = text.find(typed, at + separator.size()))
                text.replace(at, typed.size(), separator);
        input.texts[p] = text;
        // Read from the text as typed, so the number does not depend on the report's separator.
        input.values[p] = ReadParameterText(answer.row.texts[p]);
    }
    // Each study was computed from the texts the fields still hold.
    std::array<StudyResult, kPageOrder.size()> results;
    for (std::size_t i = 0; i < kPageOrder.size(); ++i) {
        const StudyAnswer &s = answer.studies[i];
        ReportStudyInput study{kPageOrder[i], nullptr, input.texts, input.values};
        if (s.finished) {
            StudyResult &r = results[i];
            r.Points = s.points;
            r.Summary = s.summaryMessage;
            r.Optimum = s.optimum;
            if (Study(kPageOrder[i]).showsComposition)
                r.Composition = answer.compositionMessage;
            // Points into results, which outlives the BuildReport call; an unfinished study keeps
            // a null result.
            study.result = &r;
        }
        input.studies.push_back(study);
    }
    ReportDocument document = BuildReport(input);
    document.title = VariantName(answer, language) + ". " + document.title;
    return document;
}
