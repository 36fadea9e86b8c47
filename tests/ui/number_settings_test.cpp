// The program reads and shows numbers the Russian way (a decimal comma)
// unless the user's LC_ALL, or a Russian LC_NUMERIC or LANG, says otherwise;
// and it does so without the system having a Russian locale generated.
// ctest runs this program once with none of those set but LANG=C.UTF-8, and
// once with LC_ALL=C.

#include <clocale>

#include <QApplication>
#include <QLocale>
#include <QtTest>

#include "NumberSettings.h"

namespace {

// The environment as the program found it, before taking the settings.
struct Settings {
    QByteArray lcAll, lcNumeric, lang;
};
Settings given;

// A variable's value as getenv gives it: null when not set.
const char *value(const QByteArray &v)
{
    return v.isNull() ? nullptr : v.constData();
}

} // namespace

class NumberSettingsTest : public QObject {
    Q_OBJECT

private slots:
    void decision_data()
    {
        QTest::addColumn<QByteArray>("lcAll");
        QTest::addColumn<QByteArray>("lcNumeric");
        QTest::addColumn<QByteArray>("lang");
        QTest::addColumn<bool>("russian");
        QTest::newRow("nothing set") << QByteArray() << QByteArray() << QByteArray() << true;
        QTest::newRow("English LANG")
            << QByteArray() << QByteArray() << QByteArray("en_US.UTF-8") << true;
        QTest::newRow("Russian LANG")
            << QByteArray() << QByteArray() << QByteArray("ru_RU.UTF-8") << false;
        QTest::newRow("English LC_NUMERIC over Russian LANG")
            << QByteArray() << QByteArray("en_US.UTF-8") << QByteArray("ru_RU.UTF-8") << true;
        QTest::newRow("Russian LC_NUMERIC over English LANG")
            << QByteArray() << QByteArray("ru_UA.UTF-8") << QByteArray("en_US.UTF-8") << false;
        QTest::newRow("LC_ALL=C") << QByteArray("C") << QByteArray() << QByteArray() << false;
        QTest::newRow("English LC_ALL")
            << QByteArray("en_US.UTF-8") << QByteArray() << QByteArray("ru_RU.UTF-8") << false;
        QTest::newRow("empty LC_ALL counts as not set")
            << QByteArray("") << QByteArray() << QByteArray("en_GB.UTF-8") << true;
        QTest::newRow("a Russian-looking name that is not one")
            << QByteArray() << QByteArray() << QByteArray("rus") << true;
    }

    void decision()
    {
        QFETCH(QByteArray, lcAll);
        QFETCH(QByteArray, lcNumeric);
        QFETCH(QByteArray, lang);
        QFETCH(bool, russian);
        QCOMPARE(takesRussianNumbers(value(lcAll), value(lcNumeric), value(lang)), russian);
    }

    // What the application object took, in this process's environment.
    void separatorOfTheApplication()
    {
        if (takesRussianNumbers(value(given.lcAll), value(given.lcNumeric), value(given.lang))) {
            QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
            QCOMPARE(QLocale().decimalPoint(), QStringLiteral(","));
        } else {
            const QByteArray own = !given.lcAll.isEmpty()       ? given.lcAll
                                   : !given.lcNumeric.isEmpty() ? given.lcNumeric
                                                                : given.lang;
            QCOMPARE(QLocale::system().decimalPoint(),
                     QLocale(QString::fromLatin1(own)).decimalPoint());
        }
    }

    // The C library keeps the user's own settings, although Qt's setlocale
    // from an environment naming a locale the system lacks fails as a whole.
    void cLibraryKeepsTheUsersSettings()
    {
        if (given.lang != "C.UTF-8" || !given.lcAll.isEmpty())
            QSKIP("run with LANG=C.UTF-8 and no LC_ALL");
        QCOMPARE(std::setlocale(LC_CTYPE, nullptr), "C.UTF-8");
    }
};

int main(int argc, char *argv[])
{
    given = {qgetenv("LC_ALL"), qgetenv("LC_NUMERIC"), qgetenv("LANG")};
    takeExerciseNumberSettings();
    QApplication application(argc, argv);
    NumberSettingsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "number_settings_test.moc"
