#pragma once

// The window's results: for each study, the last result it finished with,
// the texts of the eleven parameter fields it was computed from, and whether
// the curve on its page still shows that result. The charts' read-outs and
// markers, the exports and the report read it here, and follow its changes.

#include <map>

#include <QObject>
#include <QString>
#include <QStringList>

#include "ReportDocument.h"
#include "VolumeStudy.h"

// "V(L)", "V(L1)", "V(F)": a study's title, as its page calls it.
QString StudyTitle(StudyKind kind);

class ResultsStore : public QObject {
    Q_OBJECT
public:
    explicit ResultsStore(QObject *parent = nullptr);

    // A study has finished with `result`, computed from `parameterTexts`,
    // which were read as `values`.
    void setResult(StudyKind kind, const StudyResult &result, const QStringList &parameterTexts,
                   const FieldValues &values);
    // The curve of `kind` no longer shows a finished study (one ended with an
    // error after clearing it): nothing to read out, mark or export.
    void clear(StudyKind kind);

    // The page of `kind` shows a finished study.
    bool current(StudyKind kind) const;
    // The study's result; empty unless current.
    const StudyResult &result(StudyKind kind) const;
    const QStringList &parameterTexts(StudyKind kind) const;
    const FieldValues &parameterValues(StudyKind kind) const;
    // Index in result().Points of the optimum, -1 when not current.
    int optimumIndex(StudyKind kind) const;
    // The read-out of point `index` of a current result: "L = 3,135382 м;
    // V = 53,267372 дм³; N = 30", the optimum introduced as such.
    QString readout(StudyKind kind, int index) const;

signals:
    // The result of `kind` was set or cleared.
    void changed(StudyKind kind);

private:
    struct Entry {
        StudyResult result;
        QStringList parameterTexts;
        FieldValues parameterValues;
        int optimumIndex = -1;
        bool current = false;
    };
    const Entry &entry(StudyKind kind) const;

    std::map<StudyKind, Entry> entries_;
};
