/*
 * Builds the parameter panel's table by joining, index by index, the model's definitions with the
 * texts, and adds the control names and the editing group to each row. A compile-time check
 * compares the letters of both sources, so a change of order in one of them alone stops the build.
 */
#include "ParameterFields.h"

#include <iterator>
#include <string_view>

#include "PointsText.h"
#include "Texts.h"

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
    // Reached only by a value outside the enumerators; the switch has no default, so compilers can
    // warn when a new group is left out.
    return true;
}

namespace {

// Row i of the panel: its controls and group, the model's parameter i and the texts of parameter i.
constexpr ParameterField Row(std::size_t i, const char *edit, const char *letter, FieldGroup group)
{
    // One index serves both tables, so i must be the parameter's place in the model's order.
    const texts::ParametersRow &t = texts::parameters[i];
    return {edit, letter, kParameterTable[i], t.hint, group, t.unit};
}

} // namespace

const ParameterField kParameterFields[kParameterCount] = {
    Row(0, "Edit_L", "StaticText_L", FieldGroup::Lengths),
    Row(1, "Edit_L1", "StaticText_L1", FieldGroup::Lengths),
    Row(2, "Edit_D", "StaticText_D", FieldGroup::Site),
    Row(3, "Edit_D1", "StaticText_D1", FieldGroup::Site),
    Row(4, "Edit_F", "StaticText_F", FieldGroup::Site),
    Row(5, "Edit_Q", "StaticText_Q", FieldGroup::Site),
    Row(6, "Edit_Q1", "StaticText_Q1", FieldGroup::Site),
    Row(7, "Edit_I", "StaticText_I", FieldGroup::Site),
    Row(8, "Edit_R", "StaticText_R", FieldGroup::Site),
    Row(9, "Edit_K1", "StaticText_K1", FieldGroup::Seasonal),
    Row(10, "Edit_K2", "StaticText_K2", FieldGroup::Seasonal),
};

// The texts name the parameters in the model's order.
constexpr bool LettersMatch()
{
    for (std::size_t i = 0; i < kParameterCount; ++i)
        if (std::string_view(texts::parameters[i].letter) != kParameterTable[i].letter)
            return false;
    // The loop reads only the first kParameterCount texts, so surplus rows are caught here.
    return std::size(texts::parameters) == kParameterCount;
}
static_assert(LettersMatch(), "texts.json lists the parameters in the model's order");

QString DefaultText(const ParameterField &field)
{
    return QString::fromStdString(FloatText(field.parameter.defaultValue, ","));
}
