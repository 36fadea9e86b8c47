#include "QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool InstallQtTranslations(QCoreApplication &application, const QString &language)
{
    // qt_ru is the catalogue that takes in the modules' own (qtbase_ru and
    // the others installed beside it); so for the other languages.
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qt_") + language,
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
