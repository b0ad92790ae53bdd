// SPDX-License-Identifier: MIT
// A poster's SVG walls in two threads: its radial walls drawn on another
// core while its ring walls are written, where it has one (a poster of a
// million cells has 8 MB of them).
#pragma once

#include <cstddef>

#include "MazeCanvas.h"
#include "MazeFace.h"

class CSvgCanvas;

// The maze's walls on the canvas under the wall pen, the radial walls drawn
// on another thread through a buffer of `ahead` bytes while the ring walls
// are drawn here: the text the walls make drawn in turn. False, with
// nothing drawn, where no buffer or thread can be had.
bool DrawWallsAhead(CSvgCanvas& canvas, const MazeFace& maze, const Pen& wallPen, size_t ahead);

// The same for a maze big enough to gain by it, on a machine of two cores or
// more: false, with nothing drawn, for the rest.
bool DrawPosterWalls(CSvgCanvas& canvas, const MazeFace& maze, const Pen& wallPen);
