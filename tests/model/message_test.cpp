#include <gtest/gtest.h>

#include <limits>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "Format.h"
#include "Message.h"
#include "Texts.h"

namespace {

// The formats of the exercise's texts that take three reals.
const char *const kRealFormats[] = {texts::messages::summaryL, texts::messages::summaryL1,
                                    texts::messages::summaryF};

} // namespace

// A message written argument by argument gives the text the whole format
// gives written at once, for every number: widths, precisions, ties,
// signs, huge values and the texts between the conversions come out the same.
TEST(FormatMessage, GivesWhatTheWholeFormatGives)
{
    const double kInf = std::numeric_limits<double>::infinity();
    std::vector<double> reals = {0.0,   -0.0,  0.5,  0.25, 0.125,        2.7f,     4.05f, 9.95,
                                 0.045, -3.25, 1e-7, 1e15, 3.4028235e38, 123456.5, kInf,  -kInf};
    std::mt19937_64 random(27);
    std::uniform_real_distribution<float> length(-20, 120);
    for (int i = 0; i < 300; ++i)
        reals.push_back(length(random));
    for (const char *format : kRealFormats)
        for (std::size_t i = 0; i + 2 < reals.size(); ++i) {
            const double a = reals[i], b = reals[i + 1], c = reals[i + 2];
            ASSERT_EQ(Text(FormatMessage(format, {a, b, c})), FormatText(format, {a, b, c}))
                << format << ' ' << a << ' ' << b << ' ' << c;
        }
    for (const int n : {0, 1, 24, 100, -1, std::numeric_limits<int>::max()})
        EXPECT_EQ(Text(FormatMessage(texts::messages::composition, {n, n - 1})),
                  FormatText(texts::messages::composition, {n, n - 1}));

    // Each number is an argument of its own, written with its conversion.
    const Message summary = FormatMessage(texts::messages::summaryL1, {2.78f, 4.17f, 0.5});
    EXPECT_EQ(summary.Format(), texts::messages::summaryL1);
    EXPECT_EQ(summary.Arguments(),
              (std::vector<Message>{Message::Verbatim("2.78"), Message::Verbatim("4.17"),
                                    Message::Verbatim("0.500000")}));
}

TEST(FormatMessage, RefusesWhatItCannotWrite)
{
    const Message letter = Message::Verbatim("L");
    EXPECT_THROW(FormatMessage("%d и %d", {1}), std::invalid_argument);
    EXPECT_THROW(FormatMessage("%d", {1, 2}), std::invalid_argument);
    EXPECT_THROW(FormatMessage("%d", {1.5}), std::invalid_argument);
    EXPECT_THROW(FormatMessage("%f", {letter}), std::invalid_argument);
    EXPECT_THROW(FormatMessage("%s", {1}), std::invalid_argument);
    EXPECT_THROW(FormatMessage("%x", {1}), std::invalid_argument);
    EXPECT_THROW(FormatMessage("%1$s", {letter}), std::invalid_argument);
    EXPECT_THROW(FormatMessage("100 %", {}), std::invalid_argument);
    EXPECT_EQ(Text(FormatMessage("%s = %1.4f м, 100%%", {letter, 0.8f})), "L = 0.8000 м, 100%");
}

// How a face fills a format, translated or not, with the model's arguments.
TEST(FillFormat, PutsTheArgumentsWhereTheFormatSays)
{
    const std::vector<std::string> args = {"2.7", "4.1", "3.135382"};
    const struct {
        const char *name;
        const char *format;
        const char *filled;
    } cases[] = {
        {"in order, each as written", "от %3.1f м до %3.2f м, %f", "от 2.7 м до 4.1 м, 3.135382"},
        {"by position", "%3$f: %2$3.1f..%1$s", "3.135382: 4.1..2.7"},
        {"positions and the next one", "%2$s %s %s", "4.1 2.7 4.1"},
        {"an argument twice", "%1$s=%1$s", "2.7=2.7"},
        {"a percent sign", "%d%% из 100%%", "2.7% из 100%"},
        {"no argument left: as it stands", "%s %s %s %d %4$s", "2.7 4.1 3.135382 %d %4$s"},
        {"not a conversion: as it stands", "100 % и %x, %0$s, %", "100 % и %x, %0$s, %"},
        {"no conversion", "Ошибка", "Ошибка"},
        {"empty", "", ""},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(FillFormat(c.format, args), c.filled);
    }
    EXPECT_EQ(FillFormat("%s и %s", {"%d", "%s"}), "%d и %s"); // arguments are not formats
}

// A message as the model hands it: a format with arguments, messages in
// turn, or a text as it is in every language.
TEST(Message, TextFillsEveryLevel)
{
    const Message readout(texts::messages::readout,
                          {Message::Verbatim("L"), Message::Verbatim("3,135382"),
                           Message::Verbatim("53,267372"), Message::Verbatim("30")});
    const Message optimum(texts::messages::optimumReadout, {readout});
    EXPECT_EQ(Text(optimum), "Оптимум: L = 3,135382 м; V = 53,267372 дм³; N = 30");
    EXPECT_TRUE(optimum.Is(texts::messages::optimumReadout));
    EXPECT_FALSE(optimum.Is(texts::messages::readout));

    const Message report = Message::Verbatim("log: SING error %s");
    EXPECT_EQ(Text(report), "log: SING error %s");
    EXPECT_TRUE(report.IsVerbatim());
    EXPECT_FALSE(report.Is("log: SING error %s")); // a verbatim text is no text of the exercise
    EXPECT_FALSE(Message::Verbatim("Ошибка") == Message(texts::errorCaption));
    EXPECT_EQ(Text(Message()), "");
}
