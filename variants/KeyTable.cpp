/*
 * Lays the read answers out as a paged table and paints it straight onto a PdfDocument. Columns
 * fixes the headings and widths and Cells supplies one row's texts; the two are matched by index
 * alone, so a column added to one must be added to the other at the same place. WriteKeyTable
 * works out how many rows fit a page, then paints each page from the top down: title, headings,
 * rows, vertical rules and page number.
 */
#include "KeyTable.h"

#include "PdfDocument.h"
#include "PointsText.h"
#include "TextTranslation.h"
#include "Texts.h"

namespace {

QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// The table's columns: the identifier, the parameters, N, then the optimum
// and V of each study. Widths in points, the identifier's taking the rest.
struct Column {
    QString heading;
    QString unit;
    double width;
};

// With eleven parameters and three studies this gives 1 + 11 + 1 + 6 = 19 columns. The
// identifier's width of 0 is a placeholder that WriteKeyTable replaces once the page's width is
// known.
std::vector<Column> Columns(const TextLanguage &words)
{
    std::vector<Column> columns = {{Utf8(words(QT_TRANSLATE_NOOP("variants", "Вариант"))), {}, 0}};
    for (const auto &p : texts::parameters)
        columns.push_back({Utf8(p.letter), Utf8(words(p.unit)), 28});
    columns.push_back({QStringLiteral("N"), {}, 22});
    for (StudyKind kind : kPageOrder) {
        const QString letter = Utf8(Study(kind).letter);
        columns.push_back({letter + QStringLiteral("opt"), Utf8(words("м")), 58});
        columns.push_back({QStringLiteral("V(%1)").arg(letter),
                           Utf8(words(QT_TRANSLATE_NOOP("variants", "куб. дм"))), 58});
    }
    return columns;
}

// A figure that was not obtained leaves its cell blank, so it cannot be mistaken for a computed
// zero.
QString Number(bool present, float value)
{
    return present ? Utf8(FloatText(value, ",")) : QString();
}

// Follows the order of Columns. Both cells of a study depend on hasOptimum, so its optimum and V
// are either both shown or both blank.
std::vector<QString> Cells(const Answer &a)
{
    std::vector<QString> cells = {Utf8(a.row.id)};
    for (std::size_t p = 0; p < kParameterCount; ++p)
        cells.push_back(Utf8(CommaText(a.row, p)));
    cells.push_back(Number(a.sized, a.N));
    for (const StudyAnswer &s : a.studies) {
        cells.push_back(Number(s.hasOptimum, s.optimum));
        cells.push_back(Number(s.hasOptimum, s.V));
    }
    return cells;
}

constexpr double kRowHeight = 13;
constexpr double kHeadingHeight = 26;
constexpr double kTitleHeight = 22;
constexpr double kFooterHeight = 14;

} // namespace

std::string WriteKeyTable(const std::vector<Answer> &answers, const DocumentRequest &request,
                          std::string &document, const std::function<void(std::size_t)> &progress)
{
    std::vector<const Answer *> rows;
    for (const Answer &a : answers)
        if (a.row.read)
            rows.push_back(&a);

    const TextLanguage words(request.language);
    PdfDocument pdf(QPageLayout::Landscape,
                    Utf8(words(QT_TRANSLATE_NOOP("variants", "Ключ ответов"))));
    QPainter &p = pdf.painter();
    const QRectF area = pdf.area();
    std::vector<Column> columns = Columns(words);
    double fixed = 0;
    for (const Column &c : columns)
        fixed += c.width;
    // The identifier's own width is still 0 in the sum, so this is what the other columns leave:
    // with eleven parameters they take 11 * 28 + 22 + 6 * 58 = 678 points.
    columns[0].width = area.width() - fixed;

    // Whole rows between the headings and the footer: an area 500 points high leaves 438, which
    // holds 33 rows of 13. The lower bound of 1 keeps the division below from being by zero.
    const int perPage = std::max(
        1, static_cast<int>((area.height() - kTitleHeight - kHeadingHeight - kFooterHeight) /
                            kRowHeight));
    // Rounds up: at 33 rows a page, 33 variants take one page and 34 take two. With no read
    // variant there is still one page, with its title and headings.
    const int pages = std::max<int>(1, (static_cast<int>(rows.size()) + perPage - 1) / perPage);
    std::size_t done = 0;
    for (int page = 0; page < pages; ++page) {
        if (page > 0)
            pdf.newPage();
        p.setPen(Qt::black);
        p.setFont(PdfDocument::Font(11, true));
        p.drawText(QRectF(area.left(), area.top(), area.width(), kTitleHeight),
                   Qt::AlignLeft | Qt::AlignTop,
                   Utf8(words(QT_TRANSLATE_NOOP("variants", "Ключ ответов. %1")))
                       .arg(Utf8(words(texts::caption))));

        // The headings, with the units under them.
        double y = area.top() + kTitleHeight;
        double x = area.left();
        p.fillRect(QRectF(area.left(), y, area.width(), kHeadingHeight), QColor(225, 225, 225));
        for (const Column &c : columns) {
            const int align = (&c == &columns[0] ? Qt::AlignLeft : Qt::AlignRight);
            p.setFont(PdfDocument::Font(7.5, true));
            p.drawText(QRectF(x + 2, y + 2, c.width - 4, 12), align | Qt::AlignVCenter, c.heading);
            p.setFont(PdfDocument::Font(6.5));
            p.drawText(QRectF(x + 2, y + 13, c.width - 4, 11), align | Qt::AlignVCenter, c.unit);
            x += c.width;
        }
        y += kHeadingHeight;

        const std::size_t first = static_cast<std::size_t>(page) * perPage;
        const std::size_t last = std::min(rows.size(), first + perPage);
        for (std::size_t r = first; r < last; ++r) {
            // Shades every second row, counting from the page's first, so each page starts with a
            // white one. The fill comes before the cells because it would cover their text.
            if ((r - first) % 2 == 1)
                p.fillRect(QRectF(area.left(), y, area.width(), kRowHeight), QColor(243, 243, 243));
            const std::vector<QString> cells = Cells(*rows[r]);
            x = area.left();
            for (std::size_t c = 0; c < columns.size(); ++c) {
                // The identifier and N are set in bold; N stands right after the parameters, at
                // index kParameterCount + 1.
                p.setFont(PdfDocument::Font(7.5, c == 0 || c == kParameterCount + 1));
                DrawElided(p, QRectF(x + 2, y, columns[c].width - 4, kRowHeight),
                           (c == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter, cells[c]);
                x += columns[c].width;
            }
            y += kRowHeight;
            if (progress)
                progress(++done);
        }
        // The rules between the parameters, N and the studies.
        p.setPen(QPen(QColor(120, 120, 120), 0.5));
        // The rules are drawn after the rows, when y is the bottom of the last one, so they end
        // with the table on a short page and no shading covers them.
        const double top = area.top() + kTitleHeight;
        x = area.left();
        for (std::size_t c = 0; c + 1 < columns.size(); ++c) {
            x += columns[c].width;
            // A rule stands to the right of column c. With eleven parameters that is after 0
            // (identifier), 11 (last parameter), 12 (N), then 14 and 16, the V columns of the
            // first two studies; the loop stops before the last column, which gets none.
            if (c == 0 || c == kParameterCount || c == kParameterCount + 1 ||
                (c > kParameterCount + 1 && (c - kParameterCount) % 2 == 1))
                p.drawLine(QPointF(x, top), QPointF(x, y));
        }
        p.setPen(Qt::black);
        p.setFont(PdfDocument::Font(8));
        p.drawText(QRectF(area.left(), area.bottom() - kFooterHeight, area.width(), kFooterHeight),
                   Qt::AlignRight | Qt::AlignBottom,
                   Utf8(words(QT_TRANSLATE_NOOP("variants", "страница %1 из %2")))
                       .arg(page + 1)
                       .arg(pages));
    }
    if (!pdf.finish(document))
        return words(QT_TRANSLATE_NOOP("variants", "не удалось составить ключ"));
    return {};
}
