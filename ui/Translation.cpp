#include "Translation.h"

#include <cctype>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include <QCoreApplication>
#include <QFile>
#include <QLocale>
#include <QTranslator>

#include "QtTranslations.h"
#include "TranslatableTexts.h"

namespace {

constexpr char kContext[] = "texts"; // as in TranslatableTexts.h
constexpr char kSourceLanguage[] = "ru";

QString languageInUse = QString::fromLatin1(kSourceLanguage);

// A translation of the program's own is installed: in the source language
// every text is shown as written, and nothing needs looking up.
bool translating()
{
    return languageInUse != QLatin1String(kSourceLanguage);
}

// A piece of a printf format: text as it stands, or a conversion ("%d",
// "%3.1f", "%s"); "%%" stands for "%".
struct Piece {
    std::string_view text;
    bool conversion;
};

std::vector<Piece> piecesOf(std::string_view format)
{
    std::vector<Piece> pieces;
    std::size_t start = 0; // of the text not yet in a piece
    const auto textUpTo = [&](std::size_t end) {
        if (end > start)
            pieces.push_back({format.substr(start, end - start), false});
    };
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%')
            continue;
        if (i + 1 < format.size() && format[i + 1] == '%') {
            textUpTo(i + 1); // the one "%" it stands for
            start = ++i + 1;
            continue;
        }
        std::size_t end = i + 1; // past the width and precision
        while (end < format.size() &&
               (format[end] == '.' || std::isdigit(static_cast<unsigned char>(format[end]))))
            ++end;
        if (end < format.size() &&
            std::string_view("dfs").find(format[end]) != std::string_view::npos) {
            textUpTo(i);
            pieces.push_back({format.substr(i, end + 1 - i), true});
            start = end + 1;
            i = end;
        }
    }
    textUpTo(format.size());
    return pieces;
}

bool hasConversion(const std::vector<Piece> &pieces)
{
    for (const Piece &p : pieces)
        if (p.conversion)
            return true;
    return false;
}

// The exercise's texts that are formats to fill in, each with its pieces:
// parsed once, as a study's texts are matched against them on every click.
const std::vector<std::pair<const char *, std::vector<Piece>>> &filledFormats()
{
    static const auto formats = [] {
        std::vector<std::pair<const char *, std::vector<Piece>>> found;
        for (const char *format : texts::translatable)
            if (std::vector<Piece> pieces = piecesOf(format); hasConversion(pieces))
                found.emplace_back(format, std::move(pieces));
        return found;
    }();
    return formats;
}

// The texts of the conversions when `text` is `format` filled in: each the
// shortest that lets the text after it follow.
std::optional<std::vector<std::string_view>> filledIn(const std::vector<Piece> &format,
                                                      std::string_view text)
{
    std::vector<std::string_view> values;
    std::size_t at = 0;
    for (std::size_t i = 0; i < format.size(); ++i) {
        const Piece &p = format[i];
        if (!p.conversion) {
            if (text.substr(at, p.text.size()) != p.text)
                return std::nullopt;
            at += p.text.size();
            continue;
        }
        std::size_t end = text.size();
        if (i + 1 < format.size()) {
            if (format[i + 1].conversion) // two conversions in a row cannot be told apart
                return std::nullopt;
            end = text.find(format[i + 1].text, at + 1);
            if (end == std::string_view::npos)
                return std::nullopt;
        }
        if (end <= at)
            return std::nullopt;
        values.push_back(text.substr(at, end - at));
        at = end;
    }
    if (at != text.size())
        return std::nullopt;
    return values;
}

// `format` with its conversions, in order, replaced by `values`.
QString filled(const QString &format, const std::vector<QString> &values)
{
    const QByteArray utf8 = format.toUtf8();
    QString text;
    std::size_t next = 0;
    for (const Piece &p : piecesOf(std::string_view(utf8.constData(), utf8.size()))) {
        if (!p.conversion)
            text += QString::fromUtf8(p.text.data(), static_cast<qsizetype>(p.text.size()));
        else if (next < values.size())
            text += values[next++];
    }
    return text;
}

} // namespace

QString ExerciseText(const char *text)
{
    return QCoreApplication::translate(kContext, text);
}

QString ModelText(const std::string &text)
{
    if (!translating())
        return QString::fromStdString(text);
    // A text with a NUL (an error quoting what was typed) is no text of the exercise.
    if (text.find('\0') != std::string::npos)
        return QString::fromStdString(text);
    const QString source = QString::fromStdString(text);
    if (const QString translated = ExerciseText(text.c_str()); translated != source)
        return translated;
    for (const auto &[format, pieces] : filledFormats()) {
        const auto found = filledIn(pieces, text);
        if (!found)
            continue;
        // Numbers stay as the model wrote them; a text ("%s") may be one of
        // the model's texts in turn.
        std::vector<QString> values;
        std::size_t i = 0;
        for (const Piece &p : pieces)
            if (p.conversion) {
                const std::string value((*found)[i++]);
                values.push_back(p.text == "%s" ? ModelText(value) : QString::fromStdString(value));
            }
        return filled(ExerciseText(format), values);
    }
    return source;
}

std::string TranslatedPointsTable(StudyKind kind, const std::vector<VolumePoint> &points,
                                  const TableFormat &format)
{
    if (!translating())
        return PointsTable(kind, points, format);
    std::vector<std::string> header;
    for (const std::string &field : TableHeader(kind))
        header.push_back(ExerciseText(field.c_str()).toStdString());
    const std::string table = PointsTable(kind, points, format);
    return TableLine(header, format) +
           table.substr(table.find(format.lineEnd) + format.lineEnd.size());
}

QString InstallTranslations(QCoreApplication &application)
{
    for (const QString &name : QLocale::system().uiLanguages()) {
        const QLocale locale(name);
        if (locale.language() == QLocale::Russian)
            break;
        auto *translator = new QTranslator(&application);
        if (translator->load(locale, QStringLiteral("earthing"), QStringLiteral("_"),
                             QStringLiteral(":/i18n"))) {
            QCoreApplication::installTranslator(translator);
            languageInUse = QLocale(translator->language()).name().section(u'_', 0, 0);
            InstallQtTranslations(application, languageInUse);
            return languageInUse;
        }
        delete translator;
    }
    InstallQtTranslations(application);
    return languageInUse;
}

QString HelpPagePath()
{
    const QString path = QStringLiteral(":/texts/help.%1.html").arg(languageInUse);
    return QFile::exists(path)
               ? path
               : QStringLiteral(":/texts/help.%1.html").arg(QLatin1String(kSourceLanguage));
}
