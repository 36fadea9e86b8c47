/*
 * Punctuates a message by its last byte, compared as unsigned so that UTF-8 letters rank above
 * ".".
 */
#include "ErrorDisplay.h"

std::string ErrorDisplayText(std::string_view message)
{
    std::string shown(message);
    if (!shown.empty() && static_cast<unsigned char>(shown.back()) > '.')
        shown += '.';
    return shown;
}
