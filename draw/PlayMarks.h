// SPDX-License-Identifier: MIT
// What the window draws over a game for the player, never on paper or in
// files: a dot at the trail's head (in the centre before the first step),
// and a brief bar on the wall the trail bumped into.
#pragma once

#include "DcBase.h"
#include "Maze.h"
#include "MazeGeometry.h"
#include "MazeTrail.h"

// The sides of a cell a key can meet a wall on.
enum class CellSide { Out, In, Clockwise, Anticlockwise };

void PaintTrailHead(CDcBase* pDC, const CMaze& maze, const CMazeTrail& trail, const MazeInk& ink,
                    int xOff, int yOff);
void PaintBump(CDcBase* pDC, const CMaze& maze, const PathStep& cell, CellSide side,
               COLORREF colour, int xOff, int yOff);

// The bump's colour: red, made to stand out from the background.
COLORREF BumpColour(COLORREF background);
