/*
 * Walks the format once from left to right, copying plain characters and replacing each conversion
 * with the next argument in order. Width and precision are read by a helper that advances the
 * shared position. Any mismatch between conversions and arguments throws, so no partly filled text
 * is returned.
 */
#include "Format.h"

#include <stdexcept>

#include "DecimalText.h"

namespace {

// Reads the decimal digits at `pos`, if any, and moves past them.
int readNumber(std::string_view format, std::size_t &pos, int absent)
{
    // With no digit here the position stays put, so a bare "%d" gets width 0.
    if (pos >= format.size() || format[pos] < '0' || format[pos] > '9')
        return absent;
    int value = 0;
    while (pos < format.size() && format[pos] >= '0' && format[pos] <= '9')
        value = value * 10 + (format[pos++] - '0');
    return value;
}

[[noreturn]] void badFormat(std::string_view format, const char *why)
{
    throw std::invalid_argument("FormatText(\"" + std::string(format) + "\"): " + why);
}

} // namespace

std::string FormatText(std::string_view format, std::initializer_list<FormatArg> args)
{
    constexpr int kDefaultPrecision = 6;
    std::string out;
    auto arg = args.begin();
    std::size_t pos = 0;
    while (pos < format.size()) {
        const char c = format[pos++];
        if (c != '%') {
            out += c;
            continue;
        }
        if (pos < format.size() && format[pos] == '%') {
            out += '%';
            ++pos;
            continue;
        }
        const int width = readNumber(format, pos, 0);
        // -1 marks a precision that was not given; a dot without digits means 0, so "%.f" asks for
        // no decimals.
        int precision = -1;
        if (pos < format.size() && format[pos] == '.') {
            ++pos;
            precision = readNumber(format, pos, 0);
        }
        if (pos >= format.size())
            badFormat(format, "unfinished conversion");
        const char conversion = format[pos++];
        if (arg == args.end())
            badFormat(format, "too few arguments");

        std::string field;
        if (conversion == 'd' && precision < 0 && arg->IsInt()) {
            field = std::to_string(arg->Int());
        } else if (conversion == 'f' && precision < 100 && !arg->IsInt()) {
            field = FixedText(arg->Real(), precision < 0 ? kDefaultPrecision : precision);
        } else {
            badFormat(format, "unsupported conversion or wrong kind of argument");
        }
        ++arg;
        // The test also keeps the unsigned subtraction from wrapping when the field is longer than
        // the width. With "%5.1f", 2.7 becomes "2.7" after two blanks.
        if (field.size() < static_cast<std::size_t>(width))
            out.append(width - field.size(), ' ');
        out += field;
    }
    if (arg != args.end())
        badFormat(format, "too many arguments");
    return out;
}
