#include "ParameterFields.h"

#include <iterator>
#include <string_view>

#include "ParameterName.h"
#include "PointsText.h"
#include "Texts.h"

namespace {

// Row i of the panel: its controls, the model's parameter i, the texts of
// parameter i and the pages that edit it.
constexpr ParameterField Row(std::size_t i, const char *edit, const char *letter)
{
    const texts::ParametersRow &t = texts::parameters[i];
    return {edit, letter, kParameterTable[i], t.hint, kFieldGroups[i], t.unit, ParameterName(i)};
}

} // namespace

const ParameterField kParameterFields[kParameterCount] = {
    Row(0, "Edit_L", "StaticText_L"),    Row(1, "Edit_L1", "StaticText_L1"),
    Row(2, "Edit_D", "StaticText_D"),    Row(3, "Edit_D1", "StaticText_D1"),
    Row(4, "Edit_F", "StaticText_F"),    Row(5, "Edit_Q", "StaticText_Q"),
    Row(6, "Edit_Q1", "StaticText_Q1"),  Row(7, "Edit_I", "StaticText_I"),
    Row(8, "Edit_R", "StaticText_R"),    Row(9, "Edit_K1", "StaticText_K1"),
    Row(10, "Edit_K2", "StaticText_K2"),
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
