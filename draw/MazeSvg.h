// The maze as an SVG drawing: the one drawing of it on the SVG canvas, the
// walls as one path of arcs and radial lines, the route as two paths (its
// two colours), the trail as one, all with round ends; 700 units across, as
// the picture.
#pragma once

#include <string>

#include "MazeCanvas.h"
#include "MazeGeometry.h"

class CAtomicFileGroup;
class CSvgCanvas;

// Writes the drawing whole or not at all, only the blank picture when there
// is no maze on show; false with the reason in error. In place, or waiting
// in the group when there is one.
bool WriteMazeSvg(const MazeFace& maze, BOOL bHaveMaze, const SolutionShown& shown,
                  const MazeInk& ink, const char* lpszPathName, const char* lpszTitle,
                  std::string& error, CAtomicFileGroup* group = nullptr);

// The maze's walls on the canvas under the wall pen, centred on its picture,
// the radial walls drawn on another thread through a buffer of `ahead`
// bytes while the ring walls are drawn here: the text the walls make drawn
// in turn. False, with nothing drawn, where no buffer or thread can be had.
bool DrawWallsAhead(CSvgCanvas& canvas, const MazeFace& maze, const Pen& wallPen, size_t ahead);
