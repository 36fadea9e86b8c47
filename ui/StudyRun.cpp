#include "StudyRun.h"

#include <QChartView>
#include <QTextEdit>

#include "ChartAxes.h"
#include "Dialogs.h"
#include "Extended.h"
#include "MarkerLayer.h"
#include "NumberSettings.h"
#include "Translation.h"

StudyRun::StudyRun(StudyKind kind, Dialogs &dialogs, QWidget *window, QChartView *chart,
                   MarkerLayer *points, QTextEdit *summary, QTextEdit *composition,
                   const bool &abandoned)
    : kind_(kind), dialogs_(dialogs), window_(window), chart_(chart), layer_(points),
      summary_(summary), composition_(composition), abandoned_(abandoned)
{
}

StudyRun::~StudyRun()
{
    showPoints();
}

void StudyRun::Warn(const Message &text, const Message &caption)
{
    showPoints();
    // The logarithm's reports come to the front and block every window until closed.
    const Owner owner = IsLogarithmReport(text, caption) ? Owner::NoneOnTop : Owner::None;
    dialogs_.message(window_, ModelText(text), ModelText(caption), owner);
    if (abandoned_)
        throw StudyAbandoned{};
}

SweepAnswer StudyRun::WarnAtSweepPoint(const Message &text, const Message &caption)
{
    showPoints();
    const StudyChoice choice = dialogs_.sweepWarning(window_, ModelText(text), ModelText(caption));
    if (abandoned_)
        throw StudyAbandoned{};
    return choice == StudyChoice::EndStudy ? SweepAnswer::EndStudy : SweepAnswer::GoOn;
}

void StudyRun::ShowEnded(const Message &)
{
    showPoints();
    // An earlier study's summary would tell of another curve than the one shown.
    const float lastX = points_.isEmpty() ? 0.0f : static_cast<float>(points_.back().x());
    summary_->setPlainText(ModelText(EndedNote(kind_, static_cast<std::size_t>(points_.size()),
                                               lastX, RegionalDecimalSeparator())));
}

void StudyRun::ShowComposition(const Message &text)
{
    if (composition_)
        composition_->setPlainText(ModelText(text));
}

void StudyRun::ClearPoints()
{
    points_.clear();
    pointsChanged_ = true;
    cleared_ = true;
}

void StudyRun::AddPoint(const VolumePoint &point)
{
    // The sweep delivers X in increasing order, so appending keeps the curve sorted.
    points_.append(QPointF(static_cast<double>(point.X), static_cast<double>(point.V)));
    pointsChanged_ = true;
}

void StudyRun::ShowSummary(const Message &text)
{
    showPoints();
    // A line feed in the text is a line break of the memo.
    summary_->setPlainText(ModelText(text));
}

void StudyRun::showPoints()
{
    if (!pointsChanged_)
        return;
    pointsChanged_ = false;
    layer_->setPoints(points_);

    if (!points_.isEmpty())
        FitAxesToPoints(chart_->chart(), points_);
}
