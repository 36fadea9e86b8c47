// Every text the program shows goes through the translation. The program runs
// in a translation made from what lupdate finds in the sources, in which each
// text reads "[[text]]"; whatever the window, its menus, its messages and its
// dialogs show outside such marks must hold no Cyrillic letter: those were
// never translated. The texts the model composes are translated with their
// numbers in them.

#include <QRegularExpression>
#include <QtTest>

#include "Translation.h"
#include "TranslationWalk.h"

namespace {

// The text with every "[[…]]" taken out, innermost first: a translated text
// may hold another ("[[Справка — [[caption]]]]").
QString unmarked(QString text)
{
    static const QRegularExpression marked(QStringLiteral(R"(\[\[[^\[\]]*\]\])"));
    while (text.contains(marked))
        text.remove(marked);
    return text;
}

bool untranslated(const QString &text)
{
    static const QRegularExpression cyrillic(QStringLiteral(R"(\p{Cyrillic})"));
    return unmarked(text).contains(cyrillic);
}

} // namespace

class PseudoTranslationTest : public QObject, TranslationWalk {
    Q_OBJECT

private slots:
    void initTestCase() { openWindow(); }

    void everyPageAndStudy()
    {
        checkPages(untranslated);
        QVERIFY(form_->findChild<QTextEdit *>(QStringLiteral("Memo15"))
                    ->toPlainText()
                    .contains(QRegularExpression(QStringLiteral(R"(^\[\[.*\d.*\d.*\]\]$)"))));
    }

    void messages() { checkMessages(untranslated); }
    void exportsAndDialogs() { checkExportsAndDialogs(untranslated); }

    // The texts the model composes keep its numbers as it wrote them.
    void modelTextsKeepTheirNumbers()
    {
        QCOMPARE(ModelText("Система заземления состоит из 24 вертикальных электродов и 23 "
                           "горизонтальных электродов"),
                 QStringLiteral("[[Система заземления состоит из 24 вертикальных электродов и 23 "
                                "горизонтальных электродов]]"));
        QCOMPARE(ModelText("Оптимум: L = 3,135382 м; V = 53,267372 дм³; N = 30"),
                 QStringLiteral("[[Оптимум: [[L = 3,135382 м; V = 53,267372 дм³; N = 30]]]]"));
        // What no text of the exercise makes stays as it is.
        for (const char *text : {"'x' is not a valid floating point value", "Оптимум!", ""})
            QCOMPARE(ModelText(text), QString::fromUtf8(text));
    }

    // A language without a help page of its own gets the Russian one.
    void helpFallsBackToRussian()
    {
        QCOMPARE(HelpPagePath(), QStringLiteral(":/texts/help.ru.html"));
    }
};

int main(int argc, char *argv[])
{
    // Regional settings as the default texts expect them, and as the language
    // one the program has no translation of, whose translation is the marked
    // one here.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    qputenv("LANGUAGE", "eo");
    QApplication application(argc, argv);
    if (InstallTranslations(application) != QStringLiteral("eo")) {
        qCritical("The marked translation did not load as the user's language");
        return 1;
    }
    PseudoTranslationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "pseudo_translation_test.moc"
