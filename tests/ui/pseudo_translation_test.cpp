// Every text the program shows goes through the translation. The program runs
// in a translation made from what lupdate finds in the sources, in which each
// text reads "[[text]]"; whatever the window, its menus, its messages and its
// dialogs show outside such marks must hold no Cyrillic letter: those were
// never translated. The texts the model hands over are translated as their
// formats, filled with the model's numbers.

#include <QRegularExpression>
#include <QtTest>

#include "PointsText.h"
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

    // A text of the model is its format translated, with the model's
    // arguments filled in as the model wrote them: the marked translation
    // braces every conversion, so each number shows the format it went into.
    void modelTextsFillTheTranslatedFormat()
    {
        const auto memo = [this](const char *name) {
            return form_->findChild<QTextEdit *>(QLatin1String(name))->toPlainText();
        };
        // As the studies of the panel's defaults left them.
        QCOMPARE(memo("Memo15"), QStringLiteral("[[Система заземления состоит из {24} вертикальных "
                                                "электродов и {23} горизонтальных электродов]]"));
        QCOMPARE(memo("Memo14"),
                 QStringLiteral("[[При вариации L от {2.7} м до {4.1} м min minimorum V(L) "
                                "достигается при Lopt={3.135382} м. \nСледует изучить V(L) при "
                                "изменении L от 3 м до 15 м.]]"));
        QCOMPARE(memo("Memo16"),
                 QStringLiteral("[[При вариации L1 от {2.78} м до {4.17} м min minimorum V(L1) "
                                "достигается при L1opt={3.716083} м. ]]"));

        // A message in a message is translated in its turn; a verbatim text
        // (a letter, a number, a report no text of the exercise makes) stays.
        QCOMPARE(
            ModelText(PointReadout(StudyKind::StudyL, {3.13538194f, 53.2673721f, 30}, true, ",")),
            QStringLiteral("[[Оптимум: {[[{L} = {3,135382} м; V = {53,267372} дм³; N = {30}]]}]]"));
        QCOMPARE(ModelText(Message::Verbatim("log: SING error")),
                 QStringLiteral("log: SING error"));
        QCOMPARE(ModelText(Message()), QString());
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
