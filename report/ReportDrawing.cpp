#include "ReportDrawing.h"

#include <memory>

#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include "ReportChart.h"

namespace {

constexpr int kResolution = 600;                  // dots per inch of the PDF's coordinates
constexpr double kChartAspect = 350.0 / 640.0;    // height of a chart per unit of its width
constexpr QMarginsF kPageMargins(20, 15, 15, 15); // mm: left, top, right, bottom

QString q(const std::string &text)
{
    return QString::fromStdString(text);
}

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
// goes on over the next pages, line by line. Without `draw` it only counts
// the pages the same layout takes.
class Flow {
public:
    Flow(QPagedPaintDevice &device, QPainter &painter, const ReportPageStyle &style, bool draw,
         int pages)
        : device_(device), painter_(painter), style_(style), draw_(draw), total_(pages),
          width_(painter.device()->width()), height_(painter.device()->height())
    {
        markPage();
    }

    double mm(double millimetres) const { return millimetres * kResolution / 25.4; }
    double width() const { return width_; }
    int pages() const { return pages_; }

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
                    if (draw_)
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

    double chartHeight() const { return width_ * kChartAspect; }

    void chart(const ReportChart &chart, const std::string &separator, double spaceAfter)
    {
        const double h = chartHeight();
        reserve(h);
        const double points = width_ * 72 / kResolution; // the chart's width on paper
        if (draw_)
            ReportChartScene(chart, ReportChartLayoutSize(points), separator, style_.whiteCharts)
                .paint(painter_, QRectF(0, y_, width_, h));
        y_ += h + spaceAfter;
    }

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
        if (draw_)
            device_.newPage();
        ++pages_;
        y_ = 0;
        markPage();
    }

    // The page's label and number at its foot, in the bottom margin.
    void markPage()
    {
        if (!draw_ || style_.pageLabel.empty())
            return;
        painter_.save();
        painter_.setFont(face(8));
        painter_.setPen(Qt::black);
        painter_.drawText(QRectF(0, height_ + mm(3), width_, mm(6)), Qt::AlignRight | Qt::AlignTop,
                          q(style_.pageFormat).arg(q(style_.pageLabel)).arg(pages_).arg(total_));
        painter_.restore();
    }

    QPagedPaintDevice &device_;
    QPainter &painter_;
    const ReportPageStyle &style_;
    bool draw_;
    int total_;
    double width_;
    double height_;
    double y_ = 0;
    int pages_ = 1;
};

} // namespace

void SetUpReportPages(QPdfWriter &writer)
{
    writer.setResolution(kResolution);
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, kPageMargins,
                                     QPageLayout::Millimeter));
}

namespace {

// Lays `d` out on `flow`'s pages.
void LayOut(const ReportDocument &d, Flow &flow)
{
    const QFont title = face(16, true);
    const QFont heading = face(13, true);
    const QFont subheading = face(11.5, true);
    const QFont body = face(10.5);
    const QFont bold = face(10.5, true);
    const double gap = flow.mm(2);
    const double sectionGap = flow.mm(6);

    flow.paragraph(q(d.title), title, gap);
    flow.paragraph(q(d.subtitle), body, gap);
    flow.paragraph(q(d.date), body, sectionGap);

    flow.paragraph(q(d.parametersHeading), heading, gap);
    const QList<double> columns = {flow.mm(14), flow.width() - flow.mm(14) - flow.mm(40),
                                   flow.mm(40)};
    for (const ReportParameter &p : d.parameters) {
        const std::string value = p.unit.empty() ? p.text : p.text + ' ' + p.unit;
        flow.row({q(p.letter), q(p.description), q(value)}, columns, body, flow.mm(1));
    }
    flow.paragraph(QString(), body, sectionGap - flow.mm(1));

    flow.paragraph(q(d.compositionHeading), heading, gap);
    flow.paragraph(q(d.composition), body, gap);
    if (!d.compositionNote.empty())
        flow.paragraph(q(d.compositionNote), body, gap);
    flow.paragraph(QString(), body, sectionGap - gap);

    // A study's heading, note, chart, summary and optimum stay together:
    // none of them begins a page alone.
    const auto blockHeight = [&](const ReportStudy &study) {
        if (!study.computed)
            return flow.textHeight(q(study.heading), body, flow.width());
        return flow.textHeight(q(study.heading), subheading, flow.width()) + gap +
               (study.note.empty() ? 0 : flow.textHeight(q(study.note), body, flow.width()) + gap) +
               flow.chartHeight() + gap + flow.textHeight(q(study.summary), body, flow.width()) +
               gap + flow.textHeight(q(study.optimum), bold, flow.width());
    };
    // The heading of the studies stays with the first of them.
    const QString studies = q(d.studiesHeading);
    flow.reserve(flow.textHeight(studies, heading, flow.width()) + gap +
                 (d.studies.empty() ? 0 : blockHeight(d.studies.front())));
    flow.paragraph(studies, heading, gap);
    for (const ReportStudy &study : d.studies) {
        if (!study.computed) {
            flow.paragraph(q(study.heading), body, gap);
            continue;
        }
        const QString name = q(study.heading), note = q(study.note);
        const QString summary = q(study.summary), optimum = q(study.optimum);
        flow.reserve(blockHeight(study));
        flow.paragraph(name, subheading, gap);
        if (!note.isEmpty())
            flow.paragraph(note, body, gap);
        flow.chart(study.chart, d.separator, gap);
        flow.paragraph(summary, body, gap);
        flow.paragraph(optimum, bold, gap);
        flow.paragraph(QString(), body, gap);
    }
}

} // namespace

int DrawReport(const ReportDocument &d, QPainter &painter, QPagedPaintDevice &device,
               const ReportPageStyle &style)
{
    // Pages that say how many there are: the layout counts them first.
    int pages = 0;
    if (!style.pageLabel.empty()) {
        Flow count(device, painter, style, false, 0);
        LayOut(d, count);
        pages = count.pages();
    }
    Flow flow(device, painter, style, true, pages);
    LayOut(d, flow);
    return flow.pages();
}

struct ReportPdf::Writer {
    explicit Writer(QIODevice &device) : pdf(&device) {}
    QPdfWriter pdf;
    QPainter painter;
    bool started = false;
    bool failed = false;
};

ReportPdf::ReportPdf(QIODevice &device) : writer_(std::make_unique<Writer>(device))
{
    SetUpReportPages(writer_->pdf);
    writer_->pdf.setCreator(QStringLiteral("earthing"));
}

ReportPdf::~ReportPdf()
{
    finish();
}

bool ReportPdf::add(const ReportDocument &document, const ReportPageStyle &style)
{
    Writer &w = *writer_;
    if (w.failed)
        return false;
    if (!w.started) {
        w.started = true;
        w.pdf.setTitle(q(document.title));
        if (!w.painter.begin(&w.pdf)) {
            w.failed = true;
            return false;
        }
        w.painter.setRenderHint(QPainter::Antialiasing);
    } else {
        w.pdf.newPage();
    }
    DrawReport(document, w.painter, w.pdf, style);
    return true;
}

bool ReportPdf::finish()
{
    Writer &w = *writer_;
    if (!w.started) {
        // An empty PDF still has its page.
        w.started = true;
        w.failed = !w.painter.begin(&w.pdf);
    }
    if (w.painter.isActive())
        w.failed = !w.painter.end() || w.failed;
    return !w.failed;
}

bool WriteReportPdf(const std::vector<ReportDocument> &documents, QIODevice &device)
{
    ReportPdf pdf(device);
    for (const ReportDocument &document : documents)
        if (!pdf.add(document))
            return false;
    return pdf.finish();
}
