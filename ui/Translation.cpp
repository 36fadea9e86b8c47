/*
 * Supplies the program's texts in the language held by languageInUse, the state that decides
 * whether messages and table headings are looked up at all. InstallTranslations changes it once a
 * translator has loaded, so it must run before any text that should appear translated is
 * requested. Messages are translated from the inside out, arguments before the format that takes
 * them.
 */
#include "Translation.h"

#include <string_view>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include "QtTranslations.h"

namespace {

constexpr char kContext[] = "texts"; // as in TranslatableTexts.h, which lupdate reads
constexpr char kSourceLanguage[] = "ru";

// A bare language code without a territory: it is compared with kSourceLanguage and becomes part
// of the help page's file name.
QString languageInUse = QString::fromLatin1(kSourceLanguage);

// A translation of the program's own is installed: in the source language
// every text is shown as written, and nothing needs looking up.
bool translating()
{
    return languageInUse != QLatin1String(kSourceLanguage);
}

// The message's text in the language in use, as UTF-8.
std::string TranslatedText(const Message &message)
{
    // Also ends the recursion for verbatim arguments, which are never looked up.
    if (!translating() || message.IsVerbatim())
        return Text(message);
    std::vector<std::string> arguments;
    arguments.reserve(message.Arguments().size());
    for (const Message &argument : message.Arguments())
        arguments.push_back(TranslatedText(argument));
    // The format of a message that is not verbatim is a whole text of Texts.h.
    const QByteArray format = ExerciseText(message.Format().data()).toUtf8();
    // The view only borrows the bytes of format, which must therefore stay alive through the call.
    return FillFormat(std::string_view(format.constData(), static_cast<std::size_t>(format.size())),
                      arguments);
}

} // namespace

QString ExerciseText(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

QString ModelText(const Message &message)
{
    return QString::fromStdString(TranslatedText(message));
}

std::string TranslatedPointsTable(StudyKind kind, const std::vector<VolumePoint> &points,
                                  const TableFormat &format)
{
    if (!translating())
        return PointsTable(kind, points, format);
    std::vector<std::string> header;
    for (const std::string &field : TableHeader(kind))
        header.push_back(ExerciseText(field.c_str()).toStdString());
    // The table is built with its untranslated heading, then cut after the first line end: with a
    // two-character line end found at position 20, the rows start at 22. This relies on the
    // heading being the first line.
    const std::string table = PointsTable(kind, points, format);
    return TableLine(header, format) +
           table.substr(table.find(format.lineEnd) + format.lineEnd.size());
}

QString InstallTranslations(QCoreApplication &application)
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        // The list is in the user's order of preference, so Russian ends the search: with Russian
        // before English, no English translation is tried.
        if (locale.language() == QLocale::Russian)
            break;
        auto *translator = new QTranslator(&application);
        if (translator->load(locale, QStringLiteral("earthing"), QStringLiteral("_"),
                             QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
            // Taken from the loaded translation, not from the locale asked for, and cut at the
            // underscore: "en_US" becomes "en".
            languageInUse = QLocale(translator->language()).name().section(u'_', 0, 0);
            InstallQtTranslations(application, languageInUse);
            return languageInUse;
        }
        delete translator;
    }
    InstallQtTranslations(application);
    return languageInUse;
}

QString LanguageInUse()
{
    return languageInUse;
}

QString HelpPagePath()
{
    // With "en" in use this is :/texts/help.en.html; if that resource does not exist, the "ru"
    // page is returned without a check.
    const QString path = QStringLiteral(":/texts/help.%1.html").arg(languageInUse);
    return QFile::exists(path)
               ? path
               : QStringLiteral(":/texts/help.%1.html").arg(QLatin1String(kSourceLanguage));
}
