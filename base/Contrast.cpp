// SPDX-License-Identifier: MIT
#include "Contrast.h"

#include <cmath>

namespace {

// Turns 8-bit colour channels into linear light, weighs them into one luminance and compares two
// luminances as a ratio. ReachContrast builds on this: the background decides between black and
// white, and the colour moves towards that end in even steps, each mix being tested until one
// passes. No state is kept between calls.
double Linear(int channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

COLORREF Mix(COLORREF from, COLORREF to, int step, int steps) {
    auto channel = [&](int a, int b) { return a + ((b - a) * step + steps / 2) / steps; };
    return RGB(channel(GetRValue(from), GetRValue(to)), channel(GetGValue(from), GetGValue(to)),
               channel(GetBValue(from), GetBValue(to)));
}

}  // namespace

double RelativeLuminance(COLORREF c) {
    return 0.2126 * Linear(GetRValue(c)) + 0.7152 * Linear(GetGValue(c)) +
           0.0722 * Linear(GetBValue(c));
}

double ContrastRatio(COLORREF a, COLORREF b) {
    const double la = RelativeLuminance(a);
    const double lb = RelativeLuminance(b);
    return la > lb ? (la + 0.05) / (lb + 0.05) : (lb + 0.05) / (la + 0.05);
}

// The two ratios meet at a luminance of about 0.179, where 1.05 / 0.229 equals 0.229 / 0.05; a tie
// counts as light.
bool IsDarkColour(COLORREF c) {
    return ContrastRatio(c, RGB(255, 255, 255)) > ContrastRatio(c, RGB(0, 0, 0));
}

COLORREF ReachContrast(COLORREF c, COLORREF background, double ratio, const COLORREF* apart,
                       int apartCount, double apartRatio) {
    const COLORREF extreme = IsDarkColour(background) ? RGB(255, 255, 255) : RGB(0, 0, 0);
    constexpr int kSteps = 64;
    // Step 0 is c itself, so a colour that already passes comes back unchanged.
    for (int step = 0; step < kSteps; step++) {
        const COLORREF m = Mix(c, extreme, step, kSteps);
        bool enough = ContrastRatio(m, background) >= ratio;
        for (int i = 0; enough && i < apartCount; i++) {
            enough = ContrastRatio(m, apart[i]) >= apartRatio;
        }
        if (enough) {
            return m;
        }
    }
    return extreme;
}
