#pragma once

// The exercise's texts in another language, without Qt, for the faces that
// draw without Qt's translator (the teachers' command). The build makes a
// table of each translation file (Translations.h): each text of the exercise,
// as written in Russian, with its text in the language; a message of the
// model is translated as its format, filled with its arguments, which are
// translated in turn (the numbers stay as the model wrote them). The window
// looks the same texts up in Qt's translation of the same files.

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "Message.h"

// A language of the build's translation tables: "en"; "ru", the language
// the texts are written in, or one without a table keeps every text as it is.
class TextLanguage {
public:
    explicit TextLanguage(std::string_view name = "ru");
    // The names of the languages there are, "ru" first.
    static std::vector<std::string> names();
    // Whether `name` is one of them.
    static bool known(std::string_view name);

    bool translates() const { return !texts_.empty(); }
    // A text of the exercise, or of a face's own in the translation files.
    std::string operator()(const std::string &text) const;
    // A message of the model.
    std::string operator()(const Message &message) const;
    // A format of a face's own in the language, filled as Filled fills it
    // (PlainText.h): ("вариант «%1» встречается дважды", {"7"}).
    std::string operator()(const std::string &format,
                           std::initializer_list<std::string_view> arguments) const;

private:
    std::unordered_map<std::string_view, const char *> texts_;
};

// Whether `text` is the text `source` in some language there is, "ru" too:
// a heading or a word of a table that any language's command wrote.
bool InSomeLanguage(std::string_view text, const std::string &source);

// Marks a text of a face's own for the translation files, where lupdate
// finds it; it stands for the text itself.
#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif
