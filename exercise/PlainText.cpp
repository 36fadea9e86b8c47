/*
 * Builds each result in a single left-to-right pass, appending to a fresh string.
 */
#include "PlainText.h"

std::string Filled(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    std::string out;
    for (std::size_t i = 0; i < format.size(); ++i) {
        // A '%' at the very end sees '\0' here, which is no digit, so it is copied as it is.
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const std::size_t n = static_cast<std::size_t>(next - '1');
        if (format[i] == '%' && next >= '1' && next <= '9' && n < arguments.size()) {
            out += arguments.begin()[n];
            ++i;
        } else {
            out += format[i];
        }
    }
    return out;
}

std::string Simplified(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        // A space is added only after a non-space, so leading white space vanishes and at most one
        // trailing space is left to pop.
        if (!space)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}
