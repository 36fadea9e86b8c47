// Any bytes as a typed text, read under "," and under ".": the reader gives a
// value, refuses the text with its exact message, or reports overflow, and
// does nothing else. A value it gives prints and re-reads to the same number,
// the 32-bit value is the double rounded once more, and glibc's strtod (which
// rounds correctly too) reads the same number from the same text.

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "Errors.h"
#include "Require.h"
#include "TextToFloat.h"

namespace {

enum class Outcome { Value, Refused, Overflow };

// Calls read(), classifies how it ended and checks the error's message.
// Any other exception escapes and stops the fuzzer.
template <typename Read>
Outcome attempt(Read read, std::string_view text)
{
    try {
        read();
        return Outcome::Value;
    } catch (const EConvertError &e) {
        const std::string expected =
            "'" + std::string(text) + "' is not a valid floating point value";
        require(std::strcmp(e.what(), expected.c_str()) == 0, "refusal message");
        return Outcome::Refused;
    } catch (const EOverflow &e) {
        require(std::strcmp(e.what(), "Floating point overflow") == 0, "overflow message");
        return Outcome::Overflow;
    }
}

// printf's "." replaced by the separator.
std::string print(const char *format, double value, std::string_view separator)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, value);
    std::string text = buffer;
    if (const auto dot = text.find('.'); dot != std::string::npos)
        text.replace(dot, 1, separator);
    return text;
}

template <typename T, typename U>
bool sameBits(T a, U b)
{
    static_assert(sizeof(T) == sizeof(U));
    return std::memcmp(&a, &b, sizeof a) == 0;
}

void checkUnder(std::string_view text, std::string_view separator)
{
    double d = 0;
    const Outcome asDouble = attempt([&] { d = TextToDouble(text, separator); }, text);
    float f = 0;
    const Outcome asFloat = attempt([&] { f = TextToFloat32(text, separator); }, text);

    require((asDouble == Outcome::Refused) == (asFloat == Outcome::Refused),
            "both readings refuse the same texts");
    if (asDouble == Outcome::Overflow)
        require(asFloat == Outcome::Overflow, "a double overflow overflows 32 bits");
    if (asDouble != Outcome::Value)
        return;

    require(std::isfinite(d), "a value read is finite");
    const float narrowed = static_cast<float>(d);
    if (std::isinf(narrowed)) {
        require(asFloat == Outcome::Overflow, "beyond the float range is an overflow");
    } else {
        require(asFloat == Outcome::Value && sameBits(f, narrowed),
                "the 32-bit value is the double rounded to nearest");
        const std::string printed = print("%.9g", f, separator);
        require(sameBits(TextToFloat32(printed, separator), f), "a float re-reads to itself");
    }
    const std::string printed = print("%.17g", d, separator);
    require(sameBits(TextToDouble(printed, separator), d), "a double re-reads to itself");

    if (separator == ".") {
        // An accepted text holds no NUL byte and no other space than ' ',
        // and from the "C" locale strtod reads the same grammar's numbers.
        const std::string copy(text);
        const double reference = std::strtod(copy.c_str(), nullptr);
        require(reference == d, "strtod reads the same number");
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    checkUnder(text, ",");
    checkUnder(text, ".");
    return 0;
}
