// What a message box shows of its text and how wide its title is: the
// fitting of a text, however long, to the room a box has on the screen.

#include <algorithm>

#include <QFontMetrics>
#include <QStringList>
#include <QTextLayout>

#include "Dialogs.h"

namespace {

// A control character as the symbol that stands for it ("␀" for NUL).
QString visible(QString text)
{
    for (QChar &c : text) {
        if (c.unicode() < 0x20 && c != u'\t')
            c = QChar(0x2400 + c.unicode());
        else if (c.unicode() == 0x7f)
            c = QChar(0x2421);
    }
    return text;
}

} // namespace

int TitleWidth(const QString &title, const QFont &font)
{
    QFont titleFont = font;
    titleFont.setBold(true);
    if (titleFont.pixelSize() > 0)
        titleFont.setPixelSize(std::max(titleFont.pixelSize(), 15));
    else
        titleFont.setPointSizeF(std::max(titleFont.pointSizeF(), 11.0));
    return QFontMetrics(titleFont).horizontalAdvance(title);
}

QString ShownText(const QString &text, const QFont &font, int width, int height)
{
    const QFontMetrics metrics(font);
    width = std::max(width, 1);
    const int maxLines = std::max(1, height / metrics.lineSpacing());
    // A paragraph is laid out only as far as it can be shown: no character
    // is narrower than a pixel.
    const qsizetype maxParagraph = qsizetype(maxLines) * width;

    QStringList lines;
    bool leftOut = false;
    const QStringList paragraphs = text.split(u'\n');
    for (qsizetype p = 0; p < paragraphs.size() && !leftOut; ++p) {
        const QString paragraph = visible(paragraphs[p].left(maxParagraph));
        leftOut = paragraphs[p].size() > maxParagraph;
        QTextLayout layout(paragraph, font);
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setTextOption(option);
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            if (lines.size() == maxLines) {
                leftOut = true;
                break;
            }
            line.setLineWidth(width);
            QString shown = paragraph.mid(line.textStart(), line.textLength());
            if (line.textStart() + line.textLength() < paragraph.size())
                while (shown.endsWith(u' ')) // the spaces where the line was broken
                    shown.chop(1);
            lines << shown;
        }
        layout.endLayout();
    }
    if (leftOut)
        lines.back() = metrics.elidedText(lines.back() + u'…', Qt::ElideRight, width);
    return lines.join(u'\n');
}
