/*
 * Finds the conversions of a printf-style format and puts argument texts in their place.
 * ReadConversion is the shared parser: FormatMessage uses it to check a format and turn numbers
 * into verbatim messages, Filled to substitute finished texts. The first throws on a mismatch, the
 * second copies what it cannot fill. Text works depth first, rendering nested messages before the
 * format that holds them.
 */
#include "Message.h"

#include <algorithm>
#include <stdexcept>

namespace {

// What a "%" of a format starts.
struct Conversion {
    std::size_t end; // past it
    int position;    // of its argument, from 1; 0 for the next one
    char letter;     // 'd', 'f' or 's'; '%' for "%%"; 0 when it starts no conversion
};

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The conversion of `format` whose "%" is at `at`.
Conversion ReadConversion(std::string_view format, std::size_t at)
{
    std::size_t i = at + 1;
    if (i < format.size() && format[i] == '%')
        return {i + 1, 0, '%'};
    const auto digits = [&] {
        const std::size_t from = i;
        while (i < format.size() && IsDigit(format[i]))
            ++i;
        return format.substr(from, i - from);
    };
    int position = 0;
    // Digits are a position only when "$" follows; otherwise they were the width, already passed,
    // and the position stays 0: "%2$s" gives 2, "%3.1f" goes on at the ".".
    if (const std::string_view number = digits();
        !number.empty() && i < format.size() && format[i] == '$') {
        // Position 0 already means the next argument, so it is refused, as is a leading zero; at
        // most three digits keep the position within 999.
        if (number.size() > 3 || number == "0" || number[0] == '0')
            return {at + 1, 0, 0};
        for (const char c : number)
            position = position * 10 + (c - '0');
        ++i;
        digits(); // the width
    }
    if (i < format.size() && format[i] == '.') {
        ++i;
        digits();
    }
    if (i < format.size() && (format[i] == 'd' || format[i] == 'f' || format[i] == 's'))
        return {i + 1, position, format[i]};
    // Only the "%" is passed over, so a conversion starting further on is still found: in "%5%d"
    // the search resumes at "5" and meets "%d".
    return {at + 1, 0, 0};
}

[[noreturn]] void BadFormat(std::string_view format, const char *why)
{
    throw std::invalid_argument("FormatMessage(\"" + std::string(format) + "\"): " + why);
}

} // namespace

namespace {

// FillFormat over views of the arguments.
std::string Filled(std::string_view format, const std::string_view *arguments, std::size_t count)
{
    std::string out;
    out.reserve(format.size() + 16 * count);
    std::size_t next = 0; // the argument an unnumbered conversion takes
    std::size_t at = 0;
    while (at < format.size()) {
        const std::size_t percent = format.find('%', at);
        // Without a further "%" the count is npos - at, which substr cuts to the rest of the
        // format.
        out += format.substr(at, percent - at);
        if (percent == std::string_view::npos)
            break;
        const Conversion c = ReadConversion(format, percent);
        const std::size_t index = c.position > 0 ? c.position - 1 : next++;
        if (c.letter == '%')
            out += '%';
        else if (c.letter != 0 && index < count)
            out += arguments[index];
        else
            out += format.substr(percent, c.end - percent);
        // The end lies past the "%" at least, so each pass advances; inserted arguments are not
        // searched for conversions.
        at = c.end;
    }
    return out;
}

} // namespace

std::string FillFormat(std::string_view format, const std::vector<std::string> &arguments)
{
    const std::vector<std::string_view> views(arguments.begin(), arguments.end());
    return Filled(format, views.data(), views.size());
}

std::string Text(const Message &message)
{
    if (message.IsVerbatim())
        return std::string(message.Format());
    // The texts of the messages among the arguments are kept in `nested`,
    // which never grows past its reserve, while the format is filled.
    const std::vector<Message> &arguments = message.Arguments();
    std::vector<std::string_view> views;
    std::vector<std::string> nested;
    views.reserve(arguments.size());
    // Growing would move the strings, and a short one may hold its characters inside itself, so
    // the views taken below would dangle. When every argument is verbatim, nothing is nested and
    // no room is needed.
    if (std::any_of(arguments.begin(), arguments.end(),
                    [](const Message &a) { return !a.IsVerbatim(); }))
        nested.reserve(arguments.size());
    for (const Message &argument : arguments)
        if (argument.IsVerbatim()) {
            views.push_back(argument.Format());
        } else {
            nested.push_back(Text(argument));
            views.push_back(nested.back());
        }
    return Filled(message.Format(), views.data(), views.size());
}

Message FormatMessage(const char *format, std::initializer_list<MessageArgument> args)
{
    const std::string_view text = format;
    std::vector<Message> written;
    auto arg = args.begin();
    for (std::size_t at = text.find('%'); at != std::string_view::npos; at = text.find('%', at)) {
        const Conversion c = ReadConversion(text, at);
        if (c.letter == 0 || c.position != 0)
            BadFormat(text, "unsupported conversion");
        const std::string_view conversion = text.substr(at, c.end - at);
        at = c.end;
        if (c.letter == '%')
            continue;
        if (arg == args.end())
            BadFormat(text, "too few arguments");
        // Only text against number is checked here; an int for "%f" or a double for "%d" is left
        // to FormatText, which throws.
        if ((c.letter == 's') != arg->IsText())
            BadFormat(text, "wrong kind of argument");
        // A number is fixed as text by its own conversion alone: "%3.2f" with 2.7f becomes the
        // verbatim "2.70".
        written.push_back(arg->IsText()
                              ? arg->TextArgument()
                              : Message::Verbatim(FormatText(conversion, {arg->Number()})));
        ++arg;
    }
    if (arg != args.end())
        BadFormat(text, "too many arguments");
    return Message(format, std::move(written));
}
