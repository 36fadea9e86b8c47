/*
 * Reads a typed decimal number in one pass from left to right and turns it into a double or a
 * float. One position moves over the text while the mantissa digits gather in a string, without
 * their separator. Conversion starts only once the whole text is consumed, and its range flag then
 * picks the value, a signed zero or EOverflow.
 */
#include "TextToFloat.h"

#include <cstdint>
#include <string>

#include "DecimalText.h"
#include "Errors.h"
#include "Extended.h"

namespace {

// The exponent digits are read while its value stays below this.
constexpr int kExponentReadLimit = 500;

[[noreturn]] void refuse(std::string_view text)
{
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

} // namespace

double TextToDouble(std::string_view text, std::string_view decimalSeparator)
{
    std::size_t pos = 0;
    // Past the end this gives a character that matches no digit, sign or "E", so the scans stop
    // there and pos never exceeds text.size(), which substr below needs.
    const auto at = [&](std::size_t i) { return i < text.size() ? text[i] : '\0'; };
    const auto skipSpaces = [&] {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    };

    skipSpaces();
    bool negative = false;
    if (at(pos) == '+' || at(pos) == '-') {
        negative = at(pos) == '-';
        ++pos;
    }
    const std::size_t mantissaStart = pos;

    // The significant digits of the mantissa and how many of them stand
    // before the separator.
    std::string digits;
    while (isDigit(at(pos)))
        digits += text[pos++];
    // Places the decimal point later: "2,75E1" gathers "275" with 1 integer digit, so the power of
    // ten is 1 - 2 = -1, giving 27.5.
    const std::size_t integerDigits = digits.size();
    if (!decimalSeparator.empty() &&
        text.substr(pos, decimalSeparator.size()) == decimalSeparator) {
        pos += decimalSeparator.size();
        while (isDigit(at(pos)))
            digits += text[pos++];
    }
    if (pos == mantissaStart)
        refuse(text);

    int exponent = 0;
    if (at(pos) == 'E' || at(pos) == 'e') {
        ++pos;
        bool negativeExponent = false;
        if (at(pos) == '+' || at(pos) == '-') {
            negativeExponent = at(pos) == '-';
            ++pos;
        }
        // The limit is tested before each digit, so the value can reach 4999 (from 499) but cannot
        // overflow an int. No digits at all leave 0: "1E" reads as 1.
        while (isDigit(at(pos)) && exponent < kExponentReadLimit)
            exponent = exponent * 10 + (text[pos++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    skipSpaces();
    if (pos != text.size())
        refuse(text);

    // digits x 10^(exponent - the digits after the separator)
    const DecimalValue<double> value = DecimalToDouble(
        negative, digits, exponent - static_cast<std::int64_t>(digits.size() - integerDigits));
    if (value.range == DecimalValue<double>::Overflow)
        throw EOverflow();
    if (value.range == DecimalValue<double>::Underflow)
        return negative ? -0.0 : 0.0;
    return value.value;
}

float TextToFloat32(std::string_view text, std::string_view decimalSeparator)
{
    return f32(Ext(TextToDouble(text, decimalSeparator)));
}
