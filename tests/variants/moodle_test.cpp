// The Moodle question bank read back as Moodle would read it: the file with
// an XML parser (Qt's), each question's Cloze fields with a parser written
// to the embedded answers' documented grammar, every answer against the key.

#include <gtest/gtest.h>

#include <QString>
#include <QXmlStreamReader>

#include <charconv>
#include <cmath>
#include <optional>

#include "Answers.h"
#include "Grading.h"
#include "MoodleBank.h"
#include "VariantTable.h"

namespace {

// One answer of a Cloze field: {weight:TYPE:=value:tolerance#feedback~...}.
struct ClozeAnswer {
    bool right = false; // "=", or a fraction of 100 %
    std::string value, tolerance, feedback;
};
struct ClozeField {
    int weight = 1;
    std::string type;
    std::vector<ClozeAnswer> answers;
};

// The fields of a question text, by the grammar: "{", an optional weight,
// ":", the type, ":", answers separated by "~", "}". In an answer "=" or
// "%n%" comes first, "#" starts the feedback, and "\" escapes any of
// } # ~ / " \ . Returns nothing when a field is malformed.
std::optional<std::vector<ClozeField>> ParseCloze(const std::string &text)
{
    static const std::string kTypes[] = {"NUMERICAL", "NM",          "SHORTANSWER", "SA",
                                         "MW",        "MULTICHOICE", "MC"};
    std::vector<ClozeField> fields;
    for (std::size_t i = 0; (i = text.find('{', i)) != std::string::npos;) {
        std::size_t j = i + 1;
        ClozeField field;
        const std::size_t digits = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])))
            ++j;
        if (j > digits)
            field.weight = std::stoi(text.substr(digits, j - digits));
        const std::size_t typeEnd =
            j < text.size() && text[j] == ':' ? text.find(':', j + 1) : std::string::npos;
        if (typeEnd == std::string::npos ||
            std::find(std::begin(kTypes), std::end(kTypes), text.substr(j + 1, typeEnd - j - 1)) ==
                std::end(kTypes)) {
            ++i; // a brace of the text, no field
            continue;
        }
        field.type = text.substr(j + 1, typeEnd - j - 1);
        ClozeAnswer answer;
        std::string *part = &answer.value;
        bool closed = false;
        for (j = typeEnd + 1; j < text.size() && !closed; ++j) {
            const char c = text[j];
            if (c == '\\' && j + 1 < text.size()) {
                *part += text[++j];
            } else if (c == '}' || c == '~') {
                field.answers.push_back(answer);
                answer = {};
                part = &answer.value;
                closed = c == '}';
            } else if (c == '=' && part == &answer.value && answer.value.empty()) {
                answer.right = true;
            } else if (c == '%' && part == &answer.value && answer.value.empty()) {
                const std::size_t end = text.find('%', j + 1);
                if (end == std::string::npos)
                    return std::nullopt;
                answer.right = text.substr(j + 1, end - j - 1) == "100";
                j = end;
            } else if (c == ':' && part == &answer.value && field.type.starts_with("N")) {
                part = &answer.tolerance;
            } else if (c == '#') {
                part = &answer.feedback;
            } else {
                *part += c;
            }
        }
        if (!closed)
            return std::nullopt;
        fields.push_back(field);
        i = j;
    }
    return fields;
}

struct Question {
    std::string type, name, text;
};

std::vector<Question> ReadBank(const std::string &xml, std::string &error)
{
    std::vector<Question> questions;
    QXmlStreamReader reader(QByteArray::fromStdString(xml));
    QStringList path;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            path << reader.name().toString();
            if (reader.name() == QLatin1String("question"))
                questions.push_back(
                    {reader.attributes().value(QLatin1String("type")).toString().toStdString(),
                     {},
                     {}});
        } else if (reader.isEndElement()) {
            path.removeLast();
        } else if (reader.isCharacters() && !questions.empty() && path.size() >= 2 &&
                   path.last() == QLatin1String("text")) {
            const QString parent = path[path.size() - 2];
            if (parent == QLatin1String("name"))
                questions.back().name += reader.text().toString().toStdString();
            else if (parent == QLatin1String("questiontext"))
                questions.back().text += reader.text().toString().toStdString();
        }
    }
    if (reader.hasError())
        error = reader.errorString().toStdString();
    return questions;
}

double Number(const std::string &text)
{
    double value = NAN;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    return ec == std::errc() && end == text.data() + text.size() ? value : NAN;
}

} // namespace

TEST(MoodleBank, EveryAnswerIsTheKeysAndTheTeachersTextsStayText)
{
    // The defaults twice, once under an identifier full of what XML, HTML
    // and Cloze reserve, and two worked examples.
    const std::string id = "Петров & <Ко> \"{1:NM:=5}\" ~#\\}";
    std::string table =
        "Вариант;L;L1;D;D1;F;Q;Q1;I;R;K1;K2\n"
        "1;2,7;5;0,07;0,07;0,8;210;180;40;4;1,7;1,4\n"
        "\"Петров & <Ко> \"\"{1:NM:=5}\"\" ~#\\}\";2.7;5;0,07;0,07;0,8;210;180;40;4;"
        "1,7;1,4\n"
        "3;12;20;0,07;0,07;0,8;210;180;40;4;1,7;1,4\n"
        "4;2,7;5;0;0,07;0,8;210;180;40;4;1,7;1,4\n"; // D 0: no figures
    const VariantTable read = ReadVariantTable(table, "class.csv");
    ASSERT_FALSE(read.refused) << read.refusal;
    const std::vector<Answer> answers = ComputeAnswers(read.rows);
    ASSERT_EQ(answers[1].row.id, id);

    std::string error;
    const std::vector<Question> questions = ReadBank(MoodleBank(answers), error);
    ASSERT_EQ(error, "");
    ASSERT_EQ(questions.size(), 4u); // the category, then a question per variant with figures
    EXPECT_EQ(questions[0].type, "category");
    for (std::size_t q = 1; q < questions.size(); ++q) {
        const Answer &a = answers[q - 1];
        const Question &question = questions[q];
        SCOPED_TRACE(a.row.id);
        EXPECT_EQ(question.type, "cloze");
        EXPECT_EQ(question.name, "Вариант " + a.row.id);
        for (std::size_t p = 0; p < kParameterCount; ++p)
            EXPECT_NE(question.text.find("<td>" + CommaText(a.row, p) + "</td>"),
                      std::string::npos);

        const std::optional<std::vector<ClozeField>> fields = ParseCloze(question.text);
        ASSERT_TRUE(fields);
        ASSERT_EQ(fields->size(), kGradedFigureCount); // none from the identifier
        std::vector<float> key = {a.N};
        for (const StudyAnswer &s : a.studies)
            key.insert(key.end(), {s.optimum, s.V});
        for (std::size_t f = 0; f < fields->size(); ++f) {
            SCOPED_TRACE(kGradedFigures[f]);
            const ClozeField &field = (*fields)[f];
            EXPECT_EQ(field.type, "NUMERICAL");
            ASSERT_EQ(field.answers.size(), 1u);
            const ClozeAnswer &answer = field.answers[0];
            EXPECT_TRUE(answer.right);
            // The key's value with a point, reading back as its 32-bit float.
            EXPECT_EQ(static_cast<float>(Number(answer.value)), key[f]) << answer.value;
            // Half a unit in the fourth significant digit.
            const double unit = std::pow(10.0, std::floor(std::log10(double(key[f]))) - 3);
            EXPECT_NEAR(Number(answer.tolerance), unit / 2, unit * 1e-9) << answer.tolerance;
        }
    }
    // The parameters as the exercise writes them, "2.7" with the comma.
    EXPECT_NE(questions[2].text.find("<td>2,7</td>"), std::string::npos);
    EXPECT_EQ(questions[2].text.find("2.7"), std::string::npos);
    // The identifier is shown as text: escaped for HTML, no field of its own.
    EXPECT_NE(questions[2].text.find("Петров &amp; &lt;Ко&gt; &quot;&#123;1:NM:=5&#125;&quot;"),
              std::string::npos)
        << questions[2].text;
}

TEST(MoodleBank, FourthDigitTolerance)
{
    const struct {
        float value;
        const char *tolerance;
    } cases[] = {{3.135382f, "0.0005"}, {53.267372f, "0.005"}, {24, "0.005"},
                 {0.8f, "0.00005"},     {12345, "5"},          {123456, "50"},
                 {0.0531f, "0.000005"}};
    for (const auto &c : cases)
        EXPECT_EQ(FourthDigitTolerance(c.value), c.tolerance) << c.value;
}
