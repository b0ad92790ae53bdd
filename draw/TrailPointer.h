// SPDX-License-Identifier: MIT
// The cell under a pointer on a maze's picture, for a trail drawn by mouse,
// pen or finger: the window and the web page share it.
#pragma once

#include "Maze.h"

// The cell under the point (x, y), in picture units from the centre, y up:
// ring -1 in the centre disc, -2 outside the maze.
void CellAtPoint(const CMaze& maze, double x, double y, int& slot, int& ring);
