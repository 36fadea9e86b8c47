#pragma once

// The pages of the window, one row each (tab sheet, caption, what the page
// holds, the button that leads on to the next page and what it does), and the study pages, one row
// each: the page and its study, the controls that show the study (Compute button, chart and series,
// summary memo, and the composition memo on the page that has one), the chart's texts and the
// button's handler. The window builds and connects its pages, and runs each study, from these rows.

#include <iterator>

#include <QtGlobal>

#include "Texts.h"
#include "Unit1.h"
#include "VolumeStudy.h"

// A member of the form together with its objectName.
template <class Control>
struct Named {
    Control *TForm1::*member;
    const char *name;
};
#define NAMED(member)                                                                              \
    {                                                                                              \
        &TForm1::member, #member                                                                   \
    }

struct PageRow {
    Page page;
    Named<QWidget> sheet;
    const char *caption;     // of its tab
    const char *description; // its tab's tooltip, which assistive technology reads
    Named<QPushButton> next; // Start or Next: one page on; null member on the last page
    const char *nextCaption;
    const char *nextDescription; // the button's accessible description
};

// In the order of Page.
inline constexpr PageRow kPages[] = {
    {Page::Title, NAMED(TabSheet1), texts::pages[0].caption,
     QT_TRANSLATE_NOOP("Pages", "Название лабораторной работы; «Приступить» — начать"),
     NAMED(BitBtn7), texts::pages[0].next,
     QT_TRANSLATE_NOOP("Pages", "Начать работу: перейти к описанию задания")},
    {Page::Task, NAMED(TabSheet2), texts::pages[1].caption,
     QT_TRANSLATE_NOOP("Pages", "Описание задания; здесь вводятся L, L1, D, D1, F, Q, Q1, I, R"),
     NAMED(BitBtn9), texts::pages[1].next,
     QT_TRANSLATE_NOOP("Pages", "Перейти к таблице коэффициентов сезонности")},
    {Page::Coefficients, NAMED(TabSheet3), texts::pages[2].caption,
     QT_TRANSLATE_NOOP("Pages", "Таблица коэффициентов сезонности; здесь вводятся K1 и K2"),
     NAMED(BitBtn8), texts::pages[2].next,
     QT_TRANSLATE_NOOP("Pages", "Перейти к исследованию V(L)")},
    {Page::StudyL, NAMED(TabSheet4), texts::pages[3].caption,
     QT_TRANSLATE_NOOP("Pages", "Исследование V(L): график, итог и состав системы заземления"),
     NAMED(BitBtn6), texts::pages[3].next,
     QT_TRANSLATE_NOOP("Pages", "Перейти к исследованию V(L1)")},
    {Page::StudyL1, NAMED(TabSheet5), texts::pages[4].caption,
     QT_TRANSLATE_NOOP("Pages", "Исследование V(L1): график и итог"), NAMED(BitBtn4),
     texts::pages[4].next, QT_TRANSLATE_NOOP("Pages", "Перейти к исследованию V(F)")},
    {Page::StudyF,
     NAMED(TabSheet6),
     texts::pages[5].caption,
     QT_TRANSLATE_NOOP("Pages", "Исследование V(F): график и итог"),
     {},
     nullptr,
     nullptr},
};

constexpr bool PagesInOrder()
{
    for (int i = 0; i < int(std::size(kPages)); ++i)
        if (static_cast<int>(kPages[i].page) != i)
            return false;
    return true;
}
static_assert(PagesInOrder(), "kPages is indexed by Page");

struct StudyPageRow {
    StudyKind kind;
    Page page;
    Named<QPushButton> compute;         // "Вычислить"
    void (TForm1::*clicked)(QObject *); // its handler
    Named<QChartView> chart;
    const char *title;  // of the chart
    const char *xTitle; // of its horizontal axis
    Named<QScatterSeries> series;
    Named<QTextEdit> summary;
    Named<QTextEdit> composition; // null member: the page shows none
};

inline constexpr StudyPageRow kStudyPages[] = {
    {StudyKind::StudyL, Page::StudyL, NAMED(BitBtn1), &TForm1::BitBtn1Click, NAMED(Chart1),
     texts::studies[0].title, texts::studies[0].xTitle, NAMED(Series1), NAMED(Memo14),
     NAMED(Memo15)},
    {StudyKind::StudyL1,
     Page::StudyL1,
     NAMED(BitBtn2),
     &TForm1::BitBtn2Click,
     NAMED(Chart2),
     texts::studies[1].title,
     texts::studies[1].xTitle,
     NAMED(PointSeries1),
     NAMED(Memo16),
     {}},
    {StudyKind::StudyF,
     Page::StudyF,
     NAMED(BitBtn3),
     &TForm1::BitBtn3Click,
     NAMED(Chart3),
     texts::studies[2].title,
     texts::studies[2].xTitle,
     NAMED(PointSeries2),
     NAMED(Memo17),
     {}},
};

// The row of `kind`.
constexpr const StudyPageRow &StudyPageOf(StudyKind kind)
{
    for (const StudyPageRow &row : kStudyPages)
        if (row.kind == kind)
            return row;
    return kStudyPages[0];
}
