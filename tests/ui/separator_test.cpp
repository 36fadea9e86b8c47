// The parameter fields are read with the decimal separator of the user's
// regional settings. ctest runs this program with LC_ALL=ru_RU.UTF-8 (decimal
// comma), with LC_ALL=C (decimal point), and with LC_NUMERIC=ru_RU.UTF-8 alone.

#include <cmath>

#include <QLineEdit>
#include <QtTest>

#include "ParameterFields.h"
#include "WindowFixture.h"

class SeparatorTest : public QObject {
    Q_OBJECT

    // The separator the settings under test give, "," or ".".
    QString separator_;

    // A text written with the separator of these settings.
    QString local(const char *text) const { return QString(text).replace(u'#', separator_); }

    // The default texts, written with the separator of these settings.
    void localiseDefaults(TForm1 &form) const
    {
        for (QLineEdit *edit : form.findChildren<QLineEdit *>())
            edit->setText(edit->text().replace(u',', separator_));
    }

private slots:
    void initTestCase()
    {
        // LC_ALL, or where it is not set the numeric setting alone.
        const QByteArray settings =
            qEnvironmentVariableIsSet("LC_ALL") ? qgetenv("LC_ALL") : qgetenv("LC_NUMERIC");
        if (settings == "ru_RU.UTF-8")
            separator_ = QStringLiteral(",");
        else if (settings == "C")
            separator_ = QStringLiteral(".");
        else
            QSKIP("run with LC_ALL (or LC_NUMERIC) ru_RU.UTF-8 or C");
        QCOMPARE(QLocale::system().decimalPoint(), separator_);
    }

    // The fields start with the exercise's texts, decimal comma and all,
    // whatever the settings.
    void defaultTexts()
    {
        const char *expected[] = {"2,7", "5",  "0,07", "0,07", "0,8", "210",
                                  "180", "40", "4",    "1,7",  "1,4"};
        RecordingDialogs dialogs;
        CalcState calc{};
        TForm1 form(dialogs, calc);
        for (std::size_t i = 0; i < kParameterCount; ++i) {
            const QString name = QStringLiteral("Edit_") + kParameterTable[i].letter;
            const auto *edit = form.findChild<QLineEdit *>(name);
            QVERIFY2(edit, qPrintable(name));
            QCOMPARE(edit->text(), QString::fromUtf8(expected[i]));
        }
    }

    // '#' stands for the separator of the settings, '~' for the other one.
    void reading_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<float>("value"); // NaN: refused
        const float refused = std::nanf("");
        QTest::newRow("2#7") << "2#7" << 2.7f;
        QTest::newRow("spaces around") << "  2#7 " << 2.7f;
        QTest::newRow("the other separator") << "2~7" << refused;
        QTest::newRow("separator alone") << "#" << 0.0f;
        QTest::newRow("empty") << "" << refused;
        QTest::newRow("sign and exponent") << "-1#5E2" << -150.0f;
        QTest::newRow("too small for 32 bits") << "1E-50" << 0.0f;
        QTest::newRow("a tab is no space") << "\t2" << refused;
    }

    void reading()
    {
        QFETCH(QString, text);
        QFETCH(float, value);
        const QString other = separator_ == "," ? QStringLiteral(".") : QStringLiteral(",");
        text = local(text.toLatin1().constData()).replace(u'~', other);

        RecordingDialogs dialogs;
        CalcState calc{};
        calc.L1 = -1;
        TForm1 form(dialogs, calc);
        localiseDefaults(form);
        Named<QLineEdit>(form, "Edit_L")->setText(text);
        Named<QLineEdit>(form, "Edit_L1")->setText(local("3#5"));
        if (std::isnan(value)) {
            QVERIFY_THROWS_EXCEPTION(EConvertError, form.ReadParameters());
            QCOMPARE(calc.L1, -1.0f);
        } else {
            form.ReadParameters();
            QCOMPARE(calc.L, value);
            QCOMPARE(calc.L1, 3.5f);
        }
    }

    void tooLargeOverflows()
    {
        RecordingDialogs dialogs;
        CalcState calc{};
        calc.D = 5;
        TForm1 form(dialogs, calc);
        localiseDefaults(form);
        Named<QLineEdit>(form, "Edit_D")->setText("1E39");
        QVERIFY_THROWS_EXCEPTION(EOverflow, form.ReadParameters());
        QCOMPARE(calc.D, 5.0f);
    }
};

QTEST_MAIN(SeparatorTest)
#include "separator_test.moc"
