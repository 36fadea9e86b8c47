#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "Format.h"

namespace {

// Each number is rounded from its exact binary value to nearest, an exact
// tie going to the even digit, with "." as the decimal point.
TEST(FormatText, RoundsToNearestWithTiesToEven)
{
    const struct {
        const char *format;
        double value;
        const char *expected;
    } cases[] = {
        {"%3.1f", 5.25, "5.2"},   // a tie: down to the even 2
        {"%3.1f", 3.75, "3.8"},   // a tie: up to the even 8
        {"%3.1f", -1.25, "-1.2"}, // a tie below zero
        {"%3.1f", 4.05f, "4.1"},  // 4.050000190734863, above the tie
        {"%3.1f", 0.35, "0.3"},   // the double 0.34999999999999997
        {"%3.1f", 2.7f, "2.7"},
        {"%3.1f", 10.0f, "10.0"},
        {"%3.2f", 0.125, "0.12"},
        {"%3.2f", 0.375, "0.38"},
        {"%3.2f", 0.8f, "0.80"},
        {"%3.2f", 3.2f, "3.20"},
        {"%3.2f", 2.781f, "2.78"},
        {"%f", 3.1353819f, "3.135382"},
        {"%f", 0.0078125, "0.007812"}, // a tie at the sixth decimal
        {"%f", 0.0, "0.000000"},
        {"%f", 1e20, "100000000000000000000.000000"},
        {"%8.2f", 3.14159, "    3.14"}, // padded on the left to the width
        {"%.0f", 2.5, "2"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(std::string(c.format) + " " + std::to_string(c.value));
        EXPECT_EQ(FormatText(c.format, {c.value}), c.expected);
    }
}

TEST(FormatText, FormatsIntegersAndText)
{
    EXPECT_EQ(FormatText("%d", {24}), "24");
    EXPECT_EQ(FormatText("%d", {-1604059136}), "-1604059136");
    EXPECT_EQ(FormatText("[%5d]", {7}), "[    7]");
    EXPECT_EQ(FormatText("100%% of %d", {3}), "100% of 3");
    EXPECT_EQ(FormatText("из %d и %d электродов", {24, 23}), "из 24 и 23 электродов");
    EXPECT_EQ(FormatText("L=%3.1f, N=%d", {2.7f, 24}), "L=2.7, N=24");
    EXPECT_EQ(FormatText("no conversion", {}), "no conversion");
}

TEST(FormatText, RefusesAFormatItCannotFill)
{
    EXPECT_THROW(FormatText("%s", {1}), std::invalid_argument);
    EXPECT_THROW(FormatText("%d", {1.5}), std::invalid_argument);
    EXPECT_THROW(FormatText("%f", {1}), std::invalid_argument);
    EXPECT_THROW(FormatText("%d and %d", {1}), std::invalid_argument);
    EXPECT_THROW(FormatText("%d", {1, 2}), std::invalid_argument);
    EXPECT_THROW(FormatText("50%", {}), std::invalid_argument);
}

// Under a locale with a decimal comma, as the window runs once it has called
// setlocale from the environment, the C library writes "," while the texts
// keep ".".
TEST(FormatText, KeepsThePointUnderADecimalCommaLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (!std::setlocale(LC_ALL, "ru_RU.UTF-8"))
        GTEST_SKIP() << "the ru_RU.UTF-8 locale is not installed";
    char c[16];
    std::snprintf(c, sizeof c, "%3.1f", 2.7);
    const std::string text = FormatText("%3.1f", {2.7});
    std::setlocale(LC_ALL, saved.c_str());
    EXPECT_STREQ(c, "2,7");
    EXPECT_EQ(text, "2.7");
}

} // namespace
