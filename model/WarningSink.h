#pragma once

#include <string>

// How the calculation tells the user something: show the text (UTF-8) under
// the caption and return once the user has acknowledged it.
class WarningSink {
public:
    virtual ~WarningSink() = default;
    virtual void Warn(const std::string &text, const std::string &caption) = 0;
};
