#pragma once

// The report a student hands in: one PDF on A4 with the exercise's title,
// the date, the eleven parameters with their units, the composition of the
// earthing system and, for every study computed so far, its chart (as
// vectors), the range swept and the optimum. Studies not computed yet are
// listed as such. The text is set in a face with Cyrillic letters, embedded
// in the file.

#include <QDate>
#include <QList>
#include <QString>

class QChart;
class QIODevice;

struct ReportParameter {
    QString letter;      // "L"
    QString description; // "Длина вертикальных электродов"
    QString value;       // as typed: "2,7"
    QString unit;        // "м"; empty for a coefficient
};

struct ReportStudy {
    QString title;           // "V(L)"
    const QChart *chart;     // null when the study has not been computed
    QString summary;         // the study's summary text
    QString optimum;         // the optimum's read-out
    QStringList otherValues; // "L = 3": fields that differed when it was computed
};

struct ReportContent {
    QString title;    // the exercise's title
    QString subtitle; // the laboratory work and its course
    QDate date;
    QList<ReportParameter> parameters;
    QString composition;                // empty when the study V(L) has not been computed
    QStringList compositionOtherValues; // as ReportStudy::otherValues, for the composition
    QList<ReportStudy> studies;
};

// Writes the report to `device` as PDF; false when it could not be written.
bool WriteReport(const ReportContent &content, QIODevice &device);
// Several reports in one PDF, each starting on a new page; the document
// takes the first one's title.
bool WriteReports(const QList<ReportContent> &contents, QIODevice &device);
