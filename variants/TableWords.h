#pragma once

// The headings and words of the tables the command writes (the class, the
// key, the form, the grades): written in the language asked for (--lang),
// read back in any language there is (InSomeLanguage).

#include "TextTranslation.h"

inline constexpr const char *kIdHeading = QT_TRANSLATE_NOOP("variants", "Вариант");
inline constexpr const char *kLineHeading = QT_TRANSLATE_NOOP("variants", "Строка");
inline constexpr const char *kReadHeading = QT_TRANSLATE_NOOP("variants", "Прочитан");
// The column of links to the browser page; no parameter.
inline constexpr const char *kLinkHeading = QT_TRANSLATE_NOOP("variants", "Ссылка");
inline constexpr const char *kYes = QT_TRANSLATE_NOOP("variants", "да");
inline constexpr const char *kNo = QT_TRANSLATE_NOOP("variants", "нет");
