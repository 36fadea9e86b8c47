#pragma once

// What the application's error display shows for an exception's message:
// the message, with a full stop appended when its last character comes
// after "." in character code order ("abc" gives "abc.", "abc." and "abc)"
// stay as they are, "Ошибка" gives "Ошибка."). The message is UTF-8, NUL
// bytes included; every byte of a character beyond ASCII comes after ".".

#include <string>
#include <string_view>

std::string ErrorDisplayText(std::string_view message);
