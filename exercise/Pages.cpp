/*
 * Decides by field group which page may edit a parameter, and finds a study's row by its kind.
 */
#include "Pages.h"

bool EditableOn(FieldGroup group, Page page)
{
    switch (group) {
    case FieldGroup::Lengths:
        return page != Page::Coefficients;
    case FieldGroup::Site:
        return page == Page::Task;
    case FieldGroup::Seasonal:
        return page != Page::Task;
    }
    return true;
}

bool EditableOn(std::size_t parameter, Page page)
{
    return EditableOn(kFieldGroups[parameter], page);
}

const StudyRow &StudyRowOf(StudyKind kind)
{
    for (const StudyRow &row : kStudyRows)
        if (row.kind == kind)
            return row;
    // Reached only for a kind without a row, so the reference returned is valid even then.
    return kStudyRows[0];
}
