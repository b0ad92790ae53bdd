// SPDX-License-Identifier: MIT
// The colours a maze takes in the window, whose background follows the
// desktop: pictures on paper and in files keep their inks as they are.
#pragma once

#include "MazeGeometry.h"

// The high-contrast ink keeps its promise on any background: walls at least
// 7:1 against it, each route colour and the trail at least 4.5:1, and the
// trail at least 3:1 from both route colours. The usual colours stay exactly
// as they are on a light background; on a dark one, any that would be dim
// are lightened to 4.5:1. The trail is drawn wider than the route, so that
// the route over it leaves it showing.
MazeInk ScreenInk(const MazeInk& ink, bool highContrast, COLORREF background);

// The window's background: the desktop's, but for high contrast, which draws
// on white on a light desktop and on black on a dark one. On a grey between,
// no route and trail could stand out from it and from each other at once.
COLORREF ScreenBackground(bool highContrast, COLORREF desktop);

constexpr double kContrastWalls = 7.0;
constexpr double kContrastLines = 4.5;
constexpr double kContrastTrailFromRoute = 3.0;
