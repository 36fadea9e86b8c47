/*
 * Builds a PDF in memory: the painter draws through the writer into a buffer over bytes_, and
 * finish copies those bytes out. All drawing has to come between construction and finish, which
 * ends the painter and destroys the writer.
 */
#include "PdfDocument.h"

#include <QFontMetricsF>
#include <QPageSize>

namespace {

constexpr int kPointsPerInch = 72;
constexpr double kMargin = 36; // points: half an inch

} // namespace

PdfDocument::PdfDocument(QPageLayout::Orientation orientation, const QString &title)
    : buffer_(&bytes_)
{
    buffer_.open(QIODevice::WriteOnly);
    writer_ = std::make_unique<QPdfWriter>(&buffer_);
    // At 72 dots per inch one painter unit is one point, the unit area_ is given in.
    writer_->setResolution(kPointsPerInch);
    writer_->setTitle(title);
    writer_->setCreator(QStringLiteral("earthing-variants"));
    writer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), orientation, QMarginsF()));
    painter_.begin(writer_.get());
    const QRectF page(QPointF(0, 0), QPageSize(QPageSize::A4).size(QPageSize::Point));
    // QPageSize gives A4 upright, 595 by 842 points, so landscape swaps the two.
    const QRectF turned =
        orientation == QPageLayout::Landscape ? QRectF(0, 0, page.height(), page.width()) : page;
    area_ = turned.adjusted(kMargin, kMargin, -kMargin, -kMargin);
}

void PdfDocument::newPage()
{
    writer_->newPage();
}

bool PdfDocument::finish(std::string &document)
{
    if (!painter_.end())
        return false;
    // The painter draws on the writer, so it must have ended before this.
    writer_.reset();
    document.assign(bytes_.constData(), static_cast<std::size_t>(bytes_.size()));
    return !document.empty();
}

QFont PdfDocument::Font(double points, bool bold)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

void DrawElided(QPainter &painter, const QRectF &rect, int flags, const QString &text)
{
    const QFontMetricsF metrics(painter.font());
    painter.drawText(rect, flags, metrics.elidedText(text, Qt::ElideRight, rect.width()));
}
