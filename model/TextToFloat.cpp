#include "TextToFloat.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <system_error>

#include "Errors.h"
#include "Extended.h"

namespace {

// The exponent digits are read while its value stays below this.
constexpr int kExponentReadLimit = 500;

// Beyond these decimal exponents of the leading digit no double is near:
// the range of doubles spans about 4.9e-324 to 1.8e308.
constexpr std::int64_t kOverflowExponent = 400;
constexpr std::int64_t kUnderflowExponent = -400;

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
        while (isDigit(at(pos)) && exponent < kExponentReadLimit)
            exponent = exponent * 10 + (text[pos++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    skipSpaces();
    if (pos != text.size())
        refuse(text);

    const double zero = negative ? -0.0 : 0.0;
    const std::size_t first = digits.find_first_not_of('0');
    if (first == std::string::npos)
        return zero;
    const std::size_t last = digits.find_last_not_of('0');

    // value = d.ddd x 10^leading, d being the first nonzero digit.
    const std::int64_t leading =
        static_cast<std::int64_t>(integerDigits) - static_cast<std::int64_t>(first) - 1 + exponent;
    if (leading > kOverflowExponent)
        throw EOverflow();
    if (leading < kUnderflowExponent)
        return zero;

    // A normalised text such as "-2.7e0" that from_chars rounds correctly,
    // whatever the locale.
    std::string normal;
    normal.reserve(last - first + 16);
    if (negative)
        normal += '-';
    normal += digits[first];
    if (last > first) {
        normal += '.';
        normal.append(digits, first + 1, last - first);
    }
    normal += 'e';
    normal += std::to_string(leading);

    double value = 0;
    const auto [end, ec] = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (ec == std::errc::result_out_of_range) {
        // Reported both for overflow and for a value that rounds to zero;
        // the exponent tells which.
        if (leading > 0)
            throw EOverflow();
        return zero;
    }
    if (ec != std::errc() || end != normal.data() + normal.size())
        refuse(text); // cannot happen: the normalised text is well formed
    return value;
}

float TextToFloat32(std::string_view text, std::string_view decimalSeparator)
{
    return f32(Ext(TextToDouble(text, decimalSeparator)));
}
