// SPDX-License-Identifier: MIT
// The SVG document of a maze, written to any stream: the file the batch tool
// and Export write, and the drawing a web page shows, are these bytes.
#pragma once

#include <cstdio>

#include "MazeCanvas.h"
#include "MazeGeometry.h"

class CSvgCanvas;

// Draws a maze's walls on an SVG canvas under the wall pen, another way than
// the one drawing does; false, with nothing drawn, where it does not, and
// the walls are drawn as usual.
using SvgWallsAhead = bool (*)(CSvgCanvas& canvas, const MazeFace& maze, const Pen& wallPen);

// The whole document: the blank picture alone when there is no maze on
// show; the walls drawn ahead where `ahead` does.
void WriteMazeSvgDocument(std::FILE* out, const MazeFace& maze, bool haveMaze,
                          const SolutionShown& shown, const MazeInk& ink, const char* lpszTitle,
                          SvgWallsAhead ahead = nullptr);
