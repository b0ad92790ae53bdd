// SPDX-License-Identifier: MIT
#include "ScreenInk.h"

#include "Contrast.h"

namespace {

// A hair over each aim, so that rounding in a screenshot never falls short.
constexpr double kMargin = 0.1;

}  // namespace

MazeInk ScreenInk(const MazeInk& ink, bool highContrast, COLORREF background) {
    MazeInk shown = ink;
    // Set ahead of the early return, so the trail's extra width applies on a light background too,
    // where the colours are left alone.
    shown.trailExtra = ink.casedTrail ? 2 : 4;
    if (!highContrast && !IsDarkColour(background)) {
        return shown;
    }
    // With the margin added, walls aim for 7.1 in high contrast and 4.6 otherwise.
    const double walls = highContrast ? kContrastWalls : kContrastLines;
    shown.wall = ReachContrast(ink.wall, background, walls + kMargin);
    shown.pathA = ReachContrast(ink.pathA, background, kContrastLines + kMargin);
    shown.pathB = ReachContrast(ink.pathB, background, kContrastLines + kMargin);
    if (highContrast) {
        // The trail is measured against the route colours as already adjusted, not as they came in
        // ink, so both must be set before this.
        const COLORREF route[] = {shown.pathA, shown.pathB};
        shown.trail = ReachContrast(ink.trail, background, kContrastLines + kMargin, route, 2,
                                    kContrastTrailFromRoute + kMargin);
    } else {
        shown.trail = ReachContrast(ink.trail, background, kContrastLines + kMargin);
    }
    return shown;
}

COLORREF ScreenBackground(bool highContrast, COLORREF desktop) {
    if (!highContrast) {
        return desktop;
    }
    // Any grey becomes pure black or white here, by which side IsDarkColour puts it on.
    return IsDarkColour(desktop) ? RGB(0, 0, 0) : RGB(255, 255, 255);
}
