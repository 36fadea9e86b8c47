#pragma once

// The pages of the window, one row each (tab sheet, caption, what the page
// holds, the button that leads on to the next page and what it does), and the study pages, one row
// each: the page and its study, the controls that show the study (Compute button, chart and series,
// summary memo, and the composition memo on the page that has one) and the chart's texts. Controls
// are named by their objectName. The window builds and connects its pages from these rows, each
// study page builds its controls from its row; a page's placements are in Placements.cpp.

#include <iterator>

#include <QtGlobal>

#include "Pages.h"
#include "Texts.h"
#include "VolumeStudy.h"

// The pages of PageControl1 are the exercise's pages (Page, Pages.h).

struct PageRow {
    Page page;
    const char *sheet;       // the tab sheet's objectName
    const char *caption;     // of its tab
    const char *description; // its tab's tooltip, which assistive technology reads
    const char *next;        // Start or Next, one page on: its objectName; null on the last page
    const char *nextCaption;
    const char *nextDescription; // the button's accessible description
};

// In the order of Page.
inline constexpr PageRow kPages[] = {
    {Page::Title, "TabSheet1", texts::pages[0].caption,
     QT_TRANSLATE_NOOP("Pages", "Название лабораторной работы; «Приступить» — начать"), "BitBtn7",
     texts::pages[0].next, QT_TRANSLATE_NOOP("Pages", "Начать работу: перейти к описанию задания")},
    {Page::Task, "TabSheet2", texts::pages[1].caption,
     QT_TRANSLATE_NOOP("Pages", "Описание задания; здесь вводятся L, L1, D, D1, F, Q, Q1, I, R"),
     "BitBtn9", texts::pages[1].next,
     QT_TRANSLATE_NOOP("Pages", "Перейти к таблице коэффициентов сезонности")},
    {Page::Coefficients, "TabSheet3", texts::pages[2].caption,
     QT_TRANSLATE_NOOP("Pages", "Таблица коэффициентов сезонности; здесь вводятся K1 и K2"),
     "BitBtn8", texts::pages[2].next, QT_TRANSLATE_NOOP("Pages", "Перейти к исследованию V(L)")},
    {Page::StudyL, "TabSheet4", texts::pages[3].caption,
     QT_TRANSLATE_NOOP("Pages", "Исследование V(L): график, итог и состав системы заземления"),
     "BitBtn6", texts::pages[3].next, QT_TRANSLATE_NOOP("Pages", "Перейти к исследованию V(L1)")},
    {Page::StudyL1, "TabSheet5", texts::pages[4].caption,
     QT_TRANSLATE_NOOP("Pages", "Исследование V(L1): график и итог"), "BitBtn4",
     texts::pages[4].next, QT_TRANSLATE_NOOP("Pages", "Перейти к исследованию V(F)")},
    {Page::StudyF, "TabSheet6", texts::pages[5].caption,
     QT_TRANSLATE_NOOP("Pages", "Исследование V(F): график и итог"), nullptr, nullptr, nullptr},
};

constexpr bool PagesInOrder()
{
    for (int i = 0; i < int(std::size(kPages)); ++i)
        if (static_cast<int>(kPages[i].page) != i)
            return false;
    return true;
}
static_assert(PagesInOrder(), "kPages is indexed by Page");

// The objectNames of a study page's controls, and the chart's texts.
struct StudyPageRow {
    StudyKind kind;
    Page page;
    const char *compute; // "Вычислить"
    const char *chart;
    const char *title;  // of the chart
    const char *xTitle; // of its horizontal axis
    const char *series;
    const char *summary;
    const char *composition; // null: the page shows none
};

// In the order of kStudyRows, whose kinds and pages they take.
inline constexpr StudyPageRow kStudyPages[] = {
    {kStudyRows[0].kind, kStudyRows[0].page, "BitBtn1", "Chart1", texts::studies[0].title,
     texts::studies[0].xTitle, "Series1", "Memo14", "Memo15"},
    {kStudyRows[1].kind, kStudyRows[1].page, "BitBtn2", "Chart2", texts::studies[1].title,
     texts::studies[1].xTitle, "PointSeries1", "Memo16", nullptr},
    {kStudyRows[2].kind, kStudyRows[2].page, "BitBtn3", "Chart3", texts::studies[2].title,
     texts::studies[2].xTitle, "PointSeries2", "Memo17", nullptr},
};

// The row of `kind`.
constexpr const StudyPageRow &StudyPageOf(StudyKind kind)
{
    for (const StudyPageRow &row : kStudyPages)
        if (row.kind == kind)
            return row;
    return kStudyPages[0];
}
