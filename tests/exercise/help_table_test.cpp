#include "HelpTable.h"

#include <sstream>

#include <gtest/gtest.h>

namespace {

std::vector<std::string> Lines(const std::string &text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

} // namespace

// The help's table, which the window and the page both show: a row per
// parameter in the panel's order, the mended names, the task's ranges with
// the face's separator, the defaults as the panel's texts.
TEST(HelpTable, RowsOfTheParameters)
{
    const auto asWritten = [](const char *text) { return std::string(text); };
    const std::vector<std::string> rows = Lines(HelpParameterRows(asWritten, ","));
    ASSERT_EQ(rows.size(), 11u);
    const struct {
        std::size_t row;
        const char *text;
    } cases[] = {
        {0, "<tr><td>L</td><td>Длина вертикальных электродов</td><td>м</td><td>от 2,7 до "
            "15</td><td>2,7</td></tr>"},
        {1, "<tr><td>L1</td><td>Длина горизонтальных электродов</td><td>м</td><td>больше "
            "L</td><td>5</td></tr>"},
        {2, "<tr><td>D</td><td>Диаметр вертикальных электродов</td><td>м</td><td>от 0,05 до "
            "0,09</td><td>0,07</td></tr>"},
        {4, "<tr><td>F</td><td>Глубина размещения полос</td><td>м</td><td>от 0,8 до "
            "3</td><td>0,8</td></tr>"},
        {5, "<tr><td>Q</td><td>Удельное сопротивление грунта для вертикального "
            "электрода</td><td>Ом·м</td><td>—</td><td>210</td></tr>"},
        {10, "<tr><td>K2</td><td>Коэффициент сезонности горизонтального "
             "электрода</td><td>—</td><td>из таблицы сезонности</td><td>1,4</td></tr>"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(rows[c.row], c.text);
    }
    // Under a decimal point the ranges take it; the defaults stay the
    // panel's texts.
    EXPECT_EQ(Lines(HelpParameterRows(asWritten, "."))[0],
              "<tr><td>L</td><td>Длина вертикальных электродов</td><td>м</td><td>от 2.7 до "
              "15</td><td>2,7</td></tr>");
    // Every text goes through the translation.
    const auto marked = [](const char *text) { return "[" + std::string(text) + "]"; };
    EXPECT_EQ(Lines(HelpParameterRows(marked, ","))[1],
              "<tr><td>L1</td><td>[Длина горизонтальных электродов]</td><td>[м]</td><td>[больше "
              "L]</td><td>5</td></tr>");
}
