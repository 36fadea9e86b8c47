#include "ParameterFields.h"

#include <QLocale>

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

const ParameterField kParameterFields[kParameterCount] = {
    {&TForm1::Edit_L, &TForm1::StaticText_L, kParameterTable[0], "2,7",
     "Длина вертикальных электродов", FieldGroup::Lengths, "м"},
    {&TForm1::Edit_L1, &TForm1::StaticText_L1, kParameterTable[1], "5",
     "Длина горизонтальных электродов", FieldGroup::Lengths, "м"},
    {&TForm1::Edit_D, &TForm1::StaticText_D, kParameterTable[2], "0,07",
     "Ширина вертикальных электродов", FieldGroup::Site, "м"},
    {&TForm1::Edit_D1, &TForm1::StaticText_D1, kParameterTable[3], "0,07",
     "Ширина горизонтальных электродов", FieldGroup::Site, "м"},
    {&TForm1::Edit_F, &TForm1::StaticText_F, kParameterTable[4], "0,8", "Глуьина размещения полос",
     FieldGroup::Site, "м"},
    {&TForm1::Edit_Q, &TForm1::StaticText_Q, kParameterTable[5], "210",
     "Удельное сопротивление грунта для вертикального  электрода", FieldGroup::Site, "Ом·м"},
    {&TForm1::Edit_Q1, &TForm1::StaticText_Q1, kParameterTable[6], "180",
     "Удельное сопротивление грунта для горизонтального  электрода", FieldGroup::Site, "Ом·м"},
    {&TForm1::Edit_I, &TForm1::StaticText_I, kParameterTable[7], "40", "Рабочий ток",
     FieldGroup::Site, "А"},
    {&TForm1::Edit_R, &TForm1::StaticText_R, kParameterTable[8], "4", "Сопротивление заземления",
     FieldGroup::Site, "Ом"},
    {&TForm1::Edit_K1, &TForm1::StaticText_K1, kParameterTable[9], "1,7",
     "Коэффициент сезонности вертикального электрода", FieldGroup::Seasonal, ""},
    {&TForm1::Edit_K2, &TForm1::StaticText_K2, kParameterTable[10], "1,4",
     "Коэффициент сезонности горизонтального электрода", FieldGroup::Seasonal, ""},
};

std::string RegionalDecimalSeparator()
{
    return QLocale::system().decimalPoint().toStdString();
}
