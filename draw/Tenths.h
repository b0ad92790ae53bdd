// A number to a tenth, exactly as "%.1f" writes it: the nearest tenth to the
// number's exact value, a tie to the even tenth. Found with one product and
// its exact error instead of printf's or to_chars' general path, which cost
// more than the rest of a poster's SVG together.
#pragma once

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

inline char* PutTenths(char* at, double value) {
    if (!(std::fabs(value) < 1e14)) {
        // Beyond the figures a picture has (and not a number): the general way.
        return std::to_chars(at, at + 40, value, std::chars_format::fixed, 1).ptr;
    }
    if (std::signbit(value)) {
        *at++ = '-';
        value = -value;
    }
    // value x 10 is exactly product + error; the tenths below it are the
    // product's whole part, and the exact rest decides which way to round.
    const double product = value * 10.0;
    const double error = std::fma(value, 10.0, -product);
    const double whole = std::floor(product);
    const double overHalf = (product - whole) - 0.5;  // exact: a multiple of the product's step
    int64_t tenths = static_cast<int64_t>(whole);
    if (overHalf > 0 || (overHalf == 0 && (error > 0 || (error == 0 && tenths % 2 == 1)))) {
        tenths++;
    }
    // The whole part's digits, written two at a time from the right where
    // they end, the point, the tenth.
    static constexpr char kPairs[] =
        "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
        "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
        "8081828384858687888990919293949596979899";
    uint64_t units = static_cast<uint64_t>(tenths / 10);
    int digits = 1;
    for (uint64_t power = 10; digits < 20 && units >= power; power *= 10) {
        digits++;
    }
    char* end = at + digits;
    while (units >= 100) {
        const uint64_t pair = units % 100;
        units /= 100;
        end -= 2;
        std::memcpy(end, kPairs + 2 * pair, 2);
    }
    if (units >= 10) {
        std::memcpy(end - 2, kPairs + 2 * units, 2);
    } else {
        end[-1] = static_cast<char>('0' + units);
    }
    at += digits;
    *at++ = '.';
    *at++ = static_cast<char>('0' + tenths % 10);
    return at;
}
