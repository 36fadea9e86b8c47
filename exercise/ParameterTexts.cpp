/*
 * Turns typed texts into the record's float fields: the rule picks a separator for each text,
 * TextToFloat32 converts with it, and the loop stores each value through the table's member
 * pointer.
 */
#include "ParameterTexts.h"

#include "ParameterTable.h"
#include "TextToFloat.h"

std::string_view SeparatorRule::separatorFor(std::string_view text) const
{
    // "1.234,5" has both marks and "12" neither, so both fall through to separator_.
    if (perText_ && text.find('.') != std::string_view::npos &&
        text.find(',') == std::string_view::npos)
        return ".";
    return separator_;
}

float ReadParameterText(std::string_view text, const SeparatorRule &rule, std::string *used)
{
    const std::string_view separator = rule.separatorFor(text);
    const float value = TextToFloat32(text, separator);
    if (used)
        *used = separator;
    return value;
}

void ReadParameterTexts(CalcState &state, const std::function<std::string(std::size_t)> &text,
                        const SeparatorRule &rule, std::size_t *refused)
{
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        try {
            // The conversion finishes before the assignment, so a throw leaves field i untouched.
            state.*kParameterTable[i].field = ReadParameterText(text(i), rule);
        } catch (...) {
            if (refused)
                *refused = i;
            throw;
        }
    }
}
