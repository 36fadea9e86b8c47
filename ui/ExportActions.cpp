// The table of the export actions, in the order they are added to the window.

#include <QtGlobal>

#include "ResultsExport.h"
#include "StudyPage.h"

// Builds the export commands as data and hands out a view of them. Each row ties a QAction member
// to its texts, its shortcut, the condition that enables it and the function that runs it. A row
// holds nothing of a particular ResultsExport: both the member pointer and the function need an
// object from the caller, so one table serves any number of them. The texts are only marked for
// translation, so code that shows one must translate it in the "ResultsExport" context.
std::span<const ExportAction> ResultsExport::actions()
{
    // Static because the returned span only points at the rows; they are built on the first call
    // and outlive it.
    static const ExportAction table[] = {
        {&ResultsExport::copyPoints, "CopyPointsAction",
         QT_TRANSLATE_NOOP("ResultsExport", "&Копировать точки"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), kPointsGroup, ExportNeeds::FinishedStudy,
         [](ResultsExport &e) { e.copyPointsToClipboard(); }},
        {&ResultsExport::savePoints, "SavePointsAction",
         QT_TRANSLATE_NOOP("ResultsExport", "Сохранить точки в &CSV…"),
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), kPointsGroup, ExportNeeds::FinishedStudy,
         [](ResultsExport &e) { e.savePointsAsCsv(); }},
        {&ResultsExport::saveImage, "SaveImageAction",
         QT_TRANSLATE_NOOP("ResultsExport", "Сохранить график в &PNG…"), QKeySequence(),
         kPictureGroup, ExportNeeds::FinishedStudy,
         [](ResultsExport &e) { e.saveChartAsPng(false); }},
        {&ResultsExport::saveImageAt, "SaveImageAtAction",
         QT_TRANSLATE_NOOP("ResultsExport", "Сохранить график в PNG заданного &размера…"),
         QKeySequence(), kPictureGroup, ExportNeeds::FinishedStudy,
         [](ResultsExport &e) { e.saveChartAsPng(true); }},
        {&ResultsExport::saveSvg, "SaveSvgAction",
         QT_TRANSLATE_NOOP("ResultsExport", "Сохранить график в &SVG…"), QKeySequence(),
         kPictureGroup, ExportNeeds::FinishedStudy, [](ResultsExport &e) { e.saveChartAsSvg(); }},
        {&ResultsExport::saveReport, "SaveReportAction",
         QT_TRANSLATE_NOOP("ResultsExport", "Сохранить &отчёт в PDF…"),
         QKeySequence(Qt::CTRL | Qt::Key_P), kReportGroup, ExportNeeds::NoStudyRunning,
         [](ResultsExport &e) { e.saveReportAsPdf(); }},
        {&ResultsExport::showWhole, "ShowWholeCurveAction",
         QT_TRANSLATE_NOOP("ResultsExport", "Показать &всю кривую"),
         QKeySequence(Qt::CTRL | Qt::Key_0), kViewGroup, ExportNeeds::Points,
         [](ResultsExport &e) {
             // With no current chart the command does nothing, even if it is run while it should
             // be disabled.
             if (e.current_)
                 e.current_->showWholeCurve();
         }},
        {&ResultsExport::openMenu, "ChartMenuAction",
         QT_TRANSLATE_NOOP("ResultsExport", "Меню графика"), QKeySequence(Qt::SHIFT | Qt::Key_F10),
         kNotInMenu, ExportNeeds::Chart, [](ResultsExport &e) { e.showMenu(); }},
    };
    return table;
}
