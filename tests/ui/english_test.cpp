// The window in English, in the translation the program ships: every text it
// shows, on every page, in its boxes, menus and dialogs and in the help, is
// free of Cyrillic; the figures are those of the Russian texts, with their
// decimal comma; Qt's own dialogs speak English too.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QtTest>

#include "HelpWindow.h"
#include "NumberSettings.h"
#include "ReportDocument.h"
#include "ResultsStore.h"
#include "StudyPage.h"
#include "Translation.h"
#include "TranslationWalk.h"

namespace {

bool cyrillic(const QString &text)
{
    static const QRegularExpression letter(QStringLiteral(R"(\p{Cyrillic})"));
    return text.contains(letter);
}

// The numbers of a text, in order, as written ("2,7", "3.135382", "24").
QStringList numbersOf(const QString &text)
{
    static const QRegularExpression number(QStringLiteral(R"(\d+([.,]\d+)?)"));
    QStringList found;
    for (const QRegularExpressionMatch &m : number.globalMatch(text))
        found << m.captured();
    return found;
}

} // namespace

class EnglishTest : public QObject, TranslationWalk {
    Q_OBJECT

private slots:
    void initTestCase() { openWindow(); }

    // Each study's summary, and the composition, carry the model's figures,
    // all of them and in their order, in English words.
    void everyPageAndStudy()
    {
        checkPages(cyrillic);
        for (const StudyPage *page : form_->studyPages()) {
            const StudyResult &result = form_->results().result(page->kind());
            const QString summary = page->summary()->toPlainText();
            QCOMPARE(numbersOf(summary).join(u' '),
                     numbersOf(QString::fromStdString(Text(result.Summary))).join(u' '));
            // The chart's description counts its points with the English noun.
            QVERIFY2(page->chartView()->accessibleDescription().contains(
                         QStringLiteral(", %1 points.").arg(result.Points.size())),
                     qPrintable(page->chartView()->accessibleDescription()));
            if (page->composition())
                QCOMPARE(page->composition()->toPlainText(),
                         QStringLiteral("The earthing system consists of 24 vertical electrodes "
                                        "and 23 horizontal electrodes"));
        }
    }

    // The report the window saves, with a field changed since the studies:
    // every text in English, the read-outs with the model's figures.
    void report()
    {
        auto *field = form_->findChild<QLineEdit *>(QStringLiteral("Edit_R"));
        field->setText(QStringLiteral("5"));
        const ReportDocument d = form_->reportContent();
        field->setText(QStringLiteral("4"));
        ShownTexts texts;
        const auto add = [&texts](const char *where, const std::string &text) {
            texts << qMakePair(QLatin1String(where), QString::fromStdString(text));
        };
        for (const std::string &text :
             {d.title, d.subtitle, d.date, d.parametersHeading, d.compositionHeading, d.composition,
              d.compositionNote, d.studiesHeading})
            add("report", text);
        for (const ReportParameter &p : d.parameters) {
            add("parameter", p.description);
            add("unit", p.unit);
        }
        for (const ReportStudy &s : d.studies)
            for (const std::string &text : {s.heading, s.note, s.summary, s.optimum, s.chart.title,
                                            s.chart.x.title, s.chart.y.title})
                add("study", text);
        verifyAllTranslated(texts, cyrillic);
        QCOMPARE(d.studies.size(), 3u);
        QCOMPARE(d.studies[0].note,
                 std::string("Computed with other values in the fields: R = 4."));
        QVERIFY2(d.studies[0].optimum.starts_with("Optimum: L = 3,135382 m; V = "),
                 d.studies[0].optimum.c_str());
    }

    void messages() { checkMessages(cyrillic); }

    void exportsAndDialogs()
    {
        checkExportsAndDialogs(cyrillic);
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Cancel"));
    }

    // The help in English, its table of parameters included, with the
    // exercise's numbers as the fields show them.
    void help()
    {
        QCOMPARE(HelpPagePath(), QStringLiteral(":/texts/help.en.html"));
        form_->help()->showHelp();
        auto *browser = form_->help()->findChild<QTextBrowser *>(QStringLiteral("HelpText"));
        QVERIFY(browser);
        const QString text = browser->toPlainText();
        QVERIFY(text.contains(QStringLiteral("Length of the vertical electrodes")));
        QVERIFY(text.contains(QStringLiteral("from 2,7 to 15")));
        ShownTexts shown = TextsOf(form_->help());
        shown << qMakePair(QStringLiteral("help text"), text);
        verifyAllTranslated(shown, cyrillic);
        form_->help()->hide();
    }
};

int main(int argc, char *argv[])
{
    // As the program starts: the exercise's numeric settings, whatever the
    // language.
    takeExerciseNumberSettings();
    QApplication application(argc, argv);
    if (InstallTranslations(application) != QStringLiteral("en")) {
        qCritical("The English translation did not load");
        return 1;
    }
    std::setlocale(LC_NUMERIC, "C");
    EnglishTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "english_test.moc"
