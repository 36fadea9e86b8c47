#pragma once

// The texts in which a study's points leave the program or are read out:
// a table for the clipboard or a CSV file, and the one-line read-out of a
// point. Numbers are written with the user's decimal separator, which the
// caller passes in ("," under Russian regional settings).

#include <string>
#include <string_view>
#include <vector>

#include "Message.h"
#include "VolumeStudy.h"

// The shortest decimal text that reads back as the same 32-bit float, with
// `decimalSeparator` in place of ".": 2.7f gives "2,7" and 53.2673721f gives
// "53,267372" under a decimal comma. Plain digits from 1e-4 to below 1e15 in
// magnitude ("1000000", "0,0125"), an exponent outside that ("1e-05"); "inf",
// "-inf" and "nan" as they are.
std::string FloatText(float value, std::string_view decimalSeparator);

// How a table of points is written.
struct TableFormat {
    std::string fieldSeparator;   // between the fields of a line
    std::string decimalSeparator; // in the numbers
    std::string lineEnd;          // after every line, the last one too
};

// For the clipboard: tab-separated lines ending in "\n", which a spreadsheet
// pastes into cells as numbers.
TableFormat ClipboardFormat(std::string_view decimalSeparator);
// For a CSV file: ";" between fields under a decimal comma, "," otherwise;
// lines end in "\r\n". A field holding the separator, a quote or a line break
// is quoted, its quotes doubled.
TableFormat CsvFormat(std::string_view decimalSeparator);

// One line of a table in `format`: the fields between separators, each
// quoted where it must be, then the line end.
std::string TableLine(const std::vector<std::string> &fields, const TableFormat &format);

// The column headings: the swept value ("L, м", "L1, м" or "F, м", as the
// chart's axis names it), the volume and the number of rods.
std::vector<std::string> TableHeader(StudyKind kind);

// A header line, then one line per point in sweep order: X, V and N, each
// as FloatText writes it, so that every number reads back as the very float
// the study produced.
std::string PointsTable(StudyKind kind, const std::vector<VolumePoint> &points,
                        const TableFormat &format);

// One point read out for the user: "L = 3,135382 м; V = 53,267372 дм³; N = 30".
// Each number as FloatText writes it, as the tables do (N a whole count,
// "30", where the sizing found N; the fraction it left where the system is
// uneconomical); an optimum is introduced as such: "Оптимум: L = ...".
Message PointReadout(StudyKind kind, const VolumePoint &point, bool optimum,
                     std::string_view decimalSeparator);
