#pragma once

// std::bit_cast, which not every C++ library has (WebAssembly's among them).

#include <cstring>

template <typename To, typename From>
To BitCast(const From &from)
{
    static_assert(sizeof(To) == sizeof(From));
    To to;
    std::memcpy(&to, &from, sizeof to);
    return to;
}
