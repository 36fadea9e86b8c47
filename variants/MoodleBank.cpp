/*
 * Builds the question bank as one string: a category entry, then a Cloze question for each answer
 * that FitForQuestion accepts. QuestionText writes the question's HTML, escaping the texts it
 * inserts but leaving the braces of NumericalField bare, because those must reach Moodle as
 * fields. MoodleBank then escapes that whole HTML once more as XML content, so the two passes have
 * to stay in this order.
 */
#include "MoodleBank.h"

#include "Grading.h"
#include "KeyReport.h"
#include "ParameterName.h"
#include "PointsText.h"
#include "Texts.h"

namespace {

// `text` as the content of an XML element, or for `html` as HTML text,
// which the XML then holds escaped once more; HTML gets the braces as
// character references too, so that no text of the teacher's starts a
// Cloze field.
std::string Escaped(std::string_view text, bool html)
{
    // Working character by character keeps the added entities from being escaped again within a
    // pass. An "&" in an identifier becomes "&amp;" in the HTML and "&amp;amp;" in the XML, and
    // each reader undoes one layer.
    std::string out;
    for (char c : text) {
        if (c == '&')
            out += "&amp;";
        else if (c == '<')
            out += "&lt;";
        else if (c == '>')
            out += "&gt;";
        else if (html && c == '"')
            out += "&quot;";
        else if (html && c == '{')
            out += "&#123;";
        else if (html && c == '}')
            out += "&#125;";
        else
            out += c;
    }
    return out;
}

std::string Html(std::string_view text)
{
    return Escaped(text, true);
}
std::string Xml(std::string_view text)
{
    return Escaped(text, false);
}

// For N = 24 this gives {1:NUMERICAL:=24:0.005}: a weight of 1, the right answer after "=", then
// the tolerance.
std::string NumericalField(float value)
{
    return "{1:NUMERICAL:=" + FloatText(value, ".") + ":" + FourthDigitTolerance(value) + "}";
}

// Expects an answer that passed FitForQuestion: N, the optima and the V values are written without
// a check that they exist.
std::string QuestionText(const Answer &a, const TextLanguage &words)
{
    std::string html = "<p>" + Html(words(texts::caption)) + ". " +
                       Html(words(QT_TRANSLATE_NOOP("variants", "Вариант"))) + " <b>" +
                       Html(a.row.id) + "</b>.</p>\n<table>\n";
    for (std::size_t p = 0; p < kParameterCount; ++p)
        html += "<tr><td><b>" + Html(texts::parameters[p].letter) + "</b></td><td>" +
                Html(words(ParameterName(p))) + "</td><td>" + Html(CommaText(a.row, p)) +
                "</td><td>" + Html(words(texts::parameters[p].unit)) + "</td></tr>\n";
    html += "</table>\n<p>" +
            Html(words(QT_TRANSLATE_NOOP("variants",
                                         "Введите параметры в программу, выполните расчёт и "
                                         "исследования V(L), V(L1) и V(F) по порядку страниц и "
                                         "впишите числа, которые показывает программа."))) +
            "</p>\n<table>\n";
    const auto row = [&](const char *heading, float value) {
        html += "<tr><td>" + Html(words(heading)) + "</td><td>" + NumericalField(value) +
                "</td></tr>\n";
    };
    // kGradedFigures holds N first and then a pair per study, so study k takes headings 1 + 2k and
    // 2 + 2k: 1 and 2 for the first, 5 and 6 for the third. The studies must stay in that order.
    row(kGradedFigures[0], a.N);
    for (std::size_t k = 0; k < a.studies.size(); ++k) {
        row(kGradedFigures[1 + 2 * k], a.studies[k].optimum);
        row(kGradedFigures[2 + 2 * k], a.studies[k].V);
    }
    return html + "</table>";
}

} // namespace

bool FitForQuestion(const Answer &answer)
{
    if (!answer.row.read || !answer.sized)
        return false;
    for (const StudyAnswer &s : answer.studies)
        if (!s.hasOptimum)
            return false;
    return true;
}

std::string FourthDigitTolerance(float value)
{
    // The position of the first significant digit of the shortest text.
    const std::string text = FloatText(value < 0 ? -value : value, ".");
    const std::size_t point = text.find('.');
    const int integerDigits = static_cast<int>(point == std::string::npos ? text.size() : point);
    // Skips leading zeros and the point. Finding nothing else means the value is zero, which has
    // no significant digit, so its tolerance is 0.
    const std::size_t first = text.find_first_not_of("0.");
    if (first == std::string::npos)
        return "0";
    // The first significant digit's power of ten, then the fourth's, less one.
    const int power = static_cast<int>(first) < integerDigits
                          ? integerDigits - 1 - static_cast<int>(first)
                          : integerDigits - static_cast<int>(first);
    // The fourth digit stands three powers below the first, and half its unit is a 5 one power
    // lower still. For 3.135382 the power is 0 and half is -4, giving 0.0005; for 0.05 the first
    // digit is at index 3, the power is 1 - 3 = -2 and half is -6, giving 0.000005.
    const int half = power - 4; // the power of the 5 in half a unit
    if (half >= 0)
        return "5" + std::string(static_cast<std::size_t>(half), '0');
    // A 5 at the power -n follows n - 1 zeros after the point.
    return "0." + std::string(static_cast<std::size_t>(-half - 1), '0') + "5";
}

std::string MoodleBank(const std::vector<Answer> &answers, const TextLanguage &words)
{
    std::string out = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<quiz>\n"
                      "  <question type=\"category\">\n"
                      "    <category><text>$course$/" +
                      Xml(words(texts::caption)) +
                      "</text></category>\n"
                      "  </question>\n";
    // An answer that lacks a figure is left out without a message; if none is fit, the bank holds
    // only its category.
    for (const Answer &a : answers) {
        if (!FitForQuestion(a))
            continue;
        out += "  <question type=\"cloze\">\n"
               "    <name><text>" +
               Xml(VariantName(a, words)) +
               "</text></name>\n"
               "    <questiontext format=\"html\"><text>" +
               Xml(QuestionText(a, words)) +
               "</text></questiontext>\n"
               "    <generalfeedback format=\"html\"><text></text></generalfeedback>\n"
               "    <penalty>0.3333333</penalty>\n"
               "    <hidden>0</hidden>\n"
               "    <idnumber>" +
               Xml(a.row.id) +
               "</idnumber>\n"
               "  </question>\n";
    }
    return out + "</quiz>\n";
}
