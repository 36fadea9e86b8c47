/*
 * Looks Russian texts up in the build's tables and falls back to the text itself. The constructor
 * loads one language's rows into a map, which the call operators then share; a message is
 * translated by recursion through its arguments.
 */
#include "TextTranslation.h"

#include <algorithm>

#include "PlainText.h"
#include "Translations.h"

TextLanguage::TextLanguage(std::string_view name)
{
    // The list ends at a null name. The map holds views and pointers into the tables, not copies,
    // and emplace keeps the first of two rows with the same source.
    for (const translations::Language *l = translations::languages; l->name; ++l)
        if (name == l->name)
            for (std::size_t i = 0; i < l->count; ++i)
                texts_.emplace(l->texts[i].source, l->texts[i].text);
}

bool TextLanguage::known(std::string_view name)
{
    const std::vector<std::string> all = names();
    return std::find(all.begin(), all.end(), name) != all.end();
}

std::vector<std::string> TextLanguage::names()
{
    std::vector<std::string> found{"ru"};
    for (const translations::Language *l = translations::languages; l->name; ++l)
        found.emplace_back(l->name);
    return found;
}

std::string TextLanguage::operator()(const std::string &text) const
{
    const auto at = texts_.find(text);
    return at == texts_.end() ? text : std::string(at->second);
}

std::string TextLanguage::operator()(const Message &message) const
{
    // A verbatim message is not looked up, so its text stays as it is even if a table has the same
    // words.
    if (!translates() || message.IsVerbatim())
        return Text(message);
    std::vector<std::string> arguments;
    arguments.reserve(message.Arguments().size());
    for (const Message &argument : message.Arguments())
        arguments.push_back((*this)(argument));
    // The format is looked up with its marks still in it, since that is the form the tables hold;
    // filling comes last.
    return FillFormat((*this)(std::string(message.Format())), arguments);
}

std::string TextLanguage::operator()(const std::string &format,
                                     std::initializer_list<std::string_view> arguments) const
{
    return Filled((*this)(format), arguments);
}

bool InSomeLanguage(std::string_view text, const std::string &source)
{
    // Built once, on the first call, and kept, so later calls only do lookups.
    static const std::vector<TextLanguage> languages = [] {
        std::vector<TextLanguage> all;
        for (const std::string &name : TextLanguage::names())
            all.emplace_back(name);
        return all;
    }();
    for (const TextLanguage &language : languages)
        if (text == language(source))
            return true;
    return false;
}
