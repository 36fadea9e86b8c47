// The model's own decimal conversions against the C++ library's
// std::to_chars and std::from_chars, where the library has their
// floating-point forms: the same texts and the same values, bit for bit.
// The WebAssembly build, whose library lacks them, relies on this.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <random>
#include <string>
#include <system_error>
#include <vector>

#include "DecimalText.h"

#if defined(__cpp_lib_to_chars)

namespace {

std::string Chars(double value, std::chars_format format, int precision)
{
    char buffer[2048];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, format, precision);
    return std::string(buffer, written.ptr);
}

std::string Chars(float value, std::chars_format format)
{
    char buffer[128];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value, format);
    return std::string(buffer, written.ptr);
}

std::string Chars(float value)
{
    char buffer[128];
    const auto written = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, written.ptr);
}

// Doubles of every kind: any bit pattern (denormals, infinities and NaNs
// included), floats widened, short decimals, and values half way between two
// decimals (k / 2^n), where ties to even show.
std::vector<double> SampleDoubles(std::size_t count)
{
    std::mt19937_64 random(20);
    std::vector<double> values = {
        0.0,        -0.0, 5e-324, 1.7976931348623157e308, 0.5, 2.5, 9.5, 0.125, 0.375, 999.9999995,
        9.999999e9, 1e22, 1e23};
    while (values.size() < count) {
        const std::uint64_t bits = random();
        switch (bits % 4) {
        case 0:
            values.push_back(std::bit_cast<double>(random()));
            break;
        case 1:
            values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
            break;
        case 2:
            values.push_back(
                static_cast<double>(static_cast<std::int64_t>(random() % 2000000) - 1000000) /
                static_cast<double>(1u << (random() % 12)));
            break;
        default:
            values.push_back(static_cast<double>(random() % 100000) / 1000 *
                             std::pow(10.0, static_cast<int>(random() % 40) - 20));
        }
    }
    return values;
}

// Floats: every binade's edges (where the gap below halves) and their
// neighbours, whole numbers past 2^24, and random bit patterns.
std::vector<float> SampleFloats(std::size_t count)
{
    std::vector<float> values;
    for (std::uint32_t exponent = 0; exponent < 256; ++exponent)
        for (std::int32_t offset = -3; offset <= 3; ++offset)
            values.push_back(
                std::bit_cast<float>(static_cast<std::uint32_t>((exponent << 23) + offset)));
    for (std::uint32_t n = 16777216; n < 16777216 + 4096; n += 2)
        values.push_back(static_cast<float>(n));
    std::mt19937 random(20);
    while (values.size() < count)
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(random())));
    return values;
}

} // namespace

TEST(DecimalText, FixedTextIsToCharsWithAPrecision)
{
    std::mt19937 random(1);
    for (double value : SampleDoubles(200000)) {
        const int precision =
            random() % 4 == 0 ? static_cast<int>(random() % 100) : static_cast<int>(random() % 10);
        ASSERT_EQ(FixedText(value, precision), Chars(value, std::chars_format::fixed, precision))
            << std::hexfloat << value << " precision " << precision;
    }
}

TEST(DecimalText, GeneralTextIsToCharsWithAPrecision)
{
    std::mt19937 random(2);
    for (double value : SampleDoubles(200000)) {
        const int precision = random() % 2 == 0 ? 7 : static_cast<int>(random() % 20);
        ASSERT_EQ(GeneralText(value, precision),
                  Chars(value, std::chars_format::general, precision))
            << std::hexfloat << value << " precision " << precision;
    }
}

TEST(DecimalText, ShortestTextsAreToCharsShortest)
{
    for (float value : SampleFloats(300000)) {
        ASSERT_EQ(ShortestFixedText(value), Chars(value, std::chars_format::fixed))
            << std::hexfloat << value;
        ASSERT_EQ(ShortestText(value), Chars(value)) << std::hexfloat << value;
    }
}

// Every float there is; about an hour: run with --gtest_also_run_disabled_tests.
TEST(DecimalText, DISABLED_ShortestTextsOfEveryFloat)
{
    std::uint32_t bits = 0;
    do {
        const float value = std::bit_cast<float>(bits);
        ASSERT_EQ(ShortestFixedText(value), Chars(value, std::chars_format::fixed))
            << std::hexfloat << value;
        ASSERT_EQ(ShortestText(value), Chars(value)) << std::hexfloat << value;
    } while (++bits != 0);
}

namespace {

// Reads "<digits>e<exponent>" with both, and compares: the same value bit
// for bit, or out of range on the same side.
template <typename Float, typename Convert>
void ExpectSameValue(bool negative, const std::string &digits, std::int64_t exponent,
                     Convert convert)
{
    const std::string text =
        (negative ? "-" : "") + (digits.empty() ? "0" : digits) + "e" + std::to_string(exponent);
    Float expected = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), expected);
    ASSERT_EQ(end, text.data() + text.size()) << text;
    const DecimalValue<Float> got = convert(negative, digits, exponent);
    if (ec == std::errc::result_out_of_range) {
        ASSERT_NE(got.range, DecimalValue<Float>::InRange) << text;
        const bool large = exponent + static_cast<std::int64_t>(digits.size()) > 0;
        ASSERT_EQ(got.range, large ? DecimalValue<Float>::Overflow : DecimalValue<Float>::Underflow)
            << text;
    } else {
        ASSERT_EQ(got.range, DecimalValue<Float>::InRange) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(static_cast<double>(got.value)),
                  std::bit_cast<std::uint64_t>(static_cast<double>(expected)))
            << text;
    }
}

// The exact decimal digits and exponent of the point half way between a
// double and the next one up: printed from a long double (64 significant
// bits hold it) or, for floats, from a double.
void HalfWay(double value, std::string &digits, std::int64_t &exponent)
{
    const long double next = std::nextafter(value, INFINITY);
    const long double half = (static_cast<long double>(value) + next) / 2;
    char text[1200];
    std::snprintf(text, sizeof text, "%.800Le", half);
    const std::string s(text);
    const std::size_t e = s.find('e');
    digits = s.substr(0, 1) + s.substr(2, e - 2);
    exponent = std::stoll(s.substr(e + 1)) - static_cast<std::int64_t>(digits.size() - 1);
}

void HalfWay(float value, std::string &digits, std::int64_t &exponent)
{
    const double half =
        (static_cast<double>(value) + std::nextafter(value, static_cast<float>(INFINITY))) / 2;
    const std::string s = Chars(half, std::chars_format::scientific, 200);
    const std::size_t e = s.find('e');
    digits = s.substr(0, 1) + s.substr(2, e - 2);
    exponent = std::stoll(s.substr(e + 1)) - static_cast<std::int64_t>(digits.size() - 1);
}

// Decimal numbers of every length around the format's range and its half
// way points (a tie, a hair above, a hair below).
template <typename Float, typename Convert>
void CompareReading(Convert convert, int maxExponent10)
{
    std::mt19937_64 random(3);
    const auto randomDigits = [&random](std::size_t count) {
        std::string digits;
        for (std::size_t i = 0; i < count; ++i)
            digits += static_cast<char>('0' + random() % 10);
        return digits;
    };
    for (int i = 0; i < 40000; ++i) {
        const std::size_t lengths[] = {1, 3, 9, 17, 20, 40, 120, 790, 820};
        const std::string digits = randomDigits(lengths[random() % 9] + random() % 4);
        const std::int64_t leading =
            static_cast<std::int64_t>(random() % (2 * maxExponent10 + 60)) - maxExponent10 - 30;
        const std::int64_t exponent = leading - static_cast<std::int64_t>(digits.size()) + 1;
        ASSERT_NO_FATAL_FAILURE(
            ExpectSameValue<Float>(random() % 2 == 0, digits, exponent, convert));
    }
    std::mt19937 bits(4);
    for (int i = 0; i < 10000; ++i) {
        Float value;
        if constexpr (sizeof(Float) == 8)
            value = std::bit_cast<double>(random() & 0x7fefffffffffffffu);
        else
            value = std::bit_cast<float>(static_cast<std::uint32_t>(bits() & 0x7f7fffffu));
        if (std::isinf(std::nextafter(value, static_cast<Float>(INFINITY))))
            continue;
        std::string digits;
        std::int64_t exponent;
        HalfWay(value, digits, exponent);
        ASSERT_NO_FATAL_FAILURE(ExpectSameValue<Float>(false, digits, exponent, convert));
        ASSERT_NO_FATAL_FAILURE(ExpectSameValue<Float>(false, digits + "1", exponent - 1, convert));
        const std::size_t last = digits.find_last_not_of('0');
        std::string below = digits.substr(0, last + 1);
        --below.back();
        ASSERT_NO_FATAL_FAILURE(ExpectSameValue<Float>(
            false, below + "9", exponent + static_cast<std::int64_t>(digits.size() - last) - 2,
            convert));
    }
}

} // namespace

TEST(DecimalText, DecimalToDoubleIsFromChars)
{
    CompareReading<double>(DecimalToDouble, 308);
}

TEST(DecimalText, DecimalToFloatIsFromChars)
{
    CompareReading<float>(DecimalToFloat, 38);
}

#endif
