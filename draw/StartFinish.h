// SPDX-License-Identifier: MIT
// Where a maze starts and where it ends, marked for people who print it: the
// word Start in the centre disc (a dot where the disc is too small for a
// word to be read) and an arrow pointing out of the exit, in the room a
// marked picture leaves above it. Neither touches a wall.
#pragma once

#include "MazeCanvas.h"
#include "MazeGeometry.h"

void DrawStartAndFinish(MazeCanvas& canvas, const MazeFace& maze, int wallWidth);
