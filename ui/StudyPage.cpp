#include "StudyPage.h"

#include <algorithm>
#include <cmath>

#include <QChartView>
#include <QScatterSeries>
#include <QTextEdit>
#include <QValueAxis>

#include "ChartAxes.h"
#include "Dialogs.h"
#include "Extended.h"

namespace {

// Sets an axis to span [low, high] with a small margin, so that the curve
// fills the chart and the markers at its ends are drawn whole. A single value
// gets a band around it: a flat curve (every V the same) lies mid-chart.
void spanAxis(QAbstractAxis *axis, double low, double high)
{
    auto *valueAxis = qobject_cast<QValueAxis *>(axis);
    if (!valueAxis)
        return;
    const double margin = low == high ? std::max(std::fabs(low) * 0.01, 1.0) : (high - low) * 0.02;
    SetAxisRange(valueAxis, low - margin, high + margin);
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

void StudyPage::ShowComposition(const std::string &text)
{
    if (composition_)
        composition_->setPlainText(QString::fromStdString(text));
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
    summary_->setPlainText(QString::fromStdString(text));
}

void StudyPage::showPoints()
{
    if (!pointsChanged_)
        return;
    pointsChanged_ = false;
    series_->replace(points_);

    if (points_.isEmpty())
        return;
    double xLow = points_.front().x(), xHigh = xLow;
    double yLow = points_.front().y(), yHigh = yLow;
    for (const QPointF &p : points_) {
        xLow = std::min(xLow, p.x());
        xHigh = std::max(xHigh, p.x());
        yLow = std::min(yLow, p.y());
        yHigh = std::max(yHigh, p.y());
    }
    QChart *chart = chart_->chart();
    spanAxis(chart->axes(Qt::Horizontal, series_).value(0), xLow, xHigh);
    spanAxis(chart->axes(Qt::Vertical, series_).value(0), yLow, yHigh);
}
