#include "ReportChart.h"

#include <algorithm>

#include <QChart>
#include <QFont>
#include <QGraphicsLayout>
#include <QGraphicsScene>
#include <QLocale>
#include <QPainter>
#include <QScatterSeries>
#include <QValueAxis>

namespace {

constexpr double kChartAspect = 350.0 / 640.0; // height of a chart per unit of its width
constexpr double kWidestLayout = 640;          // pixels
constexpr double kTextPixels = 11;             // the window's text on its charts
constexpr double kLeastChartText = 9;          // points: a chart's smallest text on paper
const QColor kSilver(192, 192, 192);           // the window's chart background
// The margins of the window's charts at the window's size (622 by 329
// pixels): 1 % of it on the left, top and bottom, 3 % on the right.
const QMargins kMargins(6, 3, 18, 3);
constexpr double kPointSize = 5;    // the points' circles, pixels
constexpr double kOptimumSize = 13; // the optimum's ring
const QColor kOptimumColour(0, 0, 128);

QFont chartFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(int(kTextPixels));
    return font;
}

QValueAxis *makeAxis(const ReportAxis &a, const QFont &font)
{
    auto *axis = new QValueAxis;
    axis->setTitleText(QString::fromStdString(a.title));
    axis->setTitleFont(font);
    axis->setLabelsFont(font);
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(a.scale.anchor);
    axis->setTickInterval(a.scale.step);
    axis->setLabelFormat(QString::fromStdString(a.scale.format));
    axis->setRange(a.scale.low, a.scale.high);
    return axis;
}

} // namespace

QSizeF ReportChartLayoutSize(double paperWidthPoints)
{
    // Laid out narrower where its smallest text would come out below
    // kLeastChartText on paper, and so drawn larger.
    const double width = std::min(kWidestLayout, paperWidthPoints * kTextPixels / kLeastChartText);
    return {width, width * kChartAspect};
}

struct ReportChartScene::Scene {
    QGraphicsScene scene; // owns the chart
};

ReportChartScene::ReportChartScene(const ReportChart &c, QSizeF size, const std::string &separator,
                                   bool white)
    : scene_(std::make_unique<Scene>())
{
    const QFont font = chartFont();
    chart_ = new QChart;
    chart_->setAnimationOptions(QChart::NoAnimation);
    chart_->setTitle(QString::fromStdString(c.title));
    chart_->setTitleFont(font);
    chart_->legend()->hide();
    chart_->setBackgroundBrush(white ? QColor(Qt::white) : kSilver);
    chart_->setBackgroundRoundness(0);
    chart_->layout()->setContentsMargins(0, 0, 0, 0);
    chart_->setMargins(kMargins);
    QLocale locale = separator == "," ? QLocale(QLocale::Russian) : QLocale::c();
    locale.setNumberOptions(QLocale::OmitGroupSeparator);
    chart_->setLocale(locale);
    chart_->setLocalizeNumbers(true);

    QList<QPointF> points;
    points.reserve(qsizetype(c.points.size()));
    for (const VolumePoint &p : c.points)
        points.append(QPointF(p.X, p.V));
    auto *series = new QScatterSeries;
    series->setColor(Qt::red);
    series->setPen(Qt::NoPen);
    series->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    series->setMarkerSize(kPointSize);
    series->replace(points);
    auto *optimum = new QScatterSeries;
    optimum->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    optimum->setMarkerSize(kOptimumSize);
    optimum->setBrush(Qt::NoBrush);
    optimum->setPen(QPen(kOptimumColour, 1.5));
    if (c.optimum >= 0 && c.optimum < points.size())
        optimum->append(points[c.optimum]);
    chart_->addSeries(series);
    chart_->addSeries(optimum);
    for (const auto &[a, side] : {std::pair{&c.x, Qt::AlignBottom}, {&c.y, Qt::AlignLeft}}) {
        QValueAxis *axis = makeAxis(*a, font);
        chart_->addAxis(axis, side);
        series->attachAxis(axis);
        optimum->attachAxis(axis);
    }
    scene_->scene.addItem(chart_);
    chart_->setGeometry(QRectF(QPointF(0, 0), size));
    // Lays the chart out now: the layout is otherwise done in the event loop.
    chart_->layout()->activate();
}

ReportChartScene::~ReportChartScene() = default;

void ReportChartScene::paint(QPainter &painter, const QRectF &target)
{
    scene_->scene.render(&painter, target, chart_->geometry(), Qt::IgnoreAspectRatio);
}
