#pragma once

#include "Message.h"

// How the calculation tells the user something: show the text under the
// caption and return once the user has acknowledged it.
class WarningSink {
public:
    virtual ~WarningSink() = default;
    virtual void Warn(const Message &text, const Message &caption) = 0;
};
