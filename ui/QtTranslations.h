#pragma once

// Qt's own dialogs (the file dialog, the size dialog's buttons, the replace
// question) in the language of the program's own texts: Russian, unless the
// program has a translation for the user's language (Translation.h).

#include <QString>

class QCoreApplication;

// Loads Qt's translations into `language` ("ru": Debian's
// qt6-translations-l10n) from Qt's translations folder into `application`.
// False when they are not installed: Qt's dialogs then stay in English.
bool InstallQtTranslations(QCoreApplication &application,
                           const QString &language = QStringLiteral("ru"));
