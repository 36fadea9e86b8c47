#pragma once

// A PDF document for the teacher's printer, drawn with QPainter in points
// on A4 pages into memory, on any Qt platform (the offscreen one will do).

#include <memory>
#include <string>

#include <QBuffer>
#include <QFont>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

class PdfDocument {
public:
    PdfDocument(QPageLayout::Orientation orientation, const QString &title);

    QPainter &painter() { return painter_; }
    // The area inside the margins, in points from the page's top left.
    QRectF area() const { return area_; }
    void newPage();
    // Ends the document; false when it could not be drawn.
    bool finish(std::string &document);

    // The documents' font at `points`, bold when asked.
    static QFont Font(double points, bool bold = false);

private:
    QByteArray bytes_;
    QBuffer buffer_;
    std::unique_ptr<QPdfWriter> writer_;
    QPainter painter_;
    QRectF area_;
};

// Draws `text` in `rect` with `flags`, elided at the right when too wide.
void DrawElided(QPainter &painter, const QRectF &rect, int flags, const QString &text);
