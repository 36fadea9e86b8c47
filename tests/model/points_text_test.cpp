#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "ParameterTable.h"
#include "PointsText.h"
#include "QuietSink.h"
#include "VolumeStudy.h"

namespace {

std::vector<std::string> Split(const std::string &text, const std::string &separator)
{
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (;;) {
        const std::size_t at = text.find(separator, from);
        parts.push_back(text.substr(from, at - from));
        if (at == std::string::npos)
            return parts;
        from = at + separator.size();
    }
}

// Reads a number as a spreadsheet would: the decimal separator given, then
// rounded to a 32-bit float.
float ReadBack(std::string text, const std::string &decimalSeparator)
{
    const std::size_t at = text.find(decimalSeparator);
    if (at != std::string::npos)
        text.replace(at, decimalSeparator.size(), ".");
    char *end = nullptr;
    const float value = std::strtof(text.c_str(), &end);
    EXPECT_EQ(*end, '\0') << text;
    return value;
}

} // namespace

TEST(PointsText, FloatTextIsShortestAndReadsBack)
{
    const struct {
        float value;
        const char *comma;
    } cases[] = {
        {2.7f, "2,7"},
        {53.2673721f, "53,267372"},
        {31, "31"},
        {103.525703f, "103,5257"},
        {0, "0"},
        {1000000, "1000000"},
        {0.0125f, "0,0125"},
        {1e-5f, "1e-05"},
        {3e20f, "3e+20"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.comma);
        EXPECT_EQ(FloatText(c.value, ","), c.comma);
        EXPECT_EQ(ReadBack(FloatText(c.value, ","), ","), c.value);
        EXPECT_EQ(ReadBack(FloatText(c.value, "."), "."), c.value);
    }
}

// Every default study's table, for the clipboard and as CSV, under either
// separator, reads back to the very floats the study produced.
TEST(PointsText, TablesReadBackToTheStudysFloats)
{
    for (StudyKind kind : {StudyKind::StudyL, StudyKind::StudyL1, StudyKind::StudyF}) {
        CalcState state = DefaultParameters();
        QuietSink sink;
        const StudyResult result = RunVolumeStudy(kind, state, sink);
        for (const char *decimal : {",", "."}) {
            for (const TableFormat &format : {ClipboardFormat(decimal), CsvFormat(decimal)}) {
                SCOPED_TRACE(std::string(Study(kind).letter) + " '" + format.fieldSeparator +
                             "' '" + decimal + "'");
                std::vector<std::string> lines =
                    Split(PointsTable(kind, result.Points, format), format.lineEnd);
                ASSERT_EQ(lines.back(), ""); // the last line ends too
                lines.pop_back();
                ASSERT_EQ(lines.size(), result.Points.size() + 1);
                for (std::size_t i = 0; i < result.Points.size(); ++i) {
                    const std::vector<std::string> f = Split(lines[i + 1], format.fieldSeparator);
                    ASSERT_EQ(f.size(), 3u) << lines[i + 1];
                    EXPECT_EQ(ReadBack(f[0], decimal), result.Points[i].X);
                    EXPECT_EQ(ReadBack(f[1], decimal), result.Points[i].V);
                    EXPECT_EQ(ReadBack(f[2], decimal), result.Points[i].N);
                }
            }
        }
    }
}

TEST(PointsText, HeaderAndSeparators)
{
    const std::vector<VolumePoint> points = {{2.7f, 53.3309326f, 31}};
    // A tab between fields under either separator; a CSV takes ";" under a
    // decimal comma and quotes the heading that holds its ",".
    EXPECT_EQ(PointsTable(StudyKind::StudyL, points, ClipboardFormat(",")),
              "L, м\tV, куб. дм\tN\n2,7\t53,330933\t31\n");
    EXPECT_EQ(PointsTable(StudyKind::StudyL1, points, CsvFormat(",")),
              "L1, м;V, куб. дм;N\r\n2,7;53,330933;31\r\n");
    EXPECT_EQ(PointsTable(StudyKind::StudyF, points, CsvFormat(".")),
              "\"F, м\",\"V, куб. дм\",N\r\n2.7,53.330933,31\r\n");
    EXPECT_EQ(PointsTable(StudyKind::StudyF, {}, ClipboardFormat(",")), "F, м\tV, куб. дм\tN\n");
}

TEST(PointsText, Readout)
{
    // Every number as the clipboard writes it: the shortest text that reads
    // back as the same float.
    EXPECT_EQ(Text(PointReadout(StudyKind::StudyL, {3.13538194f, 53.2673721f, 31}, false, ",")),
              "L = 3,135382 м; V = 53,267372 дм³; N = 31");
    EXPECT_EQ(Text(PointReadout(StudyKind::StudyL, {2.7f, 53.3309326f, 31}, false, ",")),
              "L = 2,7 м; V = 53,330933 дм³; N = 31");
    EXPECT_EQ(Text(PointReadout(StudyKind::StudyF, {0.800000012f, 53.1929283f, 24}, true, ".")),
              "Оптимум: F = 0.8 м; V = 53.19293 дм³; N = 24");
    // An uneconomical point: V 0 from sections never written, N a fraction.
    EXPECT_EQ(Text(PointReadout(StudyKind::StudyL1, {4.17145729f, 0, 103.525703f}, false, ",")),
              "L1 = 4,1714573 м; V = 0 дм³; N = 103,5257");
}
