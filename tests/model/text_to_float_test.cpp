#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <string>

#include "Errors.h"
#include "TextToFloat.h"

namespace {

// What a text reads as under one decimal separator.
struct Outcome {
    enum Kind { Value, Refused, Overflow } kind;
    double value;
};
constexpr Outcome Is(double value)
{
    return {Outcome::Value, value};
}
constexpr Outcome kRefused{Outcome::Refused, 0};
constexpr Outcome kOverflow{Outcome::Overflow, 0};

std::string RefusedMessage(std::string_view text)
{
    return "'" + std::string(text) + "' is not a valid floating point value";
}

// Runs `read` and checks the outcome; values are compared bit for bit so
// that -0 and 0 differ.
template <typename Number, typename Read>
void ExpectOutcome(Read read, std::string_view text, Outcome::Kind kind, Number value)
{
    using Bits = std::conditional_t<sizeof(Number) == 4, std::uint32_t, std::uint64_t>;
    try {
        const Number got = read();
        if (kind != Outcome::Value) {
            ADD_FAILURE() << "read as " << got;
            return;
        }
        EXPECT_EQ(std::bit_cast<Bits>(got), std::bit_cast<Bits>(value))
            << "got " << got << ", expected " << value;
    } catch (const EConvertError &e) {
        EXPECT_EQ(kind, Outcome::Refused) << e.what();
        // The whole message, also past a NUL byte in the text (where what() ends).
        EXPECT_EQ(e.message(), RefusedMessage(text));
    } catch (const EOverflow &e) {
        EXPECT_EQ(kind, Outcome::Overflow) << "overflow";
        EXPECT_STREQ(e.what(), "Floating point overflow");
    }
}

const std::string k200Zeros(200, '0');
const std::string k400Zeros(400, '0');

// The grammar and the double result, under "," and under ".".
struct Case {
    std::string text;
    Outcome comma;
    Outcome dot;
};
const Case kCases[] = {
    // The separator is the regional one and no other.
    {"2,7", Is(2.7), kRefused},
    {"2.7", kRefused, Is(2.7)},
    {"  2,7  ", Is(2.7), kRefused},
    {"  2.7  ", kRefused, Is(2.7)},
    {",", Is(0.0), kRefused},
    {".", kRefused, Is(0.0)},
    {"5,", Is(5.0), kRefused},
    {"5.", kRefused, Is(5.0)},
    {",5", Is(0.5), kRefused},
    {".5", kRefused, Is(0.5)},
    {"1,5,5", kRefused, kRefused},
    {"1.5.5", kRefused, kRefused},
    {"1 000", kRefused, kRefused},
    {"0000000000000000000000002,5", Is(2.5), kRefused},
    {"17", Is(17.0), Is(17.0)},
    // Nothing to read.
    {"", kRefused, kRefused},
    {"   ", kRefused, kRefused},
    {"-", kRefused, kRefused},
    {"E5", kRefused, kRefused},
    {"-e5", kRefused, kRefused},
    // Signs.
    {"+5", Is(5.0), Is(5.0)},
    {"-5", Is(-5.0), Is(-5.0)},
    {"-0", Is(-0.0), Is(-0.0)},
    {"-,5", Is(-0.5), kRefused},
    {"+,", Is(0.0), kRefused},
    {"+-5", kRefused, kRefused},
    {"--5", kRefused, kRefused},
    {"- 5", kRefused, kRefused},
    {"5-", kRefused, kRefused},
    // Only the space character is a space.
    {"\t5", kRefused, kRefused},
    {"5\t", kRefused, kRefused},
    {"\xC2\xA0"
     "5",
     kRefused, kRefused},
    {"5\n", kRefused, kRefused},
    {std::string("5\0", 2), kRefused, kRefused},
    // Other spellings of numbers are not this grammar's.
    {"0x10", kRefused, kRefused},
    {"inf", kRefused, kRefused},
    {"nan", kRefused, kRefused},
    {"1d5", kRefused, kRefused},
    // Exponents.
    {"1E5", Is(1e5), Is(1e5)},
    {"1e+5", Is(1e5), Is(1e5)},
    {"  1e-5 ", Is(1e-5), Is(1e-5)},
    {"2,5E1", Is(25.0), kRefused},
    {",E5", Is(0.0), kRefused},
    {"1E", Is(1.0), Is(1.0)},
    {"1E-", Is(1.0), Is(1.0)},
    {"1E 5", kRefused, kRefused},
    {"1E5,5", kRefused, kRefused},
    {"1E++5", kRefused, kRefused},
    {"1E00000000000000000000000001", Is(10.0), Is(10.0)},
    // Reading of the exponent stops at 500; a digit left over refuses the text.
    {"1E499", kOverflow, kOverflow},
    {"1E500", kOverflow, kOverflow},
    {"1E4999", kOverflow, kOverflow},
    {"1E5000", kRefused, kRefused},
    {"1E-500", Is(0.0), Is(0.0)},
    {"-1E-4999", Is(-0.0), Is(-0.0)},
    {"1E-5000", kRefused, kRefused},
    {"1E49999", kRefused, kRefused},
    // The exponent counts together with the digits' own position.
    {"0," + k200Zeros + "1E500", Is(1e299), kRefused},
    {"1" + k400Zeros + "E-500", Is(1e-100), Is(1e-100)},
    // The edges of the double range.
    {"1E309", kOverflow, kOverflow},
    {"-1E309", kOverflow, kOverflow},
    {"1,7976931348623158E308", Is(DBL_MAX), kRefused},
    {"1,7976931348623159E308", kOverflow, kRefused},
    {"1E-330", Is(0.0), Is(0.0)},
    {"-1E-330", Is(-0.0), Is(-0.0)},
    {"4,9E-324", Is(DBL_TRUE_MIN), kRefused},
    {"2,4703282292062328E-324", Is(DBL_TRUE_MIN), kRefused},
    {"2,4703282292062327E-324", Is(0.0), kRefused},
    // The nearest double, however many digits: 2^53 + 1 ties to even, and
    // a 1 far behind it breaks the tie upward.
    {"9007199254740993", Is(9007199254740992.0), Is(9007199254740992.0)},
    {"9007199254740993," + k400Zeros + "1", Is(9007199254740994.0), kRefused},
};

} // namespace

TEST(TextToDouble, GrammarUnderBothSeparators)
{
    for (const Case &c : kCases) {
        SCOPED_TRACE("text \"" + c.text + "\"");
        for (const auto &[sep, want] : {std::pair{",", c.comma}, std::pair{".", c.dot}}) {
            SCOPED_TRACE(std::string("separator ") + sep);
            ExpectOutcome([&] { return TextToDouble(c.text, sep); }, c.text, want.kind, want.value);
        }
    }
}

TEST(TextToDouble, RefusalMessageQuotesTheTextAsTyped)
{
    const auto message = [](std::string_view text) {
        try {
            TextToDouble(text, ",");
        } catch (const EConvertError &e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(""), "'' is not a valid floating point value");
    EXPECT_EQ(message("2.7"), "'2.7' is not a valid floating point value");
    EXPECT_EQ(message(" abc "), "' abc ' is not a valid floating point value");
    EXPECT_EQ(message("два"), "'два' is not a valid floating point value");
}

TEST(TextToDouble, SeparatorOfSeveralBytes)
{
    const std::string arabic = "\xD9\xAB"; // U+066B ARABIC DECIMAL SEPARATOR
    EXPECT_EQ(TextToDouble("2" + arabic + "5", arabic), 2.5);
    EXPECT_EQ(TextToDouble(arabic, arabic), 0.0);
    EXPECT_THROW(TextToDouble("2\xD9", arabic), EConvertError);
    EXPECT_THROW(TextToDouble("2,5", arabic), EConvertError);
}

// The value a parameter field stores: the double, then the nearest float.
TEST(TextToFloat32, StoredValues)
{
    struct FloatCase {
        const char *text;
        Outcome::Kind kind;
        std::uint32_t bits;
    };
    const FloatCase cases[] = {
        {"2,7", Outcome::Value, 0x402ccccd}, // 2.70000005
        {"0,8", Outcome::Value, 0x3f4ccccd}, // 0.800000012
        // The limits of the parameter check, as stored.
        {"2,69999999", Outcome::Value, 0x402ccccd}, // the same float as 2,7
        {"2,6999999", Outcome::Value, 0x402ccccc},  // 2.69999981
        {"15,0000001", Outcome::Value, 0x41700000}, // 15
        {"15,000001", Outcome::Value, 0x41700001},  // 15.000001
        {"3,0000001", Outcome::Value, 0x40400000},  // 3
        {"3,0000002", Outcome::Value, 0x40400001},  // 3.00000024
        // Rounded twice, to a double and then to a float: 1 + 2^-24 + 2^-60
        // becomes the double 1 + 2^-24, a tie that goes to 1.
        {"1,0000000596046447762577", Outcome::Value, 0x3f800000},
        // The edges of the float range.
        {"3,40282356E38", Outcome::Value, 0x7f7fffff}, // FLT_MAX
        {"3,4028236E38", Outcome::Overflow, 0},
        {"1E39", Outcome::Overflow, 0},
        {"-1E39", Outcome::Overflow, 0},
        {"1E309", Outcome::Overflow, 0},
        {"1e-40", Outcome::Value, 0x000116c2},   // the nearest denormal, 9.9999461e-41
        {"1,4E-45", Outcome::Value, 0x00000001}, // the least denormal
        {"7E-46", Outcome::Value, 0x00000000},
        {"1E-50", Outcome::Value, 0x00000000},
        {"-1E-50", Outcome::Value, 0x80000000},
        {"2.7", Outcome::Refused, 0},
    };
    for (const FloatCase &c : cases) {
        SCOPED_TRACE(std::string("text \"") + c.text + "\"");
        ExpectOutcome([&] { return TextToFloat32(c.text, ","); }, c.text, c.kind,
                      std::bit_cast<float>(c.bits));
    }
}
