#pragma once

// The report document drawn on A4 with QPainter: the text set in a face with
// Cyrillic letters (embedded in a PDF), each chart as vectors, a block that
// does not fit on the rest of a page starting on the next. The window's PDF
// and the teachers' key are drawn here.

#include <string>
#include <vector>

#include "ReportDocument.h"

#include <memory>

class QIODevice;
class QPagedPaintDevice;
class QPainter;
class QPdfWriter;

// The page setup of a report: A4, margins of 20 mm on the left and 15 mm
// elsewhere, 600 dots per inch.
void SetUpReportPages(QPdfWriter &writer);

// How a report's pages are marked and its charts drawn; the window's report
// takes the defaults.
struct ReportPageStyle {
    // When not empty, every page says it at its foot with "страница k из n"
    // (of the document's pages): «Вариант 7 · страница 2 из 3».
    std::string pageLabel;
    std::string pageFormat = "%1 · страница %2 из %3"; // the label, k and n
    bool whiteCharts = false;                          // the charts on white, not the window's grey
};

// Draws `document` from the top of the current page of `device`, on which
// `painter` is active, starting a new page (device.newPage()) where it runs
// over. Returns the number of pages it took.
int DrawReport(const ReportDocument &document, QPainter &painter, QPagedPaintDevice &device,
               const ReportPageStyle &style = {});

// A PDF of reports, each starting on a new page, drawn one after the other:
// only the PDF grows, each document can go once drawn. The PDF takes the
// first one's title.
class ReportPdf {
public:
    explicit ReportPdf(QIODevice &device);
    ~ReportPdf();
    // Draws `document` on pages of its own; false when the PDF cannot be written.
    bool add(const ReportDocument &document, const ReportPageStyle &style = {});
    // Ends the PDF; false when it could not be written.
    bool finish();

private:
    struct Writer;
    std::unique_ptr<Writer> writer_;
};

// Writes the documents to `device` as one PDF, each starting on a new page;
// the PDF takes the first one's title. False when it could not be written.
bool WriteReportPdf(const std::vector<ReportDocument> &documents, QIODevice &device);
