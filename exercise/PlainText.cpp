#include "PlainText.h"

std::string Filled(std::string_view format, std::initializer_list<std::string_view> arguments)
{
    std::string text(format);
    int number = 1;
    for (std::string_view argument : arguments) {
        const std::string mark = "%" + std::to_string(number++);
        if (const std::size_t at = text.find(mark); at != std::string::npos)
            text.replace(at, mark.size(), argument);
    }
    return text;
}

std::string Simplified(std::string_view text)
{
    std::string out;
    for (const char c : text) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        if (!space)
            out += c;
        else if (!out.empty() && out.back() != ' ')
            out += ' ';
    }
    if (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}
