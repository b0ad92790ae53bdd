// SPDX-License-Identifier: MIT
// How far apart two colours are for the eye: the contrast ratio of the web's
// accessibility guidelines, from 1 (the same) to 21 (black on white), and a
// colour moved just far enough towards black or white to reach a ratio.
#pragma once

#include "AfxTypes.h"

// The colour's relative luminance, 0 for black to 1 for white.
double RelativeLuminance(COLORREF c);
double ContrastRatio(COLORREF a, COLORREF b);
// Whether black or white stands out more on this colour: white on dark ones.
bool IsDarkColour(COLORREF c);

// The colour nearest c, on the way from c to the black or white that stands
// out on the background, that has at least `ratio` against the background
// and at least `apartRatio` against each of the `apartCount` colours in
// `apart`. That extreme itself when nothing nearer does.
COLORREF ReachContrast(COLORREF c, COLORREF background, double ratio,
                       const COLORREF* apart = nullptr, int apartCount = 0,
                       double apartRatio = 1.0);
