#include "Report.h"

#include <QChart>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>

#include "ChartExport.h"

namespace {

constexpr int kResolution = 600;                  // dots per inch of the PDF's coordinates
constexpr QSizeF kChartLayoutSize(640, 350);      // pixels: the chart is laid out at this size
constexpr double kChartAspect = 350.0 / 640.0;    // height of a chart per unit of its width
constexpr QMarginsF kPageMargins(20, 15, 15, 15); // mm: left, top, right, bottom

// Faces with Cyrillic letters; Qt embeds the one it uses.
QFont face(double points, bool bold = false)
{
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// The note under a result computed with values the fields no longer hold;
// empty when they all still do.
QString otherValuesNote(const QStringList &otherValues)
{
    if (otherValues.isEmpty())
        return {};
    return QStringLiteral("Вычислено при других значениях полей: %1.")
        .arg(otherValues.join(QStringLiteral("; ")));
}

// Lays out text and charts from top to bottom, starting a new page when a
// block does not fit on the rest of the current one.
class Flow {
public:
    Flow(QPdfWriter &writer, QPainter &painter)
        : writer_(writer), painter_(painter), width_(painter.device()->width()),
          height_(painter.device()->height())
    {
    }

    double mm(double millimetres) const { return millimetres * kResolution / 25.4; }
    double width() const { return width_; }

    // Height of `text` set in `font` over `width`, word-wrapped.
    double textHeight(const QString &text, const QFont &font, double width) const
    {
        const QFontMetricsF metrics(font, painter_.device());
        return metrics
            .boundingRect(QRectF(0, 0, width, 1e9), Qt::TextWordWrap | Qt::AlignLeft, text)
            .height();
    }

    // Makes room for a block of `height`: a new page when it does not fit.
    void reserve(double height)
    {
        if (y_ > 0 && y_ + height > height_) {
            writer_.newPage();
            y_ = 0;
        }
    }

    void paragraph(const QString &text, const QFont &font, double spaceAfter, double indent = 0)
    {
        const double h = textHeight(text, font, width_ - indent);
        reserve(h);
        painter_.setFont(font);
        painter_.drawText(QRectF(indent, y_, width_ - indent, h), Qt::TextWordWrap | Qt::AlignLeft,
                          text);
        y_ += h + spaceAfter;
    }

    // A row of cells side by side, each word-wrapped in its column.
    void row(const QList<QString> &cells, const QList<double> &columns, const QFont &font,
             double spaceAfter)
    {
        double h = 0;
        for (int i = 0; i < cells.size(); ++i)
            h = std::max(h, textHeight(cells[i], font, columns[i]));
        reserve(h);
        painter_.setFont(font);
        double x = 0;
        for (int i = 0; i < cells.size(); ++i) {
            painter_.drawText(QRectF(x, y_, columns[i], h), Qt::TextWordWrap | Qt::AlignLeft,
                              cells[i]);
            x += columns[i];
        }
        y_ += h + spaceAfter;
    }

    void chart(const QChart &chart, double spaceAfter)
    {
        const double h = width_ * kChartAspect;
        reserve(h);
        PaintChart(chart, painter_, QRectF(0, y_, width_, h), kChartLayoutSize, true);
        y_ += h + spaceAfter;
    }

    // Keeps the next `height` together with what follows it.
    void keepTogether(double height) { reserve(height); }

private:
    QPdfWriter &writer_;
    QPainter &painter_;
    double width_;
    double height_;
    double y_ = 0;
};

// Lays out one report from where the flow stands.
void layOut(Flow &flow, const ReportContent &content)
{
    const QFont title = face(16, true);
    const QFont heading = face(13, true);
    const QFont subheading = face(11.5, true);
    const QFont body = face(10.5);
    const QFont bold = face(10.5, true);
    const double gap = flow.mm(2);
    const double sectionGap = flow.mm(6);

    flow.paragraph(content.title, title, gap);
    flow.paragraph(content.subtitle, body, gap);
    flow.paragraph(
        QStringLiteral("Дата: %1").arg(content.date.toString(QStringLiteral("dd.MM.yyyy"))), body,
        sectionGap);

    flow.paragraph(QStringLiteral("Параметры"), heading, gap);
    const QList<double> columns = {flow.mm(14), flow.width() - flow.mm(14) - flow.mm(40),
                                   flow.mm(40)};
    for (const ReportParameter &p : content.parameters) {
        const QString value = p.unit.isEmpty() ? p.value : p.value + QLatin1Char(' ') + p.unit;
        flow.row({p.letter, p.description, value}, columns, body, flow.mm(1));
    }
    flow.paragraph(QString(), body, sectionGap - flow.mm(1));

    flow.paragraph(QStringLiteral("Состав системы заземления"), heading, gap);
    flow.paragraph(content.composition.isEmpty()
                       ? QStringLiteral("Не вычислено: состав даёт исследование V(L).")
                       : content.composition,
                   body, gap);
    if (const QString note = otherValuesNote(content.compositionOtherValues); !note.isEmpty())
        flow.paragraph(note, body, gap);
    flow.paragraph(QString(), body, sectionGap - gap);

    flow.paragraph(QStringLiteral("Исследования"), heading, gap);
    for (const ReportStudy &study : content.studies) {
        const QString name = QStringLiteral("Исследование %1").arg(study.title);
        if (!study.chart) {
            flow.paragraph(name + QStringLiteral(": не вычислено."), body, gap);
            continue;
        }
        // The heading, the note on other values and the chart stay together.
        const QString note = otherValuesNote(study.otherValues);
        flow.keepTogether(flow.textHeight(name, subheading, flow.width()) + gap +
                          (note.isEmpty() ? 0 : flow.textHeight(note, body, flow.width()) + gap) +
                          flow.width() * kChartAspect);
        flow.paragraph(name, subheading, gap);
        if (!note.isEmpty())
            flow.paragraph(note, body, gap);
        flow.chart(*study.chart, gap);
        flow.paragraph(study.summary, body, gap);
        flow.paragraph(study.optimum, bold, gap);
        flow.paragraph(QString(), body, gap);
    }
}

} // namespace

bool WriteReport(const ReportContent &content, QIODevice &device)
{
    return WriteReports({content}, device);
}

bool WriteReports(const QList<ReportContent> &contents, QIODevice &device)
{
    QPdfWriter writer(&device);
    writer.setResolution(kResolution);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageMargins(kPageMargins, QPageLayout::Millimeter);
    writer.setTitle(contents.value(0).title);
    writer.setCreator(QStringLiteral("earthing"));

    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    painter.setRenderHint(QPainter::Antialiasing);
    for (qsizetype i = 0; i < contents.size(); ++i) {
        if (i > 0)
            writer.newPage();
        Flow flow(writer, painter);
        layOut(flow, contents[i]);
    }
    return painter.end();
}
