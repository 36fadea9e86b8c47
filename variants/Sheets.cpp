/*
 * Lays out the printed assignment sheets. WriteSheets opens one PdfDocument, passes over the
 * answers whose row was not read, and has DrawSheet draw the rest with absolute coordinates in
 * points, a running `y` carrying the position from block to block. The page address decides the
 * layout: when it is not empty, the heading narrows to make room for the QR code, the instructions
 * mention the code, and the link is printed at the bottom. The PDF reaches the caller only through
 * finish, at the end.
 */
#include "Sheets.h"

#include <memory>

#include <qrencode.h>

#include "Grading.h"
#include "PageLink.h"
#include "ParameterName.h"
#include "PdfDocument.h"
#include "TextTranslation.h"
#include "Texts.h"

namespace {

// The length is passed along because a string_view need not end in a zero.
QString Utf8(std::string_view text)
{
    return QString::fromUtf8(text.data(), qsizetype(text.size()));
}

// Draws the QR code of `text` as a square of side `side` points at `origin`,
// with the quiet zone of four modules the readers need; false when the text
// cannot be encoded.
bool DrawQrCode(QPainter &painter, const std::string &text, QPointF origin, double side)
{
    // Version 0 lets the library pick the smallest code that holds the text at error correction
    // level M. The deleter returns the code to the library on every way out.
    const std::unique_ptr<QRcode, void (*)(QRcode *)> code(
        QRcode_encodeString8bit(text.c_str(), 0, QR_ECLEVEL_M), QRcode_free);
    if (!code)
        return false;
    const int width = code->width;
    // Four quiet modules on both sides add 8 to the width: a code 25 modules wide on a side of 130
    // gets modules of 130 / 33, about 3.94 points.
    const double module = side / (width + 8);
    painter.fillRect(QRectF(origin, QSizeF(side, side)), Qt::white);
    for (int y = 0; y < width; ++y) {
        // Each run of dark modules in a row as one rectangle.
        for (int x = 0; x < width;) {
            if (!(code->data[y * width + x] & 1)) {
                ++x;
                continue;
            }
            // Only the lowest bit of a module's byte tells dark from light. With x = 3, 4 and 5
            // dark, start is 3 and x stops at 6, giving one rectangle three modules wide, without
            // seams, shifted by the four quiet modules.
            const int start = x;
            while (x < width && (code->data[y * width + x] & 1))
                ++x;
            painter.fillRect(QRectF(origin.x() + (start + 4) * module,
                                    origin.y() + (y + 4) * module, (x - start) * module, module),
                             Qt::black);
        }
    }
    return true;
}

// Ends in "or" because DrawSheet puts the hand-in text right after it, in the same sentence.
constexpr const char *kOpenByQrText =
    QT_TRANSLATE_NOOP("variants", "Откройте вариант по QR-коду или");
constexpr const char *kHandInText = QT_TRANSLATE_NOOP(
    "variants",
    "Введите параметры в программу, выполните расчёт и "
    "исследования V(L), V(L1) и V(F) по порядку страниц и впишите в таблицу числа, которые "
    "показывает программа: N — число вертикальных электродов по расчёту с этими параметрами; "
    "для каждого исследования — оптимум и наименьший объём V. Пишите не меньше трёх значащих "
    "цифр; число верно, если отличается от точного не больше чем на половину единицы "
    "последнего записанного разряда.");

void DrawSheet(PdfDocument &document, const Answer &answer, const std::string &pageUrl,
               const TextLanguage &words)
{
    QPainter &p = document.painter();
    const QRectF area = document.area();
    double y = area.top();
    const double qrSide = 130;
    const bool withQr = !pageUrl.empty();
    // With a QR code the heading stops 12 points short of it: on A4 the area ends at 559, so the
    // text ends at 559 - 130 - 12 = 417.
    const double textRight = withQr ? area.right() - qrSide - 12 : area.right();

    p.setPen(Qt::black);
    p.setFont(PdfDocument::Font(11));
    p.drawText(QRectF(area.left(), y, textRight - area.left(), 16), Qt::AlignLeft,
               Utf8(words(texts::caption)));
    y += 22;
    p.setFont(PdfDocument::Font(20, true));
    DrawElided(p, QRectF(area.left(), y, textRight - area.left(), 30), Qt::AlignLeft,
               Utf8(words(QT_TRANSLATE_NOOP("variants", "Вариант %1"))).arg(Utf8(answer.row.id)));
    y += 44;
    p.setFont(PdfDocument::Font(11));
    p.drawText(QPointF(area.left(), y), Utf8(words(QT_TRANSLATE_NOOP("variants", "Студент:"))));
    p.drawLine(QPointF(area.left() + 60, y + 2), QPointF(textRight, y + 2));
    y += 28;
    p.drawText(QPointF(area.left(), y), Utf8(words(QT_TRANSLATE_NOOP("variants", "Группа:"))));
    p.drawLine(QPointF(area.left() + 60, y + 2), QPointF(area.left() + 200, y + 2));
    p.drawText(QPointF(area.left() + 220, y), Utf8(words(QT_TRANSLATE_NOOP("variants", "Дата:"))));
    p.drawLine(QPointF(area.left() + 260, y + 2), QPointF(textRight, y + 2));

    if (withQr) {
        const std::string link = PageLink(pageUrl, answer.row);
        DrawQrCode(p, link, QPointF(area.right() - qrSide, area.top()), qrSide);
    }
    // The parameters start below both the heading lines and the QR square. From a top of 36 the
    // heading leaves y at 130, so this takes the larger of 160 and 186. The square counts even
    // when no code is drawn, so both kinds of sheet keep the same layout.
    y = std::max(y + 30, area.top() + qrSide + 20);

    // The parameters: the letter, its name, the text as the panel reads
    // it, the unit.
    p.setFont(PdfDocument::Font(13, true));
    p.drawText(QPointF(area.left(), y), Utf8(words(texts::pages[1].caption)));
    y += 10;
    const double rowHeight = 22;
    const double letterWidth = 34, valueWidth = 70, unitWidth = 46;
    // The name column takes what the fixed columns leave: 523 - 34 - 70 - 46 = 373 points on A4.
    const double hintWidth = area.width() - letterWidth - valueWidth - unitWidth;
    p.setFont(PdfDocument::Font(11));
    for (std::size_t i = 0; i < kParameterCount; ++i) {
        const QRectF row(area.left(), y, area.width(), rowHeight);
        if (i % 2 == 0)
            p.fillRect(row, QColor(240, 240, 240));
        const auto &parameter = texts::parameters[i];
        double x = area.left() + 6;
        p.setFont(PdfDocument::Font(11, true));
        p.drawText(QRectF(x, y, letterWidth, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   Utf8(parameter.letter));
        x += letterWidth;
        p.setFont(PdfDocument::Font(10));
        DrawElided(p, QRectF(x, y, hintWidth - 10, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   Utf8(words(ParameterName(i))));
        x += hintWidth;
        p.setFont(PdfDocument::Font(11, true));
        DrawElided(p, QRectF(x, y, valueWidth - 6, rowHeight), Qt::AlignVCenter | Qt::AlignRight,
                   Utf8(CommaText(answer.row, i)));
        x += valueWidth;
        p.setFont(PdfDocument::Font(10));
        p.drawText(QRectF(x, y, unitWidth, rowHeight), Qt::AlignVCenter | Qt::AlignLeft,
                   Utf8(words(parameter.unit)));
        y += rowHeight;
    }

    // What to hand in, under the headings check reads.
    y += 26;
    p.setFont(PdfDocument::Font(13, true));
    p.drawText(QPointF(area.left(), y), Utf8(words(QT_TRANSLATE_NOOP("variants", "Что сдать"))));
    y += 8;
    p.setFont(PdfDocument::Font(10));
    const QRectF paragraph(area.left(), y, area.width(), 90);
    QRectF used;
    const QString handIn = Utf8(words(kHandInText));
    // The first letter is lowered since the text then continues the QR phrase; first(1) and
    // sliced(1) need a translation of at least one character. `used` receives the height really
    // taken, so the boxes below follow the wrapped text in any language.
    p.drawText(paragraph, Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
               withQr ? Utf8(words(kOpenByQrText)) + u' ' + handIn.first(1).toLower() +
                            handIn.sliced(1)
                      : handIn,
               &used);
    y += used.height() + 12;
    const double boxHeight = 26;
    const double headingWidth = 170;
    p.setFont(PdfDocument::Font(11));
    for (const char *figure : kGradedFigures) {
        const QRectF box(area.left() + headingWidth, y, 180, boxHeight);
        p.drawText(QRectF(area.left(), y, headingWidth, boxHeight), Qt::AlignVCenter,
                   Utf8(words(figure)));
        p.drawRect(box);
        y += boxHeight + 6;
    }

    if (withQr) {
        p.setFont(PdfDocument::Font(7));
        // The encoded fragment has no spaces to break at, so the link may wrap at any character.
        p.drawText(QRectF(area.left(), area.bottom() - 30, area.width(), 30),
                   Qt::TextWrapAnywhere | Qt::AlignLeft | Qt::AlignBottom,
                   Utf8(PageLink(pageUrl, answer.row)));
    }
}

} // namespace

std::string WriteSheets(const std::vector<Answer> &answers, const DocumentRequest &request,
                        std::string &document, const std::function<void(std::size_t)> &progress)
{
    const TextLanguage words(request.language);
    PdfDocument pdf(QPageLayout::Portrait,
                    Utf8(words(QT_TRANSLATE_NOOP("variants", "Варианты: листы заданий"))));
    std::size_t done = 0;
    for (const Answer &answer : answers) {
        // Tested before a page is begun, so an unread row leaves no blank page behind.
        if (!answer.row.read)
            continue;
        if (done > 0)
            pdf.newPage();
        DrawSheet(pdf, answer, request.pageUrl, words);
        if (progress)
            progress(++done);
    }
    // An empty result means success, so a failed finish must return a message.
    if (!pdf.finish(document))
        return words(QT_TRANSLATE_NOOP("variants", "не удалось составить листы заданий"));
    return {};
}
