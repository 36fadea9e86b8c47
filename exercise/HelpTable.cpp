/*
 * Builds the parameter table's HTML by walking kParameterTable and reading kFieldGroups and
 * texts::parameters at the same index, so the three must keep one order. Each row picks its range
 * text, passes its texts through `translate` and is appended to one string.
 */
#include "HelpTable.h"

#include "DecimalText.h"
#include "Pages.h"
#include "ParameterName.h"
#include "ParameterTable.h"
#include "PlainText.h"
#include "PointsText.h"
#include "TaskLimits.h"
#include "Texts.h"

namespace {

// Works character by character on the input, so an entity it writes is not escaped again: "a<b"
// gives "a&lt;b".
std::string Escaped(std::string_view text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// A bound of a range with six significant digits, as "2,7" or "0,05".
std::string Number(double value, std::string_view separator)
{
    std::string text = GeneralText(value, 6);
    // Text without a point, such as "15", stays as it is.
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text;
}

} // namespace

std::string HelpParameterRows(const std::function<std::string(const char *)> &translate,
                              std::string_view separator)
{
    std::string rows;
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const ParameterDefinition &parameter = kParameterTable[i];
        const std::string_view letter = parameter.letter;
        std::string range;
        // A stated task range wins; L1 needs its own test because its group, Lengths, has no
        // wording here.
        if (const TaskRange *r = TaskRangeOf(letter))
            range = Filled(translate(texts::web::helpRange),
                           {Number(r->low, separator), Number(r->high, separator)});
        else if (letter == "L1")
            range = translate(texts::web::helpAfterL);
        else if (kFieldGroups[i] == FieldGroup::Seasonal)
            range = translate(texts::web::helpSeasonal);
        else
            range = translate(texts::web::helpNone);
        const char *unit = texts::parameters[i].unit;
        // Only the name is escaped: unit and range enter the cell as markup. The default keeps its
        // comma whatever `separator` is.
        rows += "<tr><td>" + std::string(letter) + "</td><td>" +
                Escaped(Simplified(translate(ParameterName(i)))) + "</td><td>" +
                (*unit ? translate(unit) : translate(texts::web::helpNone)) + "</td><td>" + range +
                "</td><td>" + FloatText(parameter.defaultValue, ",") + "</td></tr>\n";
    }
    return rows;
}
