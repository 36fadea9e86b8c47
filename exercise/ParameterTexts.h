#pragma once

// Reading the eleven parameter texts into the record, as the panel does: in
// the panel's order (L, L1, D, D1, F, Q, Q1, I, R, K1, K2), each text read
// by TextToFloat32 with the decimal separator its face's rule gives.

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

#include "CalcState.h"

// Which decimal separator a text is read with.
class SeparatorRule {
public:
    // Every text with `separator`: the window's regional separator, the
    // page's comma.
    static SeparatorRule Always(std::string separator) { return SeparatorRule(separator, false); }
    // The teachers' tables: a text with a point and no comma with the point,
    // any other with the comma, so that a text neither reads is quoted as
    // the panel quotes it under a decimal comma.
    static SeparatorRule CommaOrPoint() { return SeparatorRule(",", true); }

    std::string_view separatorFor(std::string_view text) const;

private:
    SeparatorRule(std::string separator, bool perText)
        : separator_(std::move(separator)), perText_(perText)
    {
    }
    std::string separator_;
    bool perText_;
};

// One text as its field's value. Throws what TextToFloat32 throws for a
// text the rule's separator does not read (EConvertError, EOverflow);
// `used`, when given, gets the separator that read it.
float ReadParameterText(std::string_view text, const SeparatorRule &rule,
                        std::string *used = nullptr);

// Reads the eleven texts, `text(i)` for parameter i of kParameterTable, into
// `state`. A refused text throws as above and stops the reading there: the
// fields before it keep their new values, it and those after it their old
// ones, and `refused`, when given, gets its index.
void ReadParameterTexts(CalcState &state, const std::function<std::string(std::size_t)> &text,
                        const SeparatorRule &rule, std::size_t *refused = nullptr);
