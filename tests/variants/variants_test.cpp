// The variants command: reading the teacher's tables, the answers, handing
// out variants, the links and the command's statuses and streams.

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

#include "AnswerOutput.h"
#include "Answers.h"
#include "Command.h"
#include "Generator.h"
#include "Grading.h"
#include "OutputFile.h"
#include "PageLink.h"
#include "ParameterTable.h"
#include "PointsText.h"
#include "Seasonal.h"
#include "Sizing.h"
#include "TaskLimits.h"
#include "TextTable.h"
#include "VariantTable.h"

namespace {

// The build supplies this folder as a string literal. Callers add the slash and the file name
// themselves.
const std::string kFixtures = VARIANTS_FIXTURES;

std::string FileContent(const std::string &path)
{
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

std::string Fixture(const std::string &name)
{
    return FileContent(kFixtures + "/" + name);
}

// Passes the bare name along with the content, not the full path. The expected messages rely on
// this: they begin with "bad-rows.csv:3:5", without the folder.
VariantTable ReadFixture(const std::string &name)
{
    return ReadVariantTable(Fixture(name), name);
}

struct CommandRun {
    int status;
    std::string out, err;
};

CommandRun RunWith(const std::vector<std::string> &arguments)
{
    std::ostringstream out, err;
    CommandEnvironment env{out, err, false, nullptr, nullptr, {}};
    const int status = RunCommand(arguments, env);
    return {status, out.str(), err.str()};
}

bool Contains(const std::string &text, const std::string &part)
{
    return text.find(part) != std::string::npos;
}

// The figures a study's page shows, to compare two answers by.
std::string Figures(const Answer &a)
{
    // The stream keeps its default precision of six significant digits, so answers that differ
    // only beyond that compare as equal here. Exact 32-bit values are compared in WorkedExamples
    // instead.
    std::ostringstream s;
    s << a.sized << ' ' << a.N << ' ' << a.composition << ' ' << a.diameterTooSmall;
    for (const StudyAnswer &study : a.studies)
        s << " | " << study.finished << ' ' << study.optimum << ' ' << study.V << ' ' << study.N
          << ' ' << study.summary << ' ' << study.warnings << ' ' << study.error;
    return s.str();
}

// Only builds a path and creates nothing. The process id keeps test programs running at the same
// time apart, and the name keeps the tests within one program apart.
std::string TempPath(const std::string &name)
{
    return (std::filesystem::temp_directory_path() /
            ("variants-test-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

} // namespace

// Each way of writing the same two variants gives the same answers.
TEST(VariantTable, SeparatorsHeaderOrdersAndEncodings)
{
    const struct {
        const char *file;
        const char *note; // what standard error is told, beside the separator
        const char *separator;
        std::vector<std::string> ids;
    } cases[] = {
        {"semicolon.csv", "разделитель полей — точка с запятой «;»", ",", {"1", "2"}},
        {"comma.csv", "разделитель полей — запятая «,»", ".", {"1", "2"}},
        {"comma-quoted.csv", "разделитель полей — запятая «,»", ",", {"1", "2"}},
        {"tab.tsv", "разделитель полей — табуляция", ",", {"1", "2"}},
        // A spreadsheet's "sep=" line names the separator.
        {"sep-line.csv", "разделитель полей — запятая «,»", ",", {"1", "2"}},
        {"shuffled.csv",
         "столбец «Группа» не читается: варианты обозначены столбцом «№»",
         ",",
         {"1", "2"}},
        {"bom.csv", "разделитель полей — точка с запятой «;»", ",", {"Петров", "Ёлкина"}},
        {"cp1251.csv", "кодировка Windows-1251", ",", {"Петров", "Ёлкина"}},
    };
    // Every file is measured against this one. The first case therefore compares semicolon.csv
    // with itself, and only its note, identifiers and separators are tested there.
    const VariantTable reference = ReadFixture("semicolon.csv");
    ASSERT_EQ(reference.rows.size(), 2u);
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const VariantTable table = ReadFixture(c.file);
        ASSERT_FALSE(table.refused) << table.refusal;
        // One matching note is enough, whatever its place, so a table may carry further notes
        // without failing the case.
        bool noted = false;
        for (const std::string &note : table.notes)
            noted = noted || Contains(note, c.note);
        EXPECT_TRUE(noted);
        ASSERT_EQ(table.rows.size(), 2u);
        for (std::size_t r = 0; r < 2; ++r) {
            const VariantRow &row = table.rows[r];
            EXPECT_TRUE(row.read) << row.message;
            EXPECT_EQ(row.id, c.ids[r]);
            // The decimal separator is recorded for each value. Only the first row differs between
            // the files: comma.csv has a point there, while the second row must report a comma in
            // every file.
            EXPECT_EQ(row.separators[0], r == 0 ? c.separator : ",");
            // Numbers are compared, not texts: "2.7" and "2,7" are different strings that must
            // read as the same value.
            for (std::size_t p = 0; p < kParameterCount; ++p)
                EXPECT_EQ(ReadParameterText(row.texts[p]),
                          ReadParameterText(reference.rows[r].texts[p]))
                    << kParameterTable[p].letter;
        }
        // Only the second row is carried through the whole calculation. For the first row,
        // equality rests on the parameter values compared in the loop.
        EXPECT_EQ(Figures(ComputeAnswer(table.rows[1])), Figures(ComputeAnswer(reference.rows[1])));
    }
}

// A row that cannot be read is marked, with its line and column; the
// others are read all the same.
TEST(VariantTable, BadRows)
{
    const VariantTable table = ReadFixture("bad-rows.csv");
    ASSERT_FALSE(table.refused) << table.refusal;
    const struct {
        int line;
        const char *message; // empty: read
    } expected[] = {
        {2, ""},
        {3, "bad-rows.csv:3:5: D1: 'abc' is not a valid floating point value"},
        {4, "bad-rows.csv:4:12: нет столбца K2"},
        {5, "bad-rows.csv:5:1: нет обозначения варианта"},
        {6, "bad-rows.csv:6:13: лишнее поле: в заголовке столько столбцов нет"},
        {7, ""}, // empty fields after the last column are no fields
        // A quoted line break belongs to the text, which the reader refuses.
        {8, "bad-rows.csv:8:2: L: '2,7\n' is not a valid floating point value"},
        {10, "bad-rows.csv:10:7: Q: Floating point overflow"},
        {11, ""}, // a decimal point
    };
    // This must stop the test on a mismatch, because the loop uses the same index for both lists.
    ASSERT_EQ(table.rows.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(expected[i].line);
        EXPECT_EQ(table.rows[i].line, expected[i].line);
        EXPECT_EQ(table.rows[i].message, expected[i].message);
        // A row counts as read exactly when its message is empty, so the flag and the text must
        // never disagree.
        EXPECT_EQ(table.rows[i].read, !*expected[i].message);
    }

    // Unread rows keep their places among the answers, marked as unread.
    const std::vector<Answer> answers = ComputeAnswers(table.rows);
    EXPECT_EQ(UnreadCount(answers), 6u);
    const std::string csv = AnswersCsv(answers, ",", "");
    EXPECT_TRUE(Contains(csv, "\r\n2;3;нет;bad-rows.csv:3:5: D1: 'abc' is not a valid floating "
                              "point value;;"));
    EXPECT_TRUE(Contains(AnswersJson(answers, ""),
                         "{\"id\": \"3\", \"line\": 4, \"read\": false, \"message\": "
                         "\"bad-rows.csv:4:12: нет столбца K2\"}"));
}

// A quote never closed costs its own row only, and is reported where it
// opens, not as a column missing from a row it swallowed.
TEST(VariantTable, UnclosedQuote)
{
    const VariantTable table = ReadFixture("unclosed-quote.csv");
    ASSERT_FALSE(table.refused) << table.refusal;
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_TRUE(table.rows[0].read);
    EXPECT_FALSE(table.rows[1].read);
    EXPECT_TRUE(table.rows[1].message.starts_with("unclosed-quote.csv:3:4: кавычка не закрыта"))
        << table.rows[1].message;
    EXPECT_TRUE(table.rows[2].read) << table.rows[2].message;
    EXPECT_EQ(table.rows[2].line, 4);
    EXPECT_EQ(table.rows[2].texts[0], "12");
}

TEST(VariantTable, RefusedFiles)
{
    const struct {
        const char *file;
        const char *refusal;
    } cases[] = {
        {"empty.csv", "empty.csv: файл пуст"},
        {"header-only.csv", "header-only.csv: в файле нет ни одного варианта"},
        {"duplicate-ids.csv", "duplicate-ids.csv: вариант «1» встречается дважды, в строках 2 и 4"},
        {"no-k2-column.csv", "no-k2-column.csv: в заголовке нет столбца K2"},
        {"no-id-column.csv", "no-id-column.csv: в заголовке нет столбца с обозначением варианта"},
        {"binary.csv", "binary.csv: это не текстовый файл"},
        {"utf16.csv", "utf16.csv: файл в кодировке UTF-16"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.file);
        const VariantTable table = ReadFixture(c.file);
        EXPECT_TRUE(table.refused);
        // Only the beginning is fixed, so a refusal may go on with further explanation.
        EXPECT_TRUE(table.refusal.starts_with(c.refusal)) << table.refusal;
        EXPECT_TRUE(table.rows.empty());
    }
}

TEST(VariantTable, Windows1251)
{
    std::string out;
    // The sample takes both ends of the main letter block, А and я, and adds Ё, ё, № and €, which
    // lie outside it. A conversion that only shifts the letters by a fixed offset would fail here.
    // The space and the L must pass through unchanged.
    ASSERT_TRUE(Windows1251ToUtf8("\xC0\xFF\xA8\xB8\xB9\x88 L", out));
    EXPECT_EQ(out, "АяЁё№€ L");
    EXPECT_FALSE(Windows1251ToUtf8("\x98", out)); // no character there
}

// The panel's defaults and the worked examples answer what the window shows:
// the same composition and summary texts, the same 32-bit optima.
TEST(Answers, WorkedExamples)
{
    const VariantTable table = ReadFixture("worked-examples.csv");
    ASSERT_FALSE(table.refused);
    // The rows are reached by position, 0 to 6, so the order of rows in the fixture is part of
    // this test. A new row belongs at the end, or the expectations below would apply to the wrong
    // variants.
    const std::vector<Answer> answers = ComputeAnswers(table.rows);
    const Answer &defaults = answers[0];
    EXPECT_EQ(defaults.N, 24.0f);
    EXPECT_EQ(defaults.composition, "Система заземления состоит из 24 вертикальных электродов и "
                                    "23 горизонтальных электродов");
    EXPECT_EQ(defaults.diameterTooSmall, 0);
    EXPECT_EQ(defaults.taskCheck, "");
    // The order is that of the studies array: L, L1, F. The third optimum lies at the very start
    // of its sweep, 0.8, which is also the default F, so its N stays at the 24 of the first
    // sizing, while the other two optima need 30.
    const struct {
        const char *summary;
        float optimum, V, N;
    } studies[] = {
        {"При вариации L от 2.7 м до 4.1 м min minimorum V(L) достигается при Lopt=3.135382 м. "
         "\nСледует изучить V(L) при изменении L от 3 м до 15 м.",
         3.135382f, 53.267372f, 30},
        {"При вариации L1 от 2.78 м до 4.17 м min minimorum V(L1) достигается при "
         "L1opt=3.716083 м. ",
         3.7160826f, 53.28884f, 30},
        {"При вариации F от 0.80 м до 3.20 м min minimorum V(F) достигается при Fopt=0.800000 м. ",
         0.8f, 53.19293f, 24},
    };
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const StudyAnswer &s = defaults.studies[k];
        EXPECT_TRUE(s.finished);
        EXPECT_EQ(s.summary, studies[k].summary);
        // The comparison is exact, with no tolerance, so the literals carry enough digits to name
        // one 32-bit value: 3.7160826 here, where the summary prints 3.716083. A change in the
        // order of the arithmetic or in its precision can break this line while the summary still
        // matches.
        EXPECT_EQ(s.optimum, studies[k].optimum);
        EXPECT_EQ(s.V, studies[k].V);
        EXPECT_EQ(s.N, studies[k].N);
        EXPECT_EQ(s.warnings, 0);
        EXPECT_EQ(s.error, "");
    }

    // Long rods: the sweep of L starts at 10.
    EXPECT_EQ(answers[1].N, 10.0f);
    EXPECT_TRUE(answers[1].studies[0].summary.starts_with("При вариации L от 10.0 м до 15.0 м "));
    // A thin rod: each study warns once.
    EXPECT_EQ(answers[2].diameterTooSmall, 1);
    EXPECT_EQ(answers[2].N, 40.0f);
    for (const StudyAnswer &s : answers[2].studies)
        EXPECT_EQ(s.warnings, 1);
    // R 0,5: uneconomical at the first sizing, then at every point of V(L1) and V(F).
    EXPECT_EQ(answers[3].studies[0].uneconomical, 1);
    EXPECT_EQ(answers[3].studies[1].uneconomical, 402);
    EXPECT_EQ(answers[3].studies[2].uneconomical, 401);
    // Such a row still gets its answers and is only unfit to be handed out. The tests of make
    // below expect every variant it produces to pass this same check.
    EXPECT_FALSE(FitToHandOut(answers[3]));
    // R 1,2: uneconomical at the first 330 points of V(L1) only.
    EXPECT_EQ(answers[4].studies[0].warnings, 0);
    EXPECT_EQ(answers[4].studies[1].uneconomical, 330);
    EXPECT_EQ(answers[4].studies[2].warnings, 0);
    // D 0: the first sizing of every study ends in the error the window's
    // error display shows, with its full stop.
    EXPECT_FALSE(answers[5].sized);
    // The error is kept in the answer of each study and does not escape from ComputeAnswers, so
    // one impossible variant doesn't cost the others their answers.
    for (const StudyAnswer &s : answers[5].studies) {
        EXPECT_FALSE(s.finished);
        EXPECT_FALSE(s.error.empty());
        EXPECT_EQ(s.error.back(), '.');
    }
    // Outside the task page's limits: answered, and the page's message noted.
    EXPECT_EQ(answers[6].taskCheck, kCheckLengthsText);
    EXPECT_TRUE(answers[6].studies[0].finished);
}

// The answers come back in input order whatever the number of threads.
TEST(Answers, InputOrderOnAnyNumberOfThreads)
{
    const std::vector<VariantRow> once = ReadFixture("worked-examples.csv").rows;
    std::vector<VariantRow> rows = once;
    // Doubling the list repeats every identifier. That is allowed here because duplicates are
    // refused when a table is read, not when rows are computed. The separate copy is needed
    // because a vector must not be given its own range to insert.
    rows.insert(rows.end(), once.begin(), once.end());
    // The single-threaded run is the reference. Comparing the whole CSV text checks the order and
    // every written figure at once.
    const std::string one = AnswersCsv(ComputeAnswers(rows, 1), ",", "");
    EXPECT_EQ(AnswersCsv(ComputeAnswers(rows, 2), ",", ""), one);
    EXPECT_EQ(AnswersCsv(ComputeAnswers(rows, 5, [](std::size_t) {}), ",", ""), one);
}

TEST(Answers, CsvAndJsonFormats)
{
    const std::vector<Answer> answers = ComputeAnswers(ReadFixture("semicolon.csv").rows);
    const std::string comma = AnswersCsv(answers, ",", "");
    EXPECT_TRUE(comma.starts_with("\xEF\xBB\xBFВариант;Строка;Прочитан;"));
    EXPECT_TRUE(Contains(comma, ";3,135382;53,267372;30;\"При вариации L от 2.7 м"));
    EXPECT_TRUE(Contains(comma, "\r\n"));
    // The parameters as the exercise writes them, a decimal point read in
    // a class file written with the comma.
    EXPECT_TRUE(Contains(comma, "\r\n1;2;да;;2,7;5;0,07;0,07;0,8;210;180;40;4;1,7;1,4;24;"));
    EXPECT_TRUE(Contains(AnswersCsv(ComputeAnswers(ReadFixture("comma.csv").rows), ",", ""),
                         "\r\n1;2;да;;2,7;5;0,07;"));
    const std::string point = AnswersCsv(answers, ".", "");
    EXPECT_TRUE(point.starts_with("\xEF\xBB\xBFВариант,Строка,Прочитан,"));
    EXPECT_TRUE(Contains(point, ",3.135382,53.267372,30,"));
    const std::string json = AnswersJson(answers, "https://example.org/p");
    EXPECT_TRUE(Contains(json, "\"optimum\": 3.135382, \"V\": 53.267372, \"N\": 30"));
    EXPECT_TRUE(Contains(json, "\\nСледует изучить"));
    EXPECT_TRUE(Contains(json, "\"link\": \"https://example.org/p#L=2,7&L1=5&"));
}

TEST(PageLink, FragmentFormat)
{
    VariantRow row;
    for (std::size_t p = 0; p < kParameterCount; ++p) {
        row.texts[p] = FloatText(kParameterTable[p].defaultValue, ",");
        row.separators[p] = ",";
    }
    // Parameters appear in the order of kParameterTable, which also numbers the texts: 0 is L, 2
    // is D, 5 is Q, 7 is I, 8 is R, 9 is K1 and 10 is K2. The tests of make use these indices
    // directly, so reordering the table would break them.
    EXPECT_EQ(PageFragment(row),
              "L=2,7&L1=5&D=0,07&D1=0,07&F=0,8&Q=210&Q1=180&I=40&R=4&K1=1,7&K2=1,4");
    row.texts[0] = "2.7"; // read with a point: the page reads the comma
    // The text and its separator have to be changed together, since the row describes how its
    // value was written.
    row.separators[0] = ".";
    row.texts[1] = " 1e1 ";
    row.texts[2] = "a&b=#%ё";
    // The old fragment is dropped before the new one is added. Values are not trimmed, so the
    // spaces around 1e1 become %20. The characters &, = and # would end a value or a fragment
    // early if left bare, and ё is encoded as its two UTF-8 bytes, D1 and 91.
    EXPECT_EQ(PageLink("https://example.org/earthing/index.html#old", row),
              "https://example.org/earthing/index.html#L=2,7&L1=%201e1%20&D=a%26b%3D%23%25%D1%91&"
              "D1=0,07&F=0,8&Q=210&Q1=180&I=40&R=4&K1=1,7&K2=1,4");
    // The comma stays readable because it is the decimal separator. A plus is encoded, since
    // form-style decoding would turn it into a space.
    EXPECT_EQ(EncodeFragmentValue("-_.!~*'(),+/"), "-_.!~*'(),%2B%2F");
}

// Every variant handed out is one a student works through without a box
// of any kind, the rod diameter's warning included, and sizes to a chain of
// two rods or more.
TEST(Make, NoBoxesAndTwoRodsAtLeast)
{
    MakeOptions options = DefaultMakeOptions();
    options.count = 300;
    options.seed = 5;
    const MadeVariants made = MakeVariants(options);
    ASSERT_EQ(made.answers.size(), 300u);
    for (const Answer &a : made.answers) {
        SCOPED_TRACE(a.row.id);
        EXPECT_EQ(a.diameterTooSmall, 0);
        EXPECT_GE(a.N, 2.0f);
        for (const StudyAnswer &s : a.studies) {
            EXPECT_EQ(s.warnings, 0);
            EXPECT_EQ(s.error, "");
            EXPECT_TRUE(s.hasOptimum);
        }
    }
}

// Handing out: distinct, reproducible, within the limits, fit to hand out.
TEST(Make, VariantsAreDistinctReproducibleAndFit)
{
    MakeOptions options = DefaultMakeOptions();
    options.count = 40;
    options.seed = 2026;
    const MadeVariants made = MakeVariants(options, 2);
    ASSERT_EQ(made.answers.size(), 40u);
    std::set<ParameterTexts> seen;
    for (const Answer &a : made.answers) {
        SCOPED_TRACE(a.row.id);
        EXPECT_TRUE(seen.insert(a.row.texts).second);
        EXPECT_TRUE(FitToHandOut(a));
        CalcState s{};
        for (std::size_t p = 0; p < kParameterCount; ++p)
            s.*kParameterTable[p].field = ReadParameterText(a.row.texts[p]);
        EXPECT_EQ(TaskLimitsMessage(s), nullptr);
        EXPECT_TRUE(s.D >= 0.05f && s.D <= 0.09f && s.D1 >= 0.05f && s.D1 <= 0.09f);
        EXPECT_TRUE(s.Q >= 50 && s.Q <= 500 && s.Q1 >= 50 && s.Q1 <= 500);
        EXPECT_TRUE(s.I >= 10 && s.I <= 100 && s.R >= 2 && s.R <= 10);
        // K1 and K2 of one climatic zone, by the seasonal table's rule.
        bool zone = false;
        for (int z = 1; z <= kClimaticZones; ++z)
            zone = zone || (a.row.texts[9] == SeasonalCoefficient(z, s.L) &&
                            a.row.texts[10] == SeasonalCoefficient(z, s.L1));
        EXPECT_TRUE(zone) << a.row.texts[9] << " " << a.row.texts[10];
    }

    // The same seed gives the same variants on any number of threads; a
    // shorter list is the start of a longer one.
    EXPECT_EQ(VariantsCsv(MakeVariants(options, 1).answers, ""), VariantsCsv(made.answers, ""));
    options.count = 7;
    const MadeVariants first = MakeVariants(options, 2);
    EXPECT_TRUE(VariantsCsv(made.answers, "").starts_with(VariantsCsv(first.answers, "")));
    options.seed = 2027;
    EXPECT_NE(VariantsCsv(MakeVariants(options, 2).answers, ""), VariantsCsv(first.answers, ""));
}

TEST(Make, RangesAndFixedValues)
{
    MakeOptions options = DefaultMakeOptions();
    // An empty string means the setting was accepted; otherwise the text is the message for the
    // user. Either decimal separator is allowed within a range, and the two dots part its ends.
    EXPECT_EQ(SetRange(options, "Q=100..120"), "");
    EXPECT_EQ(SetRange(options, "D=0,06..0,07"), "");
    EXPECT_EQ(SetRange(options, "R=4..4.5"), "");
    EXPECT_EQ(SetFix(options, "I=25"), "");
    EXPECT_EQ(SetFix(options, "K2=1,4"), "");
    options.count = 15;
    options.seed = 5;
    const MadeVariants made = MakeVariants(options);
    ASSERT_EQ(made.answers.size(), 15u);
    for (const Answer &a : made.answers) {
        const float Q = ReadParameterText(a.row.texts[5]);
        const float D = ReadParameterText(a.row.texts[2]);
        const float R = ReadParameterText(a.row.texts[8]);
        EXPECT_TRUE(Q >= 100 && Q <= 120);
        // Both ends of a range can be drawn, and D moves in steps of a hundredth, so 0,06..0,07
        // leaves just two possible texts.
        EXPECT_TRUE(a.row.texts[2] == "0,06" || a.row.texts[2] == "0,07") << D;
        EXPECT_TRUE(R >= 4 && R <= 4.5f);
        EXPECT_EQ(a.row.texts[7], "25");
        EXPECT_EQ(a.row.texts[10], "1,4");
    }

    // Both ends of a range must lie within the limits: D1=0,01..0,05 ends on an allowed value but
    // starts below it, and F=0,8..3,5 fails at the other end. L1=2,5 is refused on its own because
    // L is at least 2,7 and L1 must be larger.
    const struct {
        const char *setting;
        bool fix;
        const char *message;
    } refused[] = {
        {"X=1..2", false, "--range: нет параметра «X»"},
        {"Q=1..", false, "--range: ожидается Q=a..b"},
        {"Q=9..2", false, "--range: в «Q=9..2» начало больше конца"},
        {"L=2..10", false, "--range: L вне пределов задания (2,7…15 м)"},
        {"F=0,8..3,5", false, "--range: F вне пределов задания (0,8…3 м)"},
        {"D1=0,01..0,05", false, "--range: D1 вне пределов задания"},
        {"K1=1..2", false, "--range: K1 берётся из таблицы коэффициентов сезонности"},
        {"L1=2,5", true, "--fix: L1 должно быть больше 2,7 м"},
        {"R=abc", true, "--fix: R: 'abc' is not a valid floating point value"},
        {"R", true, "--fix: ожидается X=значение"},
    };
    for (const auto &c : refused) {
        SCOPED_TRACE(c.setting);
        // Each case starts from fresh defaults, so an earlier setting can't cause or hide a
        // refusal.
        MakeOptions o = DefaultMakeOptions();
        const std::string message = c.fix ? SetFix(o, c.setting) : SetRange(o, c.setting);
        EXPECT_TRUE(message.starts_with(c.message)) << message;
    }
}

// What make writes, answers reads back to the same variants.
TEST(Make, ThenAnswersRoundTrips)
{
    MakeOptions options = DefaultMakeOptions();
    options.count = 12;
    options.seed = 99;
    const MadeVariants made = MakeVariants(options);
    const std::string table = VariantsCsv(made.answers, "https://example.org/p");
    const VariantTable read = ReadVariantTable(table, "made.csv");
    ASSERT_FALSE(read.refused) << read.refusal;
    const std::vector<Answer> answers = ComputeAnswers(read.rows);
    // The answers include each variant's line number, so the variants from make must already carry
    // the lines they take in the written table. Any rounding lost in writing the parameters would
    // show here as well.
    EXPECT_EQ(AnswersCsv(answers, ",", "https://example.org/p"),
              AnswersCsv(made.answers, ",", "https://example.org/p"));
}

// The grading rule, on the defaults' key: Lopt 3,135382 (the float
// 3.13538193702697753906), Fopt 0,8 (0.800000011920928955078), N 24.
TEST(Grading, TheRuleOfTheLastDigit)
{
    const float Lopt = 3.135382f, Fopt = 0.8f;
    const struct {
        const char *text;
        float key;
        bool integer;
        std::optional<double> relative;
        Verdict verdict;
    } cases[] = {
        {"3,14", Lopt, false, {}, Verdict::Right},  // 0,0046 from the key, half a unit 0,005
        {"3,13", Lopt, false, {}, Verdict::Wrong},  // 0,0054
        {"3.135", Lopt, false, {}, Verdict::Right}, // with a point
        {"3,136", Lopt, false, {}, Verdict::Wrong},
        {"3,135382", Lopt, false, {}, Verdict::Right},
        {"3,1353819", Lopt, false, {}, Verdict::Right}, // 3,7e-8 from the float, half 5e-8
        {"3,1353820", Lopt, false, {}, Verdict::Wrong}, // 6,3e-8: the float, not its text
        {"3,1", Lopt, false, {}, Verdict::TooFewDigits},
        {"-3,14", Lopt, false, {}, Verdict::Wrong},
        {"0,800", Fopt, false, {}, Verdict::Right},
        {"0,8", Fopt, false, {}, Verdict::TooFewDigits},
        {"0,0800", Fopt, false, {}, Verdict::Wrong}, // three digits after the zeros
        {"0,80000001", Fopt, false, {}, Verdict::Right},
        {"0,800000000", Fopt, false, {}, Verdict::Wrong}, // 1,2e-8 off, half 5e-10
        {"24", 24, true, {}, Verdict::Right},
        {"24,0", 24, true, {}, Verdict::Right},
        {"25", 24, true, {}, Verdict::Wrong},
        {"24", 24, true, 0.1, Verdict::Right},
        {"3,137", Lopt, false, 0.001, Verdict::Right}, // 0,0005 of the key
        {"3,1", Lopt, false, 0.001, Verdict::Wrong},
        {"3,1", Lopt, false, 0.02, Verdict::Right},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.text);
        const std::optional<DecimalText> text = ReadDecimalText(c.text);
        ASSERT_TRUE(text);
        EXPECT_EQ(GradeFigure(*text, c.key, c.integer, c.relative), c.verdict);
    }
    for (const char *notANumber : {"", "3,1,4", "3e0", "три", "3,1 м"})
        EXPECT_FALSE(ReadDecimalText(notANumber)) << notANumber;
}

// check: the students' table in any layout the reader takes, graded against
// the key answers wrote; bad rows reported by place and graded as not
// handed in; every variant of the key in the grades.
TEST(Grading, HandedInTable)
{
    const std::string key = AnswersCsv(ComputeAnswers(ReadFixture("semicolon.csv").rows), ",", "");
    const auto run = [&](const std::string &students) {
        const std::string folder = TempPath("check");
        std::filesystem::create_directory(folder);
        std::ofstream(folder + "/key.csv", std::ios::binary) << key;
        std::ofstream(folder + "/handed.csv", std::ios::binary) << students;
        CommandRun r = RunWith({"check", folder + "/key.csv", folder + "/handed.csv"});
        std::filesystem::remove_all(folder);
        return r;
    };
    const std::string students = "Студент;Вариант;V(F): Fopt, м;N;V(L): Lopt, м\n"
                                 "Петров;1;0,800;24;3,13\n"
                                 "Сидоров;7;0,800;24;3,14\n"
                                 "Ёлкина;1;0,800;24;3,14\n"
                                 "Кузнецов;2;0,80;x;\n";
    const CommandRun r = run(students);
    EXPECT_EQ(r.status, kExitSomeUnread) << r.err;
    EXPECT_TRUE(Contains(r.err, "handed.csv:3:2: варианта «7» в ключе нет")) << r.err;
    EXPECT_TRUE(Contains(r.err, "handed.csv:4:2: вариант «1» уже сдан в строке 2")) << r.err;
    EXPECT_TRUE(Contains(r.err, "handed.csv:5:4: N: «x» не десятичное число")) << r.err;
    EXPECT_TRUE(Contains(r.err, "earthing-variants: сдано работ: 1 из 2; верных чисел: 2 из 6"))
        << r.err;
    EXPECT_TRUE(r.out.starts_with("\xEF\xBB\xBFВариант;Строка;N;N: ключ;N: оценка;V(L): Lopt, "
                                  "м;V(L): Lopt, м: ключ;V(L): Lopt, м: оценка;V(F): Fopt, м;"))
        << r.out;
    EXPECT_TRUE(
        Contains(r.out, "\r\n1;2;24;24;верно;3,13;3,135382;неверно;0,800;0,8;верно;2 из 3\r\n"))
        << r.out;
    EXPECT_TRUE(Contains(r.out, "\r\n2;;;10;не сдано;;11,412478;не сдано;"));
    EXPECT_TRUE(r.out.ends_with("\r\nИтого верно;;;;1 из 2;;;0 из 2;;;1 из 2;2 из 6\r\n")) << r.out;

    // A comma between fields, the numbers quoted; the same grades.
    const CommandRun comma = run("Вариант,N,\"V(L): Lopt, м\",\"V(F): Fopt, м\"\n"
                                 "1,24,\"3,13\",0.800\n");
    EXPECT_EQ(comma.status, kExitOk) << comma.err;
    EXPECT_TRUE(
        Contains(comma.out, "\r\n1;2;24;24;верно;3,13;3,135382;неверно;0.800;0,8;верно;2 из 3"))
        << comma.out;

    // The form to collect the figures in is what check reads: empty, nothing
    // handed in; with one N written, that one right.
    std::string form = HandInForm(ComputeAnswers(ReadFixture("semicolon.csv").rows));
    const CommandRun blank = run(form);
    EXPECT_EQ(blank.status, kExitOk) << blank.err;
    EXPECT_TRUE(Contains(blank.err, "сдано работ: 0 из 2; верных чисел: 0 из 14")) << blank.err;
    form.replace(form.find("\r\n1;;") + 2, 3, "1;Петров;24");
    EXPECT_TRUE(Contains(run(form).err, "сдано работ: 1 из 2; верных чисел: 1 из 14"));

    const struct {
        std::string students;
        const char *err;
    } refused[] = {
        {"Вариант;Lopt\n1;3,14\n", "в заголовке нет ни одного числа ключа"},
        {"", "handed.csv: файл пуст"},
    };
    for (const auto &c : refused) {
        const CommandRun bad = run(c.students);
        EXPECT_EQ(bad.status, kExitRefused);
        EXPECT_TRUE(Contains(bad.err, c.err)) << bad.err;
        EXPECT_EQ(bad.out, "");
    }
}

// The command's exit statuses and what it tells standard error.
TEST(Command, ExitStatuses)
{
    const std::string f = kFixtures + "/";
    const struct {
        std::vector<std::string> arguments;
        int status;
        const char *err; // a part of standard error
    } cases[] = {
        {{"answers", f + "semicolon.csv"}, kExitOk, "разделитель полей — точка с запятой «;»"},
        {{"answers", f + "bad-rows.csv"}, kExitSomeUnread, "не прочитано строк: 6 из 9"},
        {{"answers", f + "empty.csv"}, kExitRefused, "файл пуст"},
        {{"answers", f + "duplicate-ids.csv"}, kExitRefused, "встречается дважды"},
        {{"answers", f + "binary.csv"}, kExitRefused, "это не текстовый файл"},
        {{"answers", f + "no-such-file.csv"}, kExitRefused, "не удалось прочитать файл"},
        {{"answers", f}, kExitRefused, "это папка, а не файл"},
        // Nine values fixed: the four climatic zones make four variants at most.
        {{"make",  "5",      "--seed", "1",       "--fix", "L=2,7", "--fix", "L1=5",
          "--fix", "D=0,07", "--fix",  "D1=0,07", "--fix", "F=0,8", "--fix", "Q=210",
          "--fix", "Q1=180", "--fix",  "I=40",    "--fix", "R=4"},
         kExitRefused,
         "удалось составить только 4 из 5 различных вариантов"},
        {{}, kExitUsage, "не задана команда"},
        {{"grade"}, kExitUsage, "неизвестная команда «grade»"},
        {{"check", f + "semicolon.csv"}, kExitUsage, "check: нужны два файла"},
        {{"check", "k.csv", "h.csv", "--tolerance", "2"},
         kExitUsage,
         "--tolerance: ожидается доля"},
        {{"answers", f + "semicolon.csv", "--tolerance", "0,01"},
         kExitUsage,
         "--tolerance только для check"},
        {{"check", f + "semicolon.csv", f + "semicolon.csv"},
         kExitRefused,
         "это не ключ, который пишет answers"},
        {{"answers"}, kExitUsage, "answers: нужен ровно один файл"},
        {{"answers", f + "semicolon.csv", "--seed", "1"}, kExitUsage, "--seed только для make"},
        {{"answers", f + "semicolon.csv", "--frobnicate"}, kExitUsage, "неизвестный параметр"},
        {{"answers", f + "semicolon.csv", "-o"}, kExitUsage, "после -o нужно значение"},
        {{"answers", f + "semicolon.csv", "--pdf", "k.pdf"}, kExitUsage, "не умеет писать PDF"},
        {{"make", "3"}, kExitUsage, "make: нужен --seed S"},
        {{"make", "0", "--seed", "1"}, kExitUsage, "число вариантов — целое от 1"},
        {{"make", "3", "--seed", "x"}, kExitUsage, "--seed: ожидается целое"},
        {{"make", "3", "--seed=1", "--range", "L=1..2"}, kExitUsage, "L вне пределов задания"},
        {{"make", "3", "--seed", "1", "--json"}, kExitUsage, "--json только для answers"},
        // An empty name is no name, not standard output.
        {{"answers", f + "semicolon.csv", "-o", ""}, kExitUsage, "-o: пустое имя файла"},
        {{"answers", f + "semicolon.csv", "--pdf="}, kExitUsage, "--pdf: пустое имя файла"},
        {{"make", "3", "--seed", "1", "--sheets", ""}, kExitUsage, "--sheets: пустое имя"},
        {{"make", "3", "--seed", "1", "--moodle", "", "-o", "x.csv"},
         kExitUsage,
         "--moodle: пустое имя"},
        // The system's reasons, in Russian.
        {{"answers", f + "no-such-file.csv"}, kExitRefused, "нет такого файла или папки"},
        {{"answers", f + "semicolon.csv", "-o", "/sys/key.csv"},
         kExitRefused,
         "«/sys/key.csv»: нет прав доступа."},
        {{"answers", f + "semicolon.csv", "-o", "/dev/full"},
         kExitRefused,
         "«/dev/full»: на диске нет места."},
        {{"answers", f + "semicolon.csv", "-o", f}, kExitRefused, "это папка, а не файл."},
    };
    for (const auto &c : cases) {
        std::string name;
        for (const std::string &a : c.arguments)
            name += a + " ";
        SCOPED_TRACE(name);
        const CommandRun run = RunWith(c.arguments);
        EXPECT_EQ(run.status, c.status);
        EXPECT_TRUE(Contains(run.err, c.err)) << run.err;
        if (c.status == kExitRefused || c.status == kExitUsage) {
            EXPECT_EQ(run.out, "");
        }
    }
}

// The seed given on the command line chooses the class: two groups given
// two seeds get different variants, and a seed given again the same ones.
TEST(Command, SeedChoosesTheClass)
{
    const auto made = [](const char *seed) {
        const CommandRun run = RunWith({"make", "6", "--seed", seed});
        EXPECT_EQ(run.status, kExitOk) << run.err;
        return run.out;
    };
    const std::string one = made("1");
    EXPECT_NE(one, "");
    EXPECT_EQ(made("1"), one);
    EXPECT_NE(made("2"), one);
    EXPECT_NE(made("2026"), made("99999"));
}

// A value fixed with a decimal point is written with the decimal comma, as
// the exercise writes it and the window reads it.
TEST(Command, FixedValuesWithTheDecimalComma)
{
    const CommandRun run = RunWith({"make", "3", "--seed", "1", "--fix", "L1=15.1"});
    ASSERT_EQ(run.status, kExitOk) << run.err;
    const VariantTable table = ReadVariantTable(run.out, "made.csv");
    ASSERT_EQ(table.rows.size(), 3u);
    for (const VariantRow &row : table.rows)
        EXPECT_EQ(row.texts[1], "15,1");
}

// Each message on standard error is either about a place in the file,
// "file:line:column: ...", or follows the command's name.
TEST(Command, MessagesNameAPlaceOrTheCommand)
{
    for (const char *file : {"bad-rows.csv", "shuffled.csv", "unclosed-quote.csv", "empty.csv"}) {
        SCOPED_TRACE(file);
        const std::string path = kFixtures + "/" + file;
        const CommandRun run = RunWith({"answers", path});
        std::istringstream lines(run.err);
        int placed = 0;
        for (std::string line; std::getline(lines, line);) {
            const bool place = line.starts_with(path + ":") &&
                               std::isdigit(static_cast<unsigned char>(line[path.size() + 1]));
            placed += place;
            EXPECT_TRUE(place || line.starts_with("earthing-variants: ")) << line;
        }
        EXPECT_EQ(placed > 0, std::string(file) != "empty.csv");
    }
}

// Answers that cannot reach standard output are a failure, not a success.
TEST(Command, StandardOutputThatFails)
{
    std::ostringstream out, err;
    out.setstate(std::ios::badbit);
    CommandEnvironment env{out, err, false, nullptr, nullptr, {}};
    EXPECT_EQ(RunCommand({"answers", kFixtures + "/semicolon.csv"}, env), kExitRefused);
    EXPECT_TRUE(Contains(err.str(), "не удалось записать на стандартный вывод"));
}

TEST(Command, HelpIsRussian)
{
    const CommandRun run = RunWith({"--help"});
    EXPECT_EQ(run.status, kExitOk);
    EXPECT_TRUE(run.out.starts_with("Использование:\n  earthing-variants answers ФАЙЛ"));
    // Help that was asked for is ordinary output with a success status, unlike the call without a
    // command above, which is a usage error reported on standard error.
    EXPECT_EQ(run.err, "");
}

// A class made in English goes round in English: answers reads it (its
// links column too) and writes the key and the form, and check grades the
// form filled in from that key, every figure right. The Russian key of the
// same class grades the same form alike.
TEST(Command, EnglishClassRoundTrips)
{
    const std::string klass = TempPath("class-en.csv"), key = TempPath("key-en.csv"),
                      russianKey = TempPath("key-ru.csv"), form = TempPath("form-en.csv"),
                      handed = TempPath("handed-en.csv");
    const CommandRun made = RunWith({"make", "3", "--seed", "7", "--lang", "en", "--page-url",
                                     "https://example.org/e.html", "-o", klass});
    ASSERT_EQ(made.status, kExitOk) << made.err;
    EXPECT_TRUE(FileContent(klass).starts_with("\xEF\xBB\xBFVariant;L;L1;")) << FileContent(klass);
    const CommandRun answered =
        RunWith({"answers", klass, "--lang", "en", "-o", key, "--form", form});
    ASSERT_EQ(answered.status, kExitOk) << answered.err;
    EXPECT_EQ(answered.err, "earthing-variants: " + klass + ": field separator: semicolon “;”\n");
    ASSERT_EQ(RunWith({"answers", klass, "-o", russianKey}).status, kExitOk);

    // Each row of the form gets the key's figures under the form's headings,
    // with three significant digits at least ("0,8" as "0,800").
    const TextTable keyTable = ReadTextTable(FileContent(key), key);
    const TextTable formTable = ReadTextTable(FileContent(form), form);
    ASSERT_FALSE(keyTable.refused || formTable.refused);
    const std::vector<TextField> &headings = formTable.records.front().fields;
    const std::vector<TextField> &keyHeadings = keyTable.records.front().fields;
    ASSERT_EQ(headings.size(), 2 + kGradedFigureCount);
    std::string filled = "Variant;Student";
    for (std::size_t c = 2; c < headings.size(); ++c)
        filled += ";" + headings[c].text;
    for (std::size_t r = 1; r < formTable.records.size(); ++r) {
        ASSERT_EQ(formTable.records[r].fields[0].text, keyTable.records[r].fields[0].text);
        filled += "\n" + formTable.records[r].fields[0].text + ";Ann";
        for (std::size_t c = 2; c < headings.size(); ++c) {
            const auto at =
                std::find_if(keyHeadings.begin(), keyHeadings.end(),
                             [&](const TextField &h) { return h.text == headings[c].text; });
            ASSERT_NE(at, keyHeadings.end()) << headings[c].text;
            std::string figure = keyTable.records[r].fields[at - keyHeadings.begin()].text;
            if (c > 2 && ReadDecimalText(figure)->significant < 3)
                figure += std::string(figure.find(',') == std::string::npos ? "," : "") + "00";
            filled += ";" + figure;
        }
    }
    std::ofstream(handed, std::ios::binary) << filled << "\n";

    const CommandRun graded = RunWith({"check", key, handed, "--lang", "en"});
    EXPECT_EQ(graded.status, kExitOk) << graded.err;
    EXPECT_TRUE(Contains(graded.err, "works handed in: 3 of 3; figures right: 21 of 21"))
        << graded.err;
    EXPECT_TRUE(Contains(graded.out, "\r\nRight in all;;;;3 of 3;")) << graded.out;
    const CommandRun inRussian = RunWith({"check", russianKey, handed});
    EXPECT_EQ(inRussian.status, kExitOk) << inRussian.err;
    EXPECT_TRUE(Contains(inRussian.err, "сдано работ: 3 из 3; верных чисел: 21 из 21"))
        << inRussian.err;
    for (const std::string &file : {klass, key, russianKey, form, handed})
        std::remove(file.c_str());
}

// An output file is written whole or not at all.
TEST(Command, OutputFileWholeOrNotAtAll)
{
    // The older content lets the test see a replacement and not merely a creation. The inner block
    // closes the stream, so the text is on disk before the command runs.
    const std::string path = TempPath("answers.csv");
    {
        std::ofstream old(path);
        old << "old";
    }
    const CommandRun written = RunWith({"answers", kFixtures + "/semicolon.csv", "-o", path});
    EXPECT_EQ(written.status, kExitOk);
    EXPECT_EQ(written.out, "");
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    // The file must hold the same bytes that the command would print, byte order mark and line
    // ends included, which is why it is read in binary mode.
    EXPECT_EQ(content.str(), RunWith({"answers", kFixtures + "/semicolon.csv"}).out);
    std::filesystem::remove(path);

    const std::string missing = TempPath("no-such-folder") + "/answers.csv";
    const CommandRun failed = RunWith({"answers", kFixtures + "/semicolon.csv", "-o", missing});
    EXPECT_EQ(failed.status, kExitRefused);
    EXPECT_TRUE(Contains(failed.err, "Не удалось сохранить файл «" + missing + "»")) << failed.err;
    EXPECT_FALSE(std::filesystem::exists(missing));

    // A failed write leaves the old file and no temporary file beside it.
    const std::string folder = TempPath("folder");
    std::filesystem::create_directory(folder);
    const std::string kept = folder + "/kept.csv";
    {
        std::ofstream old(kept);
        old << "old";
    }
    // Without write permission on the folder no file can be created or renamed in it, although
    // kept.csv itself stays writable. The write must therefore fail here; overwriting the file in
    // place would succeed and break the promise of whole or nothing.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_read |
                                             std::filesystem::perms::owner_exec);
    if (::geteuid() != 0) { // root writes anyway
        EXPECT_NE(WriteFileWhole(kept, "new"), "");
        std::ifstream again(kept);
        std::string text;
        again >> text;
        EXPECT_EQ(text, "old");
    }
    // Full permissions must be back before the next write, and also before the folder can be
    // removed.
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all);
    EXPECT_EQ(WriteFileWhole(kept, "new"), "");
    // Just kept.csv may remain, so neither the failed write nor the successful one has left a
    // temporary file.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    std::filesystem::remove_all(folder);
}

// The outputs of a run replace their old files all together or not at all.
TEST(Command, OneFailedOutputReplacesNone)
{
    const std::string folder = TempPath("outputs");
    std::filesystem::create_directory(folder);
    const std::string pdf = folder + "/key.pdf", csv = folder + "/key.csv";
    for (const std::string &path : {pdf, csv})
        std::ofstream(path) << "old";
    std::ostringstream out, err;
    CommandEnvironment env{out, err, false, nullptr, nullptr, {}};
    env.writeKey = [](const std::vector<Answer> &, const DocumentRequest &, std::string &document,
                      const std::function<void(std::size_t)> &) {
        document = "new";
        return std::string();
    };
    env.writeSheets = env.writeKey;
    const auto contentOf = [](const std::string &path) {
        std::ifstream file(path);
        std::string text;
        file >> text;
        return text;
    };
    const std::string semicolon = kFixtures + "/semicolon.csv";
    EXPECT_EQ(RunCommand({"answers", semicolon, "--pdf", pdf, "-o", folder + "/none/key.csv"}, env),
              kExitRefused);
    EXPECT_EQ(RunCommand({"answers", semicolon, "-o", csv, "--sheets", "/sys/sheets.pdf"}, env),
              kExitRefused);
    EXPECT_EQ(contentOf(pdf), "old");
    EXPECT_EQ(contentOf(csv), "old");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              2);
    EXPECT_EQ(RunCommand({"answers", semicolon, "--pdf", pdf, "-o", csv}, env), kExitOk)
        << err.str();
    EXPECT_EQ(contentOf(pdf), "new");
    EXPECT_NE(contentOf(csv), "old");
    std::filesystem::remove_all(folder);
}

namespace {
int gReadyPipe = -1;
}

// Ctrl-C while an output is being written leaves the old file as it was and
// no temporary file beside it. The write is held open by a hook, so the
// interrupt comes at a known moment.
TEST(Command, InterruptLeavesNoTemporaryFile)
{
    const std::string folder = TempPath("interrupt");
    std::filesystem::create_directory(folder);
    const std::string kept = folder + "/key.csv";
    std::ofstream(kept) << "old";
    const auto files = [&] {
        return std::distance(std::filesystem::directory_iterator(folder),
                             std::filesystem::directory_iterator());
    };
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        gReadyPipe = ready[1];
        RemoveTemporariesOnInterrupt();
        // The first write of the content is made, then held open.
        static const SaveCalls holding{{}, [](int fd, const void *data, std::size_t size) {
                                           const ssize_t n = ::write(fd, data, size / 2);
                                           [[maybe_unused]] const ssize_t r =
                                               ::write(gReadyPipe, "x", 1);
                                           for (;;)
                                               ::pause();
                                           return n;
                                       }};
        SetSaveCallsForTests(&holding);
        RunWith({"answers", kFixtures + "/semicolon.csv", "-o", kept});
        ::_exit(0);
    }
    ::close(ready[1]);
    char c;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(files(), 2); // the temporary file, half written
    ::kill(child, SIGINT);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGINT);
    EXPECT_EQ(files(), 1);
    std::ifstream file(kept);
    std::string text;
    file >> text;
    EXPECT_EQ(text, "old");
    std::filesystem::remove_all(folder);
}

// Standard output that a reader closed ends the command by SIGPIPE while
// the other outputs wait prepared: none of them stays behind.
TEST(Command, ClosedStandardOutputLeavesNoTemporaryFile)
{
    const std::string folder = TempPath("pipe-closed");
    std::filesystem::create_directory(folder);
    const std::string bank = folder + "/bank.xml";
    std::ofstream(bank) << "old";
    int output[2];
    ASSERT_EQ(::pipe(output), 0);
    ::close(output[0]); // no reader: the first write raises SIGPIPE
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(output[1], STDOUT_FILENO);
        RemoveTemporariesOnInterrupt();
        std::ostringstream err;
        CommandEnvironment env{std::cout, err, false, nullptr, nullptr, {}};
        RunCommand({"answers", kFixtures + "/semicolon.csv", "--moodle", bank}, env);
        ::_exit(0);
    }
    ::close(output[1]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGPIPE) << status;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder),
                            std::filesystem::directory_iterator()),
              1);
    std::ifstream file(bank);
    std::string text;
    file >> text;
    EXPECT_EQ(text, "old");
    std::filesystem::remove_all(folder);
}

// A link is followed and the file keeps its permissions; a pipe is written
// to, not replaced by a plain file.
TEST(Command, OutputFileLinksAndPipes)
{
    const std::string folder = TempPath("links");
    std::filesystem::create_directory(folder);
    const std::string file = folder + "/answers.csv", link = folder + "/link.csv";
    {
        std::ofstream old(file);
        old << "old";
    }
    // Reading and writing for the owner alone is narrower than what a new file usually gets, so a
    // replacement that forgot to copy the permissions would be noticed.
    std::filesystem::permissions(file, std::filesystem::perms::owner_read |
                                           std::filesystem::perms::owner_write);
    // The target is relative and counts from the link's own folder, not from the current
    // directory, so the writer has to resolve it that way.
    std::filesystem::create_symlink("answers.csv", link);
    EXPECT_EQ(WriteFileWhole(link, "new"), "");
    // Renaming a temporary file over the link itself would turn it into a plain file and leave
    // answers.csv with its old text.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    std::ifstream written(file);
    std::string text;
    written >> text;
    EXPECT_EQ(text, "new");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    const std::string pipe = folder + "/pipe";
    // This check comes before the thread starts, because leaving the test with a thread still
    // unjoined would end the whole program.
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    std::string received;
    // Opening a pipe for writing waits until someone opens it for reading, so the reader needs its
    // own thread. It reads until the writer closes its end.
    std::thread reader([&] {
        std::ifstream in(pipe, std::ios::binary);
        std::ostringstream all;
        all << in.rdbuf();
        received = all.str();
    });
    EXPECT_EQ(WriteFileWhole(pipe, "through the pipe"), "");
    // Joining comes before the comparison: only then is the received text complete and free to be
    // read from this thread.
    reader.join();
    EXPECT_EQ(received, "through the pipe");
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    std::filesystem::remove_all(folder);
}
