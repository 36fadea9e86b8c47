#include "StudyPage.h"

#include <algorithm>

#include <QChartView>
#include <QScatterSeries>
#include <QTextDocument>
#include <QTextEdit>
#include <QValueAxis>

#include "ChartAxes.h"
#include "Dialogs.h"
#include "Extended.h"

namespace {

// Sets a result memo's text. The same text again (Compute clicked with the
// same parameters) keeps the layout it has: laying it out anew costs as much
// as drawing the curve.
void setMemoText(QTextEdit *memo, const QString &text)
{
    QString raw = text;
    raw.replace(u'\n', QChar::ParagraphSeparator);
    if (memo->document()->toRawText() != raw)
        memo->setPlainText(text);
}

// The same points, exactly (QPointF's own comparison is fuzzy).
bool samePoints(const QList<QPointF> &a, const QList<QPointF> &b)
{
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [](QPointF p, QPointF q) { return p.x() == q.x() && p.y() == q.y(); });
}

} // namespace

StudyPage::StudyPage(Dialogs &dialogs, QWidget *window, QChartView *chart, QScatterSeries *series,
                     QTextEdit *summary, QTextEdit *composition, const bool &abandoned)
    : dialogs_(dialogs), window_(window), chart_(chart), series_(series), summary_(summary),
      composition_(composition), abandoned_(abandoned)
{
}

StudyPage::~StudyPage()
{
    showPoints();
}

void StudyPage::Warn(const std::string &text, const std::string &caption)
{
    showPoints();
    // The logarithm's reports come to the front and block every window until closed.
    const Owner owner = IsLogarithmReport(text, caption) ? Owner::NoneOnTop : Owner::None;
    dialogs_.message(window_, QString::fromStdString(text), QString::fromStdString(caption), owner);
    if (abandoned_)
        throw StudyAbandoned{};
}

SweepAnswer StudyPage::WarnAtSweepPoint(const std::string &text, const std::string &caption)
{
    showPoints();
    const StudyChoice choice = dialogs_.sweepWarning(window_, QString::fromStdString(text),
                                                     QString::fromStdString(caption));
    if (abandoned_)
        throw StudyAbandoned{};
    return choice == StudyChoice::EndStudy ? SweepAnswer::EndStudy : SweepAnswer::GoOn;
}

void StudyPage::ShowEnded(const std::string &note)
{
    showPoints();
    // Below what the memo holds: the summary of an earlier study, which the
    // note tells apart from the curve now shown.
    const QString text = summary_->toPlainText();
    summary_->setPlainText(text.isEmpty() ? QString::fromStdString(note)
                                          : text + u'\n' + QString::fromStdString(note));
}

void StudyPage::ShowComposition(const std::string &text)
{
    if (composition_)
        setMemoText(composition_, QString::fromStdString(text));
}

void StudyPage::ClearPoints()
{
    points_.clear();
    pointsChanged_ = true;
    cleared_ = true;
}

void StudyPage::AddPoint(const VolumePoint &point)
{
    // The sweep delivers X in increasing order, so appending keeps the series sorted.
    points_.append(QPointF(static_cast<double>(point.X), static_cast<double>(point.V)));
    pointsChanged_ = true;
}

void StudyPage::ShowSummary(const std::string &text)
{
    showPoints();
    // A line feed in the text is a line break of the memo.
    setMemoText(summary_, QString::fromStdString(text));
}

void StudyPage::showPoints()
{
    if (!pointsChanged_)
        return;
    pointsChanged_ = false;
    // The same points again (Compute clicked with the same parameters) need
    // no new drawing.
    if (!samePoints(series_->points(), points_))
        series_->replace(points_);

    if (!points_.isEmpty())
        FitAxesToPoints(chart_->chart(), points_);
}
