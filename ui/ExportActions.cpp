#include "ExportActions.h"

#include "ResultsExport.h"
#include "StudyPage.h"

std::span<const ExportAction> ResultsExport::actions()
{
    static const ExportAction table[] = {
        {&ResultsExport::copyPoints, "CopyPointsAction", "&Копировать точки",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C), kPointsGroup, ExportNeeds::FinishedStudy,
         [](ResultsExport &e) { e.copyPointsToClipboard(); }},
        {&ResultsExport::savePoints, "SavePointsAction", "Сохранить точки в &CSV…",
         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S), kPointsGroup, ExportNeeds::FinishedStudy,
         [](ResultsExport &e) { e.savePointsAsCsv(); }},
        {&ResultsExport::saveImage, "SaveImageAction", "Сохранить график в &PNG…", QKeySequence(),
         kPictureGroup, ExportNeeds::FinishedStudy,
         [](ResultsExport &e) { e.saveChartAsPng(false); }},
        {&ResultsExport::saveImageAt, "SaveImageAtAction",
         "Сохранить график в PNG заданного &размера…", QKeySequence(), kPictureGroup,
         ExportNeeds::FinishedStudy, [](ResultsExport &e) { e.saveChartAsPng(true); }},
        {&ResultsExport::saveSvg, "SaveSvgAction", "Сохранить график в &SVG…", QKeySequence(),
         kPictureGroup, ExportNeeds::FinishedStudy, [](ResultsExport &e) { e.saveChartAsSvg(); }},
        {&ResultsExport::saveReport, "SaveReportAction", "Сохранить &отчёт в PDF…",
         QKeySequence(Qt::CTRL | Qt::Key_P), kReportGroup, ExportNeeds::NoStudyRunning,
         [](ResultsExport &e) { e.saveReportAsPdf(); }},
        {&ResultsExport::showWhole, "ShowWholeCurveAction", "Показать &всю кривую",
         QKeySequence(Qt::CTRL | Qt::Key_0), kViewGroup, ExportNeeds::Points,
         [](ResultsExport &e) {
             if (e.current_)
                 e.current_->showWholeCurve();
         }},
        {&ResultsExport::openMenu, "ChartMenuAction", "Меню графика",
         QKeySequence(Qt::SHIFT | Qt::Key_F10), kNotInMenu, ExportNeeds::Chart,
         [](ResultsExport &e) { e.showMenu(); }},
    };
    return table;
}
