#pragma once

// The teachers' key of one variant as a report document: what the window's
// report shows after the variant's texts were typed and V(L), V(L1) and V(F)
// computed in turn, drawn from its answer (no window, nothing computed
// again). Plain C++; report/ReportDrawing.h draws it.

#include <string>

#include "Answers.h"
#include "ReportDocument.h"
#include "TextTranslation.h"

// The document of `answer` (a read row), its texts and numbers written with
// the decimal `separator`, dated `date` ("03.01.2027"); its title says
// which variant it is: «Вариант 7. …».
// "Вариант 7" in `language`.
std::string VariantName(const Answer &answer, const TextLanguage &language);

ReportDocument KeyReport(const Answer &answer, const std::string &separator,
                         const std::string &date, const TextLanguage &language = TextLanguage());
