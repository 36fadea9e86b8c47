/*
 * Writes study points as delimited tables or as one-line messages, both taking their numbers from
 * FloatText. For a table, a TableFormat from ClipboardFormat or CsvFormat is passed to
 * PointsTable, which appends line after line to one string, quoting fields where needed. A
 * read-out stays a Message, so its wording can still be translated while its numbers are already
 * fixed.
 */
#include "PointsText.h"

#include <cmath>
#include <utility>

#include "DecimalText.h"
#include "Texts.h"

namespace {

// Replaces the "." of a number written by DecimalText's functions.
std::string WithSeparator(std::string text, std::string_view decimalSeparator)
{
    // A text without a point, such as "30" or "inf", passes unchanged.
    const std::size_t dot = text.find('.');
    if (dot != std::string::npos)
        text.replace(dot, 1, decimalSeparator);
    return text;
}

// A field of a delimited line, quoted when it holds the separator, a quote
// or a line break.
std::string Field(const std::string &text, const TableFormat &format)
{
    if (text.find(format.fieldSeparator) == std::string::npos &&
        text.find_first_of("\"\r\n") == std::string::npos)
        return text;
    std::string quoted = "\"";
    for (char c : text) {
        // Doubles a quote inside the field: a"b is written as "a""b".
        if (c == '"')
            quoted += '"';
        quoted += c;
    }
    return quoted + '"';
}

void AppendLine(std::string &out, const std::vector<std::string> &fields, const TableFormat &format)
{
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += format.fieldSeparator;
        out += Field(fields[i], format);
    }
    out += format.lineEnd;
}

} // namespace

std::string FloatText(float value, std::string_view decimalSeparator)
{
    const float magnitude = std::fabs(value);
    // Zero lies below the range and is let in by itself. Infinities and NaN fail the comparisons
    // and go to ShortestText with the very small and very large values.
    const bool plain = value == 0 || (magnitude >= 1e-4f && magnitude < 1e15f);
    return WithSeparator(plain ? ShortestFixedText(value) : ShortestText(value), decimalSeparator);
}

TableFormat ClipboardFormat(std::string_view decimalSeparator)
{
    return {"\t", std::string(decimalSeparator), "\n"};
}

TableFormat CsvFormat(std::string_view decimalSeparator)
{
    // With "," in both roles a number such as "2,7" would hold the field separator, and Field
    // would have to quote it.
    return {decimalSeparator == "," ? ";" : ",", std::string(decimalSeparator), "\r\n"};
}

std::string TableLine(const std::vector<std::string> &fields, const TableFormat &format)
{
    std::string out;
    AppendLine(out, fields, format);
    return out;
}

std::vector<std::string> TableHeader(StudyKind kind)
{
    // As the chart's axes are titled.
    return {texts::studies[static_cast<int>(kind)].xTitle, texts::volumeAxis, "N"};
}

std::string PointsTable(StudyKind kind, const std::vector<VolumePoint> &points,
                        const TableFormat &format)
{
    std::string out;
    AppendLine(out, TableHeader(kind), format);
    for (const VolumePoint &p : points)
        AppendLine(out,
                   {FloatText(p.X, format.decimalSeparator),
                    FloatText(p.V, format.decimalSeparator),
                    FloatText(p.N, format.decimalSeparator)},
                   format);
    return out;
}

Message PointReadout(StudyKind kind, const VolumePoint &point, bool optimum,
                     std::string_view decimalSeparator)
{
    // Built in place: a study's page reads out each of its points.
    std::vector<Message> arguments;
    // The letter and the three numbers, in the order the read-out's format takes them.
    arguments.reserve(4);
    arguments.push_back(Message::Verbatim(Study(kind).letter));
    for (const float value : {point.X, point.V, point.N})
        arguments.push_back(Message::Verbatim(FloatText(value, decimalSeparator)));
    Message readout(texts::messages::readout, std::move(arguments));
    if (!optimum)
        return readout;
    std::vector<Message> introduced;
    introduced.push_back(std::move(readout));
    // The whole read-out becomes the single argument of the optimum's text, still unrendered, so
    // that both formats can be translated separately.
    return Message(texts::messages::optimumReadout, std::move(introduced));
}
