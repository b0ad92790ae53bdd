// SPDX-License-Identifier: MIT
// A number to a tenth, exactly as "%.1f" writes it: the nearest tenth to the
// number's exact value, a tie to the even tenth. Found with one product and
// its exact error instead of printf's or to_chars' general path, which cost
// more than the rest of a poster's SVG together.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

// How many digits a whole number has.
inline int DigitsOf(uint64_t n) {
    int digits = 1;
    for (uint64_t power = 10; digits < 20 && n >= power; power *= 10) {
        digits++;
    }
    return digits;
}

// A picture's figures have at most five digits before the point: counted
// without a loop.
inline int DigitsOf(uint32_t n) {
    return n < 10000 ? (n < 10     ? 1
                        : n < 100  ? 2
                        : n < 1000 ? 3
                                   : 4)
                     : (n < 100000 ? 5 : DigitsOf(static_cast<uint64_t>(n)));
}

// A whole number's digits, two at a time from the right where they end.
template <class Unsigned>
inline char* PutWhole(char* at, Unsigned units) {
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    const int digits = DigitsOf(units);
    char* end = at + digits;
    while (units >= 100) {
        const unsigned pair = static_cast<unsigned>(units % 100);
        units /= 100;
        end -= 2;
        std::memcpy(end, kPairs + 2 * pair, 2);
    }
    if (units >= 10) {
        std::memcpy(end - 2, kPairs + 2 * units, 2);
    } else {
        end[-1] = static_cast<char>('0' + units);
    }
    return at + digits;
}

// Tenths the rounding gives: `whole` tenths lie below product, and
// product + error is the number's exact value times ten. Whether to round up
// is taken without a branch: it is a coin toss from one figure to the next.
template <class Unsigned>
inline Unsigned RoundTenths(Unsigned whole, double product, double error) {
    const double overHalf = (product - static_cast<double>(whole)) - 0.5;  // exact
    const bool tie = overHalf == 0;
    const bool up = (overHalf > 0) | (tie & ((error > 0) | ((error == 0) & ((whole & 1) != 0))));
    return whole + static_cast<Unsigned>(up);
}

template <class Unsigned>
inline char* PutRounded(char* at, Unsigned tenths) {
    at = PutWhole(at, static_cast<Unsigned>(tenths / 10));
    *at++ = '.';
    *at++ = static_cast<char>('0' + tenths % 10);
    return at;
}

inline char* PutTenths(char* at, double value) {
    if (!(std::fabs(value) < 1e14)) {
        // Beyond the figures a picture has (and not a number): the general way.
#if defined(__cpp_lib_to_chars)
        return std::to_chars(at, at + 40, value, std::chars_format::fixed, 1).ptr;
#else
        // A library without floating to_chars (the browser's): printf, in the
        // C locale there as everywhere the pictures are written.
        return at + std::snprintf(at, 40, "%.1f", value);
#endif
    }
    if (std::signbit(value)) {
        *at++ = '-';
        value = -value;
    }
    // The product's rounding error, exactly and without a call: ten times
    // the value is 8 value + 2 value, both exact, the larger first, so the
    // error of their rounded sum is found in two subtractions.
    const double product = value * 10.0;
    const double error = 2.0 * value - (product - 8.0 * value);
    if (product < 2147483648.0) {
        // Tenths in 32 bits, their floor a truncation.
        return PutRounded(at, RoundTenths(static_cast<uint32_t>(product), product, error));
    }
    return PutRounded(at, RoundTenths(static_cast<uint64_t>(std::floor(product)), product, error));
}
