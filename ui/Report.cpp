#include "Report.h"

#include <memory>
#include <vector>

#include <QChart>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include "ChartExport.h"

namespace {

// The context of the report's own texts.
struct Report {
    Q_DECLARE_TR_FUNCTIONS(Report)
};

constexpr int kResolution = 600;                  // dots per inch of the PDF's coordinates
constexpr QSizeF kChartLayoutSize(640, 350);      // pixels: the chart is laid out at this size
constexpr double kChartAspect = 350.0 / 640.0;    // height of a chart per unit of its width
constexpr double kLeastChartText = 9;             // points: a chart's smallest text on paper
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
    return Report::tr("Вычислено при других значениях полей: %1.")
        .arg(otherValues.join(QStringLiteral("; ")));
}

// One cell's text laid out in lines over its column: between words where
// it can, anywhere in a word wider than the column, so that nothing typed
// runs off the page.
class CellText {
public:
    CellText(const QString &text, const QFont &font, double width, QPaintDevice *device)
        : layout_(text, font, device)
    {
        QTextOption option;
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout_.setTextOption(option);
        layout_.beginLayout();
        double y = 0;
        for (QTextLine line = layout_.createLine(); line.isValid(); line = layout_.createLine()) {
            line.setLineWidth(width);
            line.setPosition(QPointF(0, y));
            y += line.height();
        }
        layout_.endLayout();
        height_ = y;
    }

    double height() const { return height_; }
    int lineCount() const { return layout_.lineCount(); }
    QTextLine line(int i) const { return layout_.lineAt(i); }

private:
    QTextLayout layout_;
    double height_ = 0;
};

// Lays out text and charts from top to bottom, starting a new page when a
// block does not fit on the rest of the current one. Text longer than a page
// goes on over the next pages, line by line.
class Flow {
public:
    Flow(QPdfWriter &writer, QPainter &painter)
        : writer_(writer), painter_(painter), width_(painter.device()->width()),
          height_(painter.device()->height())
    {
    }

    double mm(double millimetres) const { return millimetres * kResolution / 25.4; }
    double width() const { return width_; }

    // Height of `text` set in `font` over `width`, wrapped as it is drawn.
    double textHeight(const QString &text, const QFont &font, double width) const
    {
        return CellText(text, font, width, painter_.device()).height();
    }

    // Makes room for a block of `height`: a new page when it does not fit.
    void reserve(double height)
    {
        if (y_ > 0 && y_ + height > height_)
            newPage();
    }

    void paragraph(const QString &text, const QFont &font, double spaceAfter, double indent = 0)
    {
        row({text}, {width_ - indent}, font, spaceAfter, indent);
    }

    // A row of cells side by side, each wrapped in its column. A row that
    // does not fit on the rest of the page starts on the next; one taller
    // than a page goes on over the next pages, each cell where it broke off.
    void row(const QList<QString> &cells, const QList<double> &columns, const QFont &font,
             double spaceAfter, double indent = 0)
    {
        std::vector<std::unique_ptr<CellText>> texts;
        double h = 0;
        for (int i = 0; i < cells.size(); ++i) {
            texts.push_back(
                std::make_unique<CellText>(cells[i], font, columns[i], painter_.device()));
            h = std::max(h, texts.back()->height());
        }
        if (h <= height_)
            reserve(h);
        std::vector<int> next(texts.size(), 0); // each cell's first line not yet drawn
        double top = 0; // where the part of the row on this page begins, in the row's terms
        for (;;) {
            bool left = false; // lines wait for the next page
            for (std::size_t i = 0; i < texts.size(); ++i) {
                const CellText &text = *texts[i];
                for (; next[i] < text.lineCount(); ++next[i]) {
                    const QTextLine line = text.line(next[i]);
                    const double lineBottom = line.y() + line.height();
                    // A line taller than a whole page is drawn where it starts.
                    if (y_ + lineBottom - top > height_ && !(y_ == 0 && line.y() == top))
                        break;
                    line.draw(&painter_, QPointF(indent + columnStart(columns, i), y_ - top));
                }
                left = left || next[i] < text.lineCount();
            }
            if (!left) {
                y_ += h - top + spaceAfter;
                return;
            }
            double resume = h; // the highest line left
            for (std::size_t i = 0; i < texts.size(); ++i)
                if (next[i] < texts[i]->lineCount())
                    resume = std::min(resume, texts[i]->line(next[i]).y());
            newPage();
            top = resume;
        }
    }

    void chart(const QChart &chart, double spaceAfter)
    {
        const double h = width_ * kChartAspect;
        reserve(h);
        // Laid out narrower where its smallest text would come out below
        // kLeastChartText on paper, and so drawn larger.
        const double points = width_ * 72 / kResolution; // the chart's width on paper
        const double layoutWidth =
            std::min(kChartLayoutSize.width(), points * SmallestChartFont(chart) / kLeastChartText);
        PaintChart(chart, painter_, QRectF(0, y_, width_, h),
                   QSizeF(layoutWidth, layoutWidth * kChartAspect), true);
        y_ += h + spaceAfter;
    }

    // Keeps the next `height` together with what follows it.
    void keepTogether(double height) { reserve(height); }

private:
    static double columnStart(const QList<double> &columns, std::size_t index)
    {
        double x = 0;
        for (std::size_t i = 0; i < index; ++i)
            x += columns[static_cast<qsizetype>(i)];
        return x;
    }

    void newPage()
    {
        writer_.newPage();
        y_ = 0;
    }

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
    flow.paragraph(Report::tr("Дата: %1").arg(content.date.toString(QStringLiteral("dd.MM.yyyy"))),
                   body, sectionGap);

    flow.paragraph(Report::tr("Параметры"), heading, gap);
    const QList<double> columns = {flow.mm(14), flow.width() - flow.mm(14) - flow.mm(40),
                                   flow.mm(40)};
    for (const ReportParameter &p : content.parameters) {
        const QString value = p.unit.isEmpty() ? p.value : p.value + QLatin1Char(' ') + p.unit;
        flow.row({p.letter, p.description, value}, columns, body, flow.mm(1));
    }
    flow.paragraph(QString(), body, sectionGap - flow.mm(1));

    flow.paragraph(Report::tr("Состав системы заземления"), heading, gap);
    flow.paragraph(content.composition.isEmpty()
                       ? Report::tr("Не вычислено: состав даёт исследование V(L).")
                       : content.composition,
                   body, gap);
    if (const QString note = otherValuesNote(content.compositionOtherValues); !note.isEmpty())
        flow.paragraph(note, body, gap);
    flow.paragraph(QString(), body, sectionGap - gap);

    flow.paragraph(Report::tr("Исследования"), heading, gap);
    for (const ReportStudy &study : content.studies) {
        const QString name = Report::tr("Исследование %1").arg(study.title);
        if (!study.chart) {
            flow.paragraph(name + Report::tr(": не вычислено."), body, gap);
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
