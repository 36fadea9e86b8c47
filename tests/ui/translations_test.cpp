// Qt's own dialogs speak the program's language: the buttons Qt names
// itself, the file dialog and its replace question.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QtTest>

#include "QtTranslations.h"

// Checks that text Qt supplies itself comes out in Russian. The translators belong to the
// application, so main must create it and call InstallQtTranslations before qExec starts any test.
// One test looks strings up directly by context and source text; the other reads the caption of a
// real dialog button.
class TranslationsTest : public QObject {
    Q_OBJECT

private slots:
    void qtDialogsSpeakRussian_data()
    {
        QTest::addColumn<QString>("context");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("russian");
        QTest::newRow("file dialog: folder") << "QFileDialog"
                                             << "Look in:"
                                             << "Перейти к:";
        QTest::newRow("file dialog: save") << "QFileDialog"
                                           << "&Save"
                                           << "&Сохранить";
        QTest::newRow("file dialog: replace") << "QFileDialog"
                                              << "%1 already exists.\nDo you want to replace it?"
                                              << "%1 уже существует.\nЗаменить его?";
    }
    void qtDialogsSpeakRussian()
    {
        QFETCH(QString, context);
        QFETCH(QString, english);
        QFETCH(QString, russian);
        // Context and source text together select the entry, and translate returns the source text
        // when nothing matches, so a missing entry fails by showing the English. The accelerator
        // mark, the line break and %1 are part of the match.
        QCOMPARE(QCoreApplication::translate(context.toLatin1().constData(),
                                             english.toUtf8().constData()),
                 russian);
    }

    // The size dialog's buttons come from the platform theme, through the
    // same translations.
    void buttonBoxSpeaksRussian()
    {
        QDialogButtonBox buttons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
        QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    }
};

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    // Stopping with exit code 1 gives one clear cause instead of a mismatch in every row.
    if (!InstallQtTranslations(application)) {
        qCritical("Qt's Russian translations are not installed (qt6-translations-l10n)");
        return 1;
    }
    TranslationsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "translations_test.moc"
