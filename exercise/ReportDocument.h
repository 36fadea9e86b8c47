#pragma once

// The report a student hands in, as a document built once from data: what it
// says and in which order, every text final. Each face draws it: the window
// and the teachers' key as PDF (report/ReportDrawing.h), the page for
// printing (web/src/report.ts, from its JSON).
//
// In order: the title, the subtitle and the date; the eleven parameters as
// typed, with their units; the composition of the earthing system (which
// V(L) computes) and its note; then for each study its heading and either
// that it is not computed yet, or its note, its chart, its summary and its
// optimum's read-out. A note names the fields whose values differ from those
// the result was computed from: «Вычислено при других значениях полей:
// L = 2,7.», with the texts typed then. Values are compared as the record
// holds them (32-bit), so "2,7 " and "2,7" are the same value.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ChartScale.h"
#include "ParameterTable.h"
#include "Texts.h"
#include "VolumeStudy.h"

struct ReportParameter {
    std::string letter;      // "L"
    std::string description; // "Длина вертикальных электродов"
    std::string text;        // as typed: "2,7"
    std::string unit;        // "м"; empty for a coefficient
};

struct ReportTick {
    double value;
    std::string label; // with the decimal separator of the report: "3,2"
};

struct ReportAxis {
    std::string title;
    AxisScale scale;
    std::vector<ReportTick> ticks;
};

struct ReportChart {
    std::string title; // "Зависимость ... V(L)"
    ReportAxis x, y;   // the swept value (m) and V (dm^3)
    std::vector<VolumePoint> points;
    int optimum = -1; // index of the ringed point, -1 for none
};

struct ReportStudy {
    std::string title;   // "V(L)"
    std::string heading; // "Исследование V(L)"; not computed: "Исследование V(L): не вычислено."
    bool computed = false;
    std::string note; // empty when computed with the values the fields hold
    ReportChart chart;
    std::string summary;
    std::string optimum; // the optimum's read-out: "Оптимум: L = 3,135382 м; ..."
};

struct ReportDocument {
    std::string title;    // the exercise's title
    std::string subtitle; // the laboratory work and its course
    std::string date;     // "Дата: 03.01.2027"
    std::string parametersHeading;
    std::vector<ReportParameter> parameters;
    std::string compositionHeading;
    std::string composition; // "Не вычислено: ..." until V(L) is computed
    std::string compositionNote;
    std::string studiesHeading;
    std::vector<ReportStudy> studies; // in the order of the pages
    std::string separator;            // the decimal separator of its numbers: "," or "."
};

// The eleven values as read into the record, in the table's order; none
// where a text could not be read.
using FieldValues = std::array<std::optional<float>, kParameterCount>;
using FieldTexts = std::array<std::string, kParameterCount>;

// A study as the face holds it: null `result` when it is not computed (or
// was ended, or failed), else the finished result and the fields' texts and
// values it was computed from.
struct ReportStudyInput {
    StudyKind kind;
    const StudyResult *result = nullptr;
    FieldTexts texts;
    FieldValues values;
};

// The room a report chart's axes have, in the pixels of its layout, which
// its range and ticks are fitted to.
struct ReportChartFrame {
    double plotWidth, plotHeight;
    double reach; // how far the optimum's ring reaches from its point's centre
    AxisLabelMetrics labels;
};
// The frame of the charts the report draws (report/ReportDrawing.cpp lays
// them out so).
extern const ReportChartFrame kReportChartFrame;

struct ReportInput {
    std::string date;                      // "03.01.2027"
    std::string separator;                 // the decimal separator of the read-outs and ticks
    FieldTexts texts;                      // the fields as they stand
    FieldValues values;                    // and as they read
    std::vector<ReportStudyInput> studies; // in the order of the pages
    ReportChartFrame frame = kReportChartFrame;
    // The report's language: each message of the model, and each text of the
    // exercise as a message without arguments, as the face translates it;
    // none gives them as the exercise writes them (Text).
    std::function<std::string(const Message &)> translate = nullptr;
};

ReportDocument BuildReport(const ReportInput &input);

// The note of a result computed from `then` beside fields that hold `now`,
// `format` with the fields for %1; empty when every value is the same.
std::string ChangedFieldsNote(const FieldTexts &thenTexts, const FieldValues &then,
                              const FieldValues &now,
                              const char *format = texts::web::reportOtherFields);

// The chart of a finished study's points, fitted to `frame`.
ReportChart MakeReportChart(StudyKind kind, const StudyResult &result, int optimum,
                            const ReportChartFrame &frame, const std::string &separator);

// The document as JSON (UTF-8), for the page to draw.
std::string ReportJson(const ReportDocument &document);
