#pragma once

// The program's texts in the user's language. The texts are written in
// Russian; a translation is a file translations/earthing_<language>.ts, which
// the build compiles into the program (see the README).

#include <string>

#include <QString>

#include "Message.h"
#include "PointsText.h"

class QCoreApplication;

// A text of the exercise (Texts.h) as the translation gives it, in the
// context "texts" in which the build lists them for translators; the text
// itself where the translation has none.
QString ExerciseText(const char *text);

// A message of the model in the user's language: its format translated as a
// text of the exercise, filled with its arguments (numbers as the model wrote
// them, messages translated in their turn). A verbatim text stays as it is.
QString ModelText(const Message &message);

// PointsTable's table of the points with its column headings translated.
std::string TranslatedPointsTable(StudyKind kind, const std::vector<VolumePoint> &points,
                                  const TableFormat &format);

// Loads the translation for the first of the user's languages that has one,
// with Qt's own for that language. Russian, or a language without a
// translation, leaves the program's texts as written and Qt's in Russian.
// Returns the language in use, as "ru".
QString InstallTranslations(QCoreApplication &application);

// The language whose texts the program shows, as "ru": Russian until
// InstallTranslations has installed another.
QString LanguageInUse();

// The help page in the language in use: texts/help.<language>.html, where the
// build has one, otherwise the Russian one.
QString HelpPagePath();
