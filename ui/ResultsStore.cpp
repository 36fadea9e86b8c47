/*
 * Keeps one entry per study kind and announces each change through changed(). setResult() and
 * clear() replace the entry before they signal, so a listener that reads back at once gets the new
 * state. The getters go through entry(), which also answers for a kind not stored yet.
 */
#include "ResultsStore.h"

#include "NumberSettings.h"
#include "Optimum.h"
#include "Pages.h"
#include "PointsText.h"
#include "Translation.h"

QString StudyTitle(StudyKind kind)
{
    return QString::fromUtf8(StudyRowOf(kind).title);
}

ResultsStore::ResultsStore(QObject *parent) : QObject(parent)
{
    setObjectName(QStringLiteral("ResultsStore"));
}

void ResultsStore::setResult(StudyKind kind, const StudyResult &result,
                             const QStringList &parameterTexts, const FieldValues &values)
{
    Entry &e = entries_[kind];
    e.result = result;
    e.parameterTexts = parameterTexts;
    e.parameterValues = values;
    e.current = true;
    // Worked out once and kept, so readout() only compares indexes.
    e.optimumIndex = OptimumIndex(e.result);
    emit changed(kind);
}

void ResultsStore::clear(StudyKind kind)
{
    entries_[kind] = Entry{};
    emit changed(kind);
}

const ResultsStore::Entry &ResultsStore::entry(StudyKind kind) const
{
    // One shared empty entry stands in for a missing kind: the getters return references, and a
    // lookup must not add to the map.
    static const Entry none;
    const auto found = entries_.find(kind);
    return found == entries_.end() ? none : found->second;
}

bool ResultsStore::current(StudyKind kind) const
{
    return entry(kind).current;
}

const StudyResult &ResultsStore::result(StudyKind kind) const
{
    return entry(kind).result;
}

const QStringList &ResultsStore::parameterTexts(StudyKind kind) const
{
    return entry(kind).parameterTexts;
}

const FieldValues &ResultsStore::parameterValues(StudyKind kind) const
{
    return entry(kind).parameterValues;
}

int ResultsStore::optimumIndex(StudyKind kind) const
{
    return entry(kind).optimumIndex;
}

QString ResultsStore::readout(StudyKind kind, int index) const
{
    // The index must lie within Points; it is not checked here.
    const Entry &e = entry(kind);
    return ModelText(PointReadout(kind, e.result.Points[index], index == e.optimumIndex,
                                  RegionalDecimalSeparator()));
}
