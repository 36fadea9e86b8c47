// The command's answers against the window itself: a fresh window per
// variant, its texts typed into the panel, V(L), V(L1) and V(F) computed in
// page order; every summary, composition, optimum, warning and error must be
// the one the answer gives. And the key document: one report per variant,
// each starting on a new page.

#include <QBuffer>
#include <QChartView>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>

#include "Answers.h"
#include "Generator.h"
#include "KeyDocument.h"
#include "PageTable.h"
#include "ParameterFields.h"
#include "PointsText.h"
#include "ReportDrawing.h"
#include "Seasonal.h"
#include "VariantTable.h"
#include "WindowFixture.h"

namespace {

// The file is read whole and in binary, so ReadVariantTable gets its bytes with no line-end
// translation. Each call parses it afresh.
VariantTable WorkedExamples()
{
    std::ifstream file(std::string(VARIANTS_FIXTURES) + "/worked-examples.csv", std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return ReadVariantTable(content.str(), "worked-examples.csv");
}

// Types the variant's texts into the window's fields, as a student would.
void typeTexts(TForm1 &window, const VariantRow &row)
{
    for (std::size_t p = 0; p < kParameterCount; ++p)
        Named<QLineEdit>(window, kParameterFields[p].edit)
            ->setText(QString::fromStdString(row.texts[p]));
}

// The number of pages of a PDF document as Qt writes it.
int PageCount(const QByteArray &pdf)
{
    // The character after the word decides: "/Type /Pages", a node of the page tree, matches none
    // of the four patterns. The count works on the raw bytes, so it needs page objects that are
    // not packed into compressed streams.
    return pdf.count("/Type /Page\n") + pdf.count("/Type /Page ") + pdf.count("/Type /Page/") +
           pdf.count("/Type /Page>");
}

} // namespace

class WindowAgreementTest : public QObject {
    Q_OBJECT

private slots:
    // Only the index goes through the data column, with the variant's id as the row name, so a
    // failure is reported under that id.
    void answersAreTheWindows_data()
    {
        QTest::addColumn<int>("index");
        const VariantTable table = WorkedExamples();
        QVERIFY(!table.refused);
        for (std::size_t i = 0; i < table.rows.size(); ++i)
            QTest::newRow(table.rows[i].id.c_str()) << int(i);
    }

    void answersAreTheWindows()
    {
        QFETCH(int, index);
        const VariantRow row = WorkedExamples().rows[index];
        const Answer answer = ComputeAnswer(row);

        RecordingDialogs dialogs;
        CalcState calc{};
        TForm1 window(dialogs, calc);
        window.completeWindow();
        typeTexts(window, row);

        for (std::size_t k = 0; k < kPageOrder.size(); ++k) {
            const StudyPageRow &page = StudyPageOf(kPageOrder[k]);
            const StudyAnswer &study = answer.studies[k];
            dialogs.shown.clear();
            QTest::mouseClick(Named<QPushButton>(window, page.compute), Qt::LeftButton);

            int messages = 0;
            QString error;
            for (const ShownBox &box : dialogs.shown) {
                if (box.kind == ShownBox::Message)
                    ++messages;
                else
                    error = box.text;
            }
            QCOMPARE(messages, study.warnings);
            QCOMPARE(error, QString::fromStdString(study.error));
            const StudyChart *chart = window.studyPage(page.kind)->chart();
            QCOMPARE(chart->computed(), study.finished);
            if (!study.finished)
                continue;
            QCOMPARE(Named<QTextEdit>(window, page.summary)->toPlainText(),
                     QString::fromStdString(study.summary));
            QCOMPARE(chart->optimumIndex() >= 0, study.hasOptimum);
            if (study.hasOptimum) {
                const VolumePoint &p = chart->result().Points[chart->optimumIndex()];
                QCOMPARE(p.X, study.optimum);
                QCOMPARE(p.V, study.V);
                QCOMPARE(p.N, study.N);
            }
        }
        // The memo keeps its designed text until a sizing finds N.
        if (answer.sized)
            QCOMPARE(Named<QTextEdit>(window, "Memo15")->toPlainText(),
                     QString::fromStdString(answer.composition));
    }

    // The variants draw K1 and K2 from the very table the coefficient page shows.
    void seasonalTableIsTheWindows()
    {
        RecordingDialogs dialogs;
        CalcState calc{};
        TForm1 window(dialogs, calc);
        window.completeWindow();
        QTextEdit *const headings[] = {
            Named<QTextEdit>(window, "Memo5"), Named<QTextEdit>(window, "Memo6"),
            Named<QTextEdit>(window, "Memo7"), Named<QTextEdit>(window, "Memo8")};
        QTextEdit *const columns[] = {
            Named<QTextEdit>(window, "Memo10"), Named<QTextEdit>(window, "Memo11"),
            Named<QTextEdit>(window, "Memo12"), Named<QTextEdit>(window, "Memo13")};
        for (std::size_t c = 0; c < kSeasonalColumns; ++c) {
            const double length = kSeasonalLengths[c];
            QCOMPARE(headings[c]->toPlainText().simplified(),
                     QStringLiteral("Для L=%1 м").arg(length));
            QStringList values;
            for (int zone = 1; zone <= kClimaticZones; ++zone)
                values << QString::fromUtf8(SeasonalCoefficient(zone, length));
            QCOMPARE(columns[c]->toPlainText().split(u'\n', Qt::SkipEmptyParts), values);
        }
    }

    // The key, drawn from the answers without a window, says what the
    // window's report says after the same texts and the three Computes.
    void keyIsTheWindowsReport_data()
    {
        QTest::addColumn<int>("index");
        QTest::newRow("по умолчанию") << 0;
        QTest::newRow("тонкий") << 2;
        QTest::newRow("L1 < L") << 6;
    }

    void keyIsTheWindowsReport()
    {
        QFETCH(int, index);
        const VariantRow row = WorkedExamples().rows[index];
        QTemporaryDir folder;
        const auto text = [&](const QByteArray &pdf) {
            const QString path = folder.filePath(QStringLiteral("report.pdf"));
            QFile file(path);
            file.open(QIODevice::WriteOnly);
            file.write(pdf);
            file.close();
            QProcess poppler;
            // In the order drawn, which the marks at the page feet do not change.
            poppler.start(QStringLiteral("pdftotext"),
                          {QStringLiteral("-raw"), path, QStringLiteral("-")});
            poppler.waitForFinished();
            return QString::fromUtf8(poppler.readAllStandardOutput());
        };

        std::string key;
        QCOMPARE(WriteKeyDocument({ComputeAnswer(row)}, {true, ""}, key), std::string());
        const QString keyText = text(QByteArray::fromStdString(key));
        if (keyText.isEmpty())
            QSKIP("poppler-utils are not installed");

        RecordingDialogs dialogs;
        CalcState calc{};
        TForm1 window(dialogs, calc);
        window.completeWindow();
        typeTexts(window, row);
        for (StudyPage *page : window.studyPages())
            QTest::mouseClick(page->computeButton(), Qt::LeftButton);
        QByteArray report;
        QBuffer buffer(&report);
        buffer.open(QIODevice::WriteOnly);
        QVERIFY(WriteReportPdf({window.reportContent()}, buffer));

        const QString variant = QStringLiteral("Вариант %1. ").arg(QString::fromStdString(row.id));
        // The same words in the same order, the marks at the key's page
        // feet apart; the key's longer title wraps its lines elsewhere.
        const QRegularExpression mark(QStringLiteral("Вариант %1 · страница \\d+ из \\d+")
                                          .arg(QString::fromStdString(row.id)));
        QVERIFY(keyText.contains(mark));
        QString words = QString(keyText).remove(mark).trimmed();
        QVERIFY(words.startsWith(variant));
        words = words.mid(variant.size());
        QCOMPARE(words.simplified(), text(report).simplified());
    }

    void keyDocumentHasAPagePerVariant()
    {
        const VariantTable table = WorkedExamples();
        std::vector<Answer> answers;
        for (int i : {0, 1})
            answers.push_back(ComputeAnswer(table.rows[i]));
        const auto pages = [&](const std::vector<Answer> &which) {
            std::string pdf;
            const std::string error = WriteKeyDocument(which, {true, ""}, pdf);
            if (!error.empty())
                qWarning("%s", error.c_str());
            const QByteArray bytes = QByteArray::fromStdString(pdf);
            return bytes.startsWith("%PDF") ? PageCount(bytes) : -1;
        };
        const int first = pages({answers[0]});
        const int second = pages({answers[1]});
        QVERIFY(first > 0 && second > 0);
        QCOMPARE(pages(answers), first + second);
    }
};

int main(int argc, char *argv[])
{
    // Regional settings as the default texts expect them.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    WindowAgreementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "window_agreement_test.moc"
