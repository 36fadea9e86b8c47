// The yardstick of the window's start-up: a bare Qt program with a main
// window of the window's size, six tabs, and three chart views with a line
// series each on the last three, as the study pages have. Prints the moment
// of its first paint as startup_probe does, for scripts/startup.

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QTabWidget>
#include <QVBoxLayout>

#include "FirstPaint.h"
#include "Placements.h"

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.resize(kDesignClientSize);
    auto *tabs = new QTabWidget(&window);
    (new QVBoxLayout(&window))->addWidget(tabs);
    for (int page = 0; page < 6; ++page) {
        auto *sheet = new QWidget;
        tabs->addTab(sheet, QStringLiteral("Page %1").arg(page + 1));
        if (page < 3)
            continue;
        auto *series = new QLineSeries;
        for (int x = 0; x <= 10; ++x)
            series->append(x, x * x);
        auto *chart = new QChart;
        chart->addSeries(series);
        chart->createDefaultAxes();
        (new QVBoxLayout(sheet))->addWidget(new QChartView(chart));
    }
    FirstPaint firstPaint([] {
        FirstPaint::printTime();
        QCoreApplication::quit();
    });
    application.installEventFilter(&firstPaint);
    window.show();
    return QApplication::exec();
}
