#pragma once

#include <cstdio>
#include <cstdlib>

// Stops the fuzzer on a broken property; libFuzzer then keeps the input.
inline void require(bool ok, const char *what)
{
    if (!ok) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}
