// The one drawing of a maze, on any canvas: its walls, exit posts, a
// person's trail and the shown part of its solution.
#pragma once

#include "MazeCanvas.h"
#include "MazeGeometry.h"

// The whole maze: walls, exit posts, then the trail, then the shown steps of
// the route over it.
template <class M>
void DrawMazePicture(MazeCanvas& canvas, const M& maze, const SolutionShown& shown,
                     const MazeInk& ink);

// One step of the route as its short polyline, segments alternating pens A
// and B, its cell's rings ringWidth wide; a direction pair with no drawing
// makes no mark at all.
template <class M>
void DrawRouteStep(MazeCanvas& canvas, const M& maze, int step, double ringWidth, const Pen& a,
                   const Pen& b);

// A person's trail in an ink: edged first where the ink edges it.
void DrawInkedTrail(MazeCanvas& canvas, const CMaze& maze, const CMazeTrail& trail,
                    const MazeInk& ink);
