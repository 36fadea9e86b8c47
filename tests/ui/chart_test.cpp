// The study charts as a user reads and handles them: round tick values as
// many as the chart's size allows, in the user's decimal separator and
// readable at any magnitude; panning with the right mouse button; and a
// chart that looks the same at a size however it got there. Runs under
// Russian regional settings (decimal comma).

// Mouse events take the window system's road, as a user's do.
#define QTEST_QPA_MOUSE_HANDLING

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScatterSeries>
#include <QTextEdit>
#include <QValueAxis>
#include <QtTest>

#include "ChartAxes.h"
#include "MarkerLayer.h"
#include "WindowFixture.h"

namespace {

QValueAxis *axis(QChartView *view, Qt::Orientation orientation)
{
    return qobject_cast<QValueAxis *>(view->chart()->axes(orientation).value(0));
}

// The texts of the tick labels of one axis, as drawn: the chart's text items
// on the axis's side of the plot area, but for the axis's title.
QStringList tickLabels(QChartView *view, Qt::Orientation orientation)
{
    const QRectF plot = view->chart()->plotArea();
    const QString title = axis(view, orientation)->titleText();
    QStringList labels;
    for (QGraphicsItem *item : view->scene()->items()) {
        auto *text = dynamic_cast<QGraphicsTextItem *>(item);
        if (!text || !text->isVisible() || text->toPlainText() == title)
            continue;
        const QRectF at = text->sceneBoundingRect();
        const bool below = at.top() >= plot.bottom() - 1;
        const bool left = at.right() <= plot.left() + 1;
        if ((orientation == Qt::Horizontal && below && !left) ||
            (orientation == Qt::Vertical && left && !below))
            labels << text->toPlainText();
    }
    return labels;
}

} // namespace

class ChartTest : public QObject, WindowFixture {
    Q_OBJECT

    void computeL()
    {
        showPage(3);
        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QCoreApplication::processEvents();
    }

    void resize(QSize size)
    {
        form_->resize(size);
        QCoreApplication::processEvents();
    }

private slots:
    void init() { QVERIFY(openWindow()); }

    void cleanup() { closeWindow(); }

    void roundTickStep_data()
    {
        QTest::addColumn<double>("span");
        QTest::addColumn<int>("intervals");
        QTest::addColumn<double>("step");
        QTest::newRow("1.35 in 5") << 1.35 << 5 << 0.5;
        QTest::newRow("1.35 in 20") << 1.35 << 20 << 0.1;
        QTest::newRow("0.27 in 4") << 0.27 << 4 << 0.1;
        QTest::newRow("exactly 2 in 1") << 2.0 << 1 << 2.0;
        QTest::newRow("7 in 1") << 7.0 << 1 << 10.0;
        QTest::newRow("huge") << 3e37 << 6 << 5e36;
        QTest::newRow("tiny") << 3e-9 << 3 << 1e-9;
    }
    void roundTickStep()
    {
        QFETCH(double, span);
        QFETCH(int, intervals);
        QFETCH(double, step);
        QCOMPARE(RoundTickStep(span, intervals), step);
    }

    void tickLabelFormat_data()
    {
        QTest::addColumn<double>("low");
        QTest::addColumn<double>("high");
        QTest::addColumn<double>("step");
        QTest::addColumn<QString>("format");
        QTest::newRow("metres") << 2.6 << 4.1 << 0.2 << "%.1f";
        QTest::newRow("volumes") << 53.2 << 53.6 << 0.05 << "%.2f";
        QTest::newRow("whole") << 0.0 << 400.0 << 50.0 << "%.0f";
        QTest::newRow("huge") << 1.0e38 << 1.3e38 << 5e36 << "%.2e";
        QTest::newRow("tiny") << 1e-5 << 4e-5 << 1e-5 << "%.0e";
    }
    void tickLabelFormat()
    {
        QFETCH(double, low);
        QFETCH(double, high);
        QFETCH(double, step);
        QFETCH(QString, format);
        QCOMPARE(QString::fromStdString(TickLabelFormat(low, high, step)), format);
    }

    // The ticks are round values, written with the decimal comma, and a
    // larger chart has more of them.
    void ticksAreRoundAndFollowTheSize()
    {
        computeL();
        QLocale locale = QLocale::system();
        QCOMPARE(locale.decimalPoint(), QStringLiteral(","));
        qsizetype atDesign[2] = {};
        for (const QSize size : {QSize(533, 406), QSize(1400, 1000)}) {
            resize(size);
            for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
                const QValueAxis *a = axis(chartView("Chart1"), o);
                const QStringList labels = tickLabels(chartView("Chart1"), o);
                QVERIFY2(labels.size() >= 3, qPrintable(labels.join(u' ')));
                for (const QString &label : labels) {
                    bool ok = false;
                    const double value = locale.toDouble(label, &ok);
                    QVERIFY2(ok, qPrintable(label));
                    QVERIFY2(!label.contains(u'.'), qPrintable(label));
                    const double inSteps = value / a->tickInterval();
                    QVERIFY2(std::fabs(inSteps - std::round(inSteps)) < 1e-6, qPrintable(label));
                }
                qsizetype &small = atDesign[o == Qt::Horizontal ? 0 : 1];
                if (size.width() == 533)
                    small = labels.size();
                else
                    QVERIFY2(labels.size() > small, qPrintable(labels.join(u' ')));
            }
        }
    }

    // A second Compute with the same fields gives each chart the same round
    // ticks as the first.
    void computingAgainKeepsTheTicks_data()
    {
        QTest::addColumn<int>("page");
        QTest::newRow("V(L)") << 3;
        QTest::newRow("V(F)") << 5;
    }
    void computingAgainKeepsTheTicks()
    {
        QFETCH(int, page);
        QChartView *view = page == 3 ? chartView("Chart1") : chartView("Chart3");
        QPushButton *compute = page == 3 ? button("BitBtn1") : button("BitBtn3");
        showPage(page);
        QStringList first[2], second[2];
        for (QStringList *labels : {first, second}) {
            QTest::mouseClick(compute, Qt::LeftButton);
            QCoreApplication::processEvents();
            for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical}) {
                QCOMPARE(axis(view, o)->tickType(), QValueAxis::TicksDynamic);
                labels[o == Qt::Horizontal ? 0 : 1] = tickLabels(view, o);
            }
        }
        QCOMPARE(second[0], first[0]);
        QCOMPARE(second[1], first[1]);
    }

    // A curve fitted after one with labels of another width (and to a
    // window of another size) gets the axes, plot area and picture it gets
    // on a chart that showed nothing before: the fitting does not depend on
    // what the chart showed.
    void fittingForgetsTheCurveBefore()
    {
        computeL();
        QChartView *view = chartView("Chart1");
        const auto shown = [view] {
            QList<double> ranges;
            for (const Qt::Orientation o : {Qt::Horizontal, Qt::Vertical})
                ranges << axis(view, o)->min() << axis(view, o)->max()
                       << axis(view, o)->tickInterval();
            return ranges;
        };
        const QList<double> fresh = shown();
        const QRectF freshPlot = view->chart()->plotArea();
        const QImage freshPicture = view->grab().toImage();

        const QString current = lineEdit("Edit_I")->text();
        for (const QString &other : {QStringLiteral("1E38"), QStringLiteral("0,001")}) {
            lineEdit("Edit_I")->setText(other);
            computeL();
            QVERIFY(shown() != fresh);
            lineEdit("Edit_I")->setText(current);
            computeL();
            QCOMPARE(shown(), fresh);
            QCOMPARE(view->chart()->plotArea(), freshPlot);
            QCOMPARE(view->grab().toImage(), freshPicture);
        }
    }

    // A click hands its curve to the points layer alone: the hidden series,
    // whose every point Qt would place again on each new curve and range
    // though it never shows them, gets none, and the chart's readers read
    // the curve from the layer.
    void hiddenSeriesGetsNoPoints()
    {
        QScatterSeries *hidden = series("Series1");
        QSignalSpy replaced(hidden, &QXYSeries::pointsReplaced);
        QSignalSpy added(hidden, &QXYSeries::pointAdded);
        computeL();
        lineEdit("Edit_Q")->setText(QStringLiteral("210"));
        computeL();
        QCOMPARE(replaced.size(), 0);
        QCOMPARE(added.size(), 0);
        QCOMPARE(hidden->count(), 0);
        QCOMPARE(points("Series1").size(), 400);
        QCOMPARE(ShownPoints(*hidden), points("Series1"));
    }

    // V(F)'s curves for Q = 210 and 220 Ω·m have ticks of the same step and
    // labels of the same width, their ranges starting a step apart: a click
    // from one to the other leaves the chart's layout as it is (a new tick
    // anchor alone would have Qt lay the whole chart out again), and the
    // chart looks as on a window that showed only that curve.
    void sameTicksKeepTheLayout()
    {
        struct LayoutRequests : QObject {
            int count = 0;
            bool eventFilter(QObject *, QEvent *event) override
            {
                count += event->type() == QEvent::LayoutRequest;
                return false;
            }
        } requests;
        showPage(5);
        QChartView *view = chartView("Chart3");
        const auto computeWith = [this](const char *resistivity) {
            lineEdit("Edit_Q")->setText(QString::fromLatin1(resistivity));
            QTest::mouseClick(button("BitBtn3"), Qt::LeftButton);
            QCoreApplication::processEvents();
        };
        computeWith("210");
        const QImage fresh = view->grab().toImage();
        const QRectF freshPlot = view->chart()->plotArea();
        const QStringList freshLabels = tickLabels(view, Qt::Vertical);
        computeWith("220");
        QVERIFY(tickLabels(view, Qt::Vertical) != freshLabels);
        view->chart()->installEventFilter(&requests);
        for (const char *resistivity : {"210", "220", "210"})
            computeWith(resistivity);
        QCOMPARE(requests.count, 0);
        QCOMPARE(view->chart()->plotArea(), freshPlot);
        QCOMPARE(tickLabels(view, Qt::Vertical), freshLabels);
        QCOMPARE(view->grab().toImage(), fresh);
    }

    // Volumes near the float's limit still give short labels.
    void hugeValuesStayReadable()
    {
        lineEdit("Edit_I")->setText(QStringLiteral("1E38"));
        computeL();
        QVERIFY(points("Series1").size() > 0);
        const QStringList labels = tickLabels(chartView("Chart1"), Qt::Vertical);
        QVERIFY(labels.size() >= 2);
        for (const QString &label : labels)
            QVERIFY2(label.size() <= 10, qPrintable(label));
    }

    // Dragging with the right button pans the chart; a left drag does
    // nothing; a right click without a drag asks for the context menu once;
    // a new Compute shows the whole curve again.
    void panning()
    {
        computeL();
        QValueAxis *x = axis(chartView("Chart1"), Qt::Horizontal);
        QValueAxis *y = axis(chartView("Chart1"), Qt::Vertical);
        const QPointF xRange(x->min(), x->max()), yRange(y->min(), y->max());
        QWidget *viewport = chartView("Chart1")->viewport();
        QSignalSpy menus(chartView("Chart1"), &QWidget::customContextMenuRequested);
        // The chart's menu runs its own loop: it is closed as soon as it shows.
        const auto windowMenus = form_->findChildren<QMenu *>();
        for (QMenu *menu : windowMenus)
            connect(menu, &QMenu::aboutToShow, menu,
                    [menu] { QTimer::singleShot(0, menu, &QMenu::close); });

        QTest::mousePress(viewport, Qt::LeftButton, {}, QPoint(100, 60));
        QTest::mouseMove(viewport, QPoint(200, 120));
        QTest::mouseRelease(viewport, Qt::LeftButton, {}, QPoint(200, 120));
        QCOMPARE(QPointF(x->min(), x->max()), xRange);
        QCOMPARE(QPointF(y->min(), y->max()), yRange);

        QTest::mouseClick(viewport, Qt::RightButton, {}, QPoint(100, 60));
        QCOMPARE(menus.size(), 1);

        // Right and down: the view moves to smaller x and larger V.
        QTest::mousePress(viewport, Qt::RightButton, {}, QPoint(100, 60));
        QTest::mouseMove(viewport, QPoint(140, 90));
        QTest::mouseRelease(viewport, Qt::RightButton, {}, QPoint(140, 90));
        QCOMPARE(menus.size(), 1);
        QVERIFY(x->min() < xRange.x() && x->max() < xRange.y());
        QVERIFY(y->min() > yRange.x() && y->max() > yRange.y());
        QVERIFY(std::fabs((x->max() - x->min()) - (xRange.y() - xRange.x())) < 1e-9);

        QTest::mouseClick(button("BitBtn1"), Qt::LeftButton);
        QCOMPARE(QPointF(x->min(), x->max()), xRange);
        QCOMPARE(QPointF(y->min(), y->max()), yRange);
    }

    // The optimum's ring is drawn whole, wherever the optimum lies: the axes
    // leave room for it beyond the extreme points.
    void optimumRingIsWhole_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("D");
        QTest::newRow("V(L), D 0,01") << 3 << "0,01";
        QTest::newRow("V(L1), defaults") << 4 << "0,07";
        QTest::newRow("V(F), defaults") << 5 << "0,07";
    }
    void optimumRingIsWhole()
    {
        QFETCH(int, page);
        QFETCH(QString, D);
        lineEdit("Edit_D")->setText(D);
        showPage(page);
        QPushButton *compute[] = {button("BitBtn1"), button("BitBtn2"), button("BitBtn3")};
        QTest::mouseClick(compute[page - 3], Qt::LeftButton);
        QCoreApplication::processEvents();
        StudyPage *shown = exports()->current();
        StudyChart *chart = shown ? shown->chart() : nullptr;
        QVERIFY(chart && chart->optimumIndex() >= 0);
        QChartView *view = chart->view();
        const QRectF plot = view->viewportTransform().mapRect(
            view->chart()->mapRectToScene(view->chart()->plotArea()));
        const QScatterSeries *ring = chart->optimumMarker();
        const qreal reach = (ring->markerSize() + ring->pen().widthF()) / 2;
        const QPointF at = chart->exactPosition(chart->optimumIndex());
        const QRectF drawn(at - QPointF(reach, reach), QSizeF(2 * reach, 2 * reach));
        QVERIFY2(plot.contains(drawn), qPrintable(QStringLiteral("ring at %1,%2 in %3,%4 %5x%6")
                                                      .arg(at.x())
                                                      .arg(at.y())
                                                      .arg(plot.x())
                                                      .arg(plot.y())
                                                      .arg(plot.width())
                                                      .arg(plot.height())));
    }

    // The study's points are painted by one item over their hidden series,
    // each circle stamped from one drawn to a 64th of a pixel: the chart
    // looks as the series would draw it, the optimum's ring on top, also
    // with the curve panned partly out of the plot area. Drawn to the pixel,
    // a stamp and the circle it stands for differ only where a circle's edge
    // passes within that 64th of a pixel's centre: a few pixels on the edge
    // of a circle, red in one and background in the other. The layer's
    // drawing of each circle on its own is the series' own, pixel for pixel.
    void pointsLookAsTheSeriesDrawsThem_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QPoint>("pan");
        QTest::addColumn<QSize>("window"); // resized to after the first picture
        QTest::newRow("V(L)") << 3 << QPoint() << QSize();
        QTest::newRow("V(L1), panned") << 4 << QPoint(-70, 50) << QSize();
        QTest::newRow("V(F), panned") << 5 << QPoint(60, -40) << QSize();
        QTest::newRow("V(L), window enlarged") << 3 << QPoint() << QSize(701, 523);
    }
    void pointsLookAsTheSeriesDrawsThem()
    {
        QFETCH(int, page);
        QFETCH(QPoint, pan);
        QFETCH(QSize, window);
        showPage(page);
        QPushButton *compute[] = {button("BitBtn1"), button("BitBtn2"), button("BitBtn3")};
        QChartView *views[] = {chartView("Chart1"), chartView("Chart2"), chartView("Chart3")};
        QTest::mouseClick(compute[page - 3], Qt::LeftButton);
        QChartView *view = views[page - 3];
        view->chart()->scroll(pan.x(), pan.y());
        QCoreApplication::processEvents();
        QImage stamped = view->grab().toImage();
        if (window.isValid()) {
            resize(window);
            stamped = view->grab().toImage();
        }

        MarkerLayer *layer = nullptr;
        for (QGraphicsItem *item : view->scene()->items())
            if (auto *found = dynamic_cast<MarkerLayer *>(item))
                layer = found;
        QVERIFY(layer);
        layer->setReferenceDrawing(true);
        QCoreApplication::processEvents();
        const QImage drawn = view->grab().toImage();
        auto *series = static_cast<QScatterSeries *>(view->chart()->series().value(0));
        QVERIFY(!series->isVisible());
        layer->hide();
        series->setVisible(true);
        series->replace(layer->points());
        QCoreApplication::processEvents();
        const QImage own = view->grab().toImage();
        QCOMPARE(drawn, own);

        const QRgb red = qRgb(255, 0, 0);
        int redPixels = 0, differing = 0, maxChannel = 0;
        for (int y = 0; y < drawn.height(); ++y)
            for (int x = 0; x < drawn.width(); ++x) {
                const QRgb a = drawn.pixel(x, y), b = stamped.pixel(x, y);
                redPixels += a == red;
                if (a == b)
                    continue;
                ++differing;
                maxChannel =
                    std::max({maxChannel, std::abs(qRed(a) - qRed(b)),
                              std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
                QVERIFY2(a == red || b == red, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            }
        QVERIFY2(redPixels > 100, qPrintable(QString::number(redPixels)));
        qInfo("%d of %d red pixels differ, by up to %d in a channel", differing, redPixels,
              maxChannel);
        QVERIFY2(differing * 200 <= redPixels, qPrintable(QString::number(differing)));
    }

    // After a very large window, the page at the design size is as it is
    // there from the start: the chart has shrunk back above the summary.
    // (The chart alone is made large: a window of that size would need a
    // picture of hundreds of megabytes offscreen.)
    void chartShrinksBack()
    {
        computeL();
        const QRect chart = chartView("Chart1")->geometry();
        const QRectF plot = chartView("Chart1")->chart()->plotArea();
        chartView("Chart1")->resize(12000, 9000);
        QTest::qWait(20);
        resize(QSize(600, 500));
        resize(QSize(533, 406));
        QCOMPARE(chartView("Chart1")->geometry(), chart);
        QCOMPARE(chartView("Chart1")->chart()->plotArea(), plot);
        QVERIFY(chartView("Chart1")->geometry().bottom() < memo("Memo14")->geometry().top());
    }
};

int main(int argc, char *argv[])
{
    // Regional settings with a decimal comma; Qt reads them from the environment.
    qputenv("LC_ALL", "ru_RU.UTF-8");
    QApplication application(argc, argv);
    ChartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "chart_test.moc"
