// SPDX-License-Identifier: MIT
// Reading a whole number a person typed: a size, a count, a maze's number.
#pragma once

#include <cerrno>
#include <cstdlib>

// Plain digits only (no sign, no spaces) and within [low, high].
inline bool ReadWholeNumber(const char* text, long long low, long long high, long long& value) {
    if (!text || !*text) {
        return false;
    }
    for (const char* c = text; *c; c++) {
        if (*c < '0' || *c > '9') {
            return false;
        }
    }
    char* end = nullptr;
    errno = 0;
    const long long v = std::strtoll(text, &end, 10);
    if (errno != 0 || *end != '\0' || v < low || v > high) {
        return false;
    }
    value = v;
    return true;
}
