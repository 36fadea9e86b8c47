#pragma once

// The parameter panel's fields, one row per parameter: its edit and the
// letter beside it, the model's definition (letter, CalcState field,
// default), its hint, the pages it can be edited on and the unit of its
// value. The panel, the reading of the fields, the enabling rules and the
// window tests all read this table.

#include <cstddef>

#include <QString>

#include "PageTable.h"
#include "ParameterTable.h"

struct ParameterField {
    const char *edit;   // the edit's objectName: Edit_<letter>
    const char *letter; // the letter's objectName, StaticText_<letter>; enabled with the edit
    const ParameterDefinition &parameter;
    const char *hint; // tooltip and status-bar text of the edit
    FieldGroup group; // the pages it can be edited on (Pages.h)
    const char *unit; // of the value, as the report and assistive technology name it; "" for none
    // The parameter in the program's own tables (the help's, the report's):
    // the hint, where the exercise's misspells it or calls the rod's
    // diameter a width, mended.
    const char *name;
};

// In the order of the model's table, which is the order of reading.
extern const ParameterField kParameterFields[kParameterCount];

// The text the edit starts with: the model's default written as the exercise
// writes it, with a decimal comma whatever the regional settings ("2,7").
QString DefaultText(const ParameterField &field);
