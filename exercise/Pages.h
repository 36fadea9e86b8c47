#pragma once

// The exercise's pages, which of them edits which parameter, and its
// studies, one per study page.
//
//   page            edits
//   Task            L, L1, D, D1, F, Q, Q1, I, R
//   Coefficients    K1, K2
//   StudyL ... F    L, L1, K1, K2
//   Title           L, L1, K1, K2, as a study page (the panel is hidden there)

#include <array>
#include <cstddef>
#include <iterator>

#include "ParameterTable.h"
#include "VolumeStudy.h"

// The pages, in their order.
enum class Page { Title, Task, Coefficients, StudyL, StudyL1, StudyF };
inline constexpr int kPageCount = 6;

// The pages on which a parameter can be edited.
enum class FieldGroup {
    Lengths,  // L, L1: every page but the coefficient table
    Site,     // D, D1, F, Q, Q1, I, R: the task page only
    Seasonal, // K1, K2: every page but the task page
};

// The group of each parameter, in the order of kParameterTable.
inline constexpr FieldGroup kFieldGroups[] = {
    FieldGroup::Lengths, FieldGroup::Lengths,  FieldGroup::Site,     FieldGroup::Site,
    FieldGroup::Site,    FieldGroup::Site,     FieldGroup::Site,     FieldGroup::Site,
    FieldGroup::Site,    FieldGroup::Seasonal, FieldGroup::Seasonal,
};
static_assert(std::size(kFieldGroups) == kParameterCount);

bool EditableOn(FieldGroup group, Page page);

// Whether parameter `parameter` (its index in kParameterTable) can be
// edited on `page`.
bool EditableOn(std::size_t parameter, Page page);

// The studies in the order of their pages, the page of each and its title
// as the pages name it ("V(L)"); a study's chart has a title of its own
// (texts::studies, "V( L )").
struct StudyRow {
    StudyKind kind;
    Page page;
    const char *title;
};
inline constexpr StudyRow kStudyRows[] = {
    {StudyKind::StudyL, Page::StudyL, texts::studies[0].page},
    {StudyKind::StudyL1, Page::StudyL1, texts::studies[1].page},
    {StudyKind::StudyF, Page::StudyF, texts::studies[2].page},
};
inline constexpr std::size_t kStudyCount = std::size(kStudyRows);
static_assert(std::size(texts::studies) == kStudyCount);

// The kinds in page order.
inline constexpr std::array<StudyKind, kStudyCount> kStudyOrder = [] {
    std::array<StudyKind, kStudyCount> order{};
    for (std::size_t i = 0; i < kStudyCount; ++i)
        order[i] = kStudyRows[i].kind;
    return order;
}();

// The row of `kind`.
const StudyRow &StudyRowOf(StudyKind kind);
