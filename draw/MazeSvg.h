// SPDX-License-Identifier: MIT
// The maze as an SVG drawing: the one drawing of it on the SVG canvas, the
// walls as one path of arcs and radial lines, the route as two paths (its
// two colours), the trail as one, all with round ends; 700 units across, as
// the picture.
#pragma once

#include <string>

#include "MazeSvgDocument.h"

class CAtomicFileGroup;

// Writes the drawing whole or not at all, only the blank picture when there
// is no maze on show; false with the reason in error. In place, or waiting
// in the group when there is one. The walls drawn ahead where `ahead` does.
bool WriteMazeSvg(const MazeFace& maze, bool haveMaze, const SolutionShown& shown,
                  const MazeInk& ink, const char* lpszPathName, const char* lpszTitle,
                  std::string& error, CAtomicFileGroup* group = nullptr,
                  SvgWallsAhead ahead = nullptr);
