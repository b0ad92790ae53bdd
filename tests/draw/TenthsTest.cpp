// SPDX-License-Identifier: MIT
// Numbers in the SVG: written to a tenth exactly as "%.1f" writes them,
// rounding included, for every kind of number a picture has and the ones
// that sit on or next to the halfway point between two tenths.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "Tenths.h"

namespace {

std::string Printed(double value) {
    char text[400];
    std::snprintf(text, sizeof text, "%.1f", value);
    return text;
}

std::string Put(double value) {
    char text[400];
    return std::string(text, PutTenths(text, value));
}

TEST(Tenths, WritesWhatPrintfWritesOnAndAroundEveryHalfway) {
    std::vector<double> values = {0.0,  -0.0,  0.04,     -0.04, 0.05,  0.25,   0.35,
                                  0.45, 0.75,  2.5,      9.95,  99.95, 1e13,   123456789.25,
                                  1e15, -1e16, INFINITY, 17.0,  350.0, 7004.5, 16383.75};
    // Each halfway point k/10 + 1/20, and the doubles on either side.
    for (int k = -2000; k <= 20000; k += 7) {
        const double half = k / 10.0 + 0.05;
        values.push_back(half);
        values.push_back(std::nextafter(half, 0.0));
        values.push_back(std::nextafter(half, 1e9));
        values.push_back((2 * k + 1) / 4.0);  // exact quarters: true ties
    }
    // Where the whole part gains a digit, up to beyond a poster's figures,
    // and where the short way for figures under a million ends.
    for (double power = 10.0; power <= 1e8; power *= 10) {
        for (double v : {power - 0.05, power - 0.04, power - 0.06, power, power + 0.05, power - 0.1,
                         power - 0.15, power + 0.15}) {
            values.push_back(v);
            values.push_back(std::nextafter(v, 0.0));
            values.push_back(std::nextafter(v, 1e300));
            values.push_back(-v);
        }
    }
    for (double v : {999999.9, 999999.94, 999999.95, 999999.96, 999999.85, 1000000.05}) {
        values.push_back(v);
    }
    for (double v : values) {
        EXPECT_EQ(Put(v), Printed(v)) << std::hexfloat << v;
    }
}

TEST(Tenths, WritesWhatPrintfWritesForAnyPointOfAPicture) {
    std::mt19937_64 random(11);
    std::uniform_real_distribution<double> coordinate(-100.0, 40000.0);
    std::uniform_real_distribution<double> larger(0.0, 2000000.0);  // past the short way's end
    for (int i = 0; i < 200000; i++) {
        const double v = coordinate(random);
        ASSERT_EQ(Put(v), Printed(v)) << std::hexfloat << v;
        const double w = larger(random);
        ASSERT_EQ(Put(w), Printed(w)) << std::hexfloat << w;
    }
}

}  // namespace
