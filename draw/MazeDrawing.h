// SPDX-License-Identifier: MIT
// The one drawing of a maze, on any canvas: its walls, exit posts, a
// person's trail and the shown part of its solution. Written once, on the
// face every maze offers; the canvas's own shortcuts sit behind its calls,
// one a run of walls or a stroke.
#pragma once

#include <cstdint>

#include "MazeCanvas.h"
#include "MazeGeometry.h"

// The drawing's steps, for a drawing that lays them down in its own order.
namespace drawing {

// The walls along each ring's inner edge, ring by ring, each unbroken run
// of slots at once, from the top round.
void DrawRingWalls(MazeCanvas& canvas, const MazeFace& maze);
// The radial walls slot by slot, and the exit posts at the edges of the
// opening in the outer wall.
void DrawRadialWalls(MazeCanvas& canvas, const MazeFace& maze);

}  // namespace drawing

// One step of the route as its short polyline, segments alternating pens A
// and B, its cell's rings ringWidth wide; a direction pair with no drawing
// makes no mark at all.
void DrawRouteStep(MazeCanvas& canvas, const MazeFace& maze, int step, double ringWidth,
                   const Pen& a, const Pen& b);

// A person's trail in an ink: edged first where the ink edges it.
void DrawInkedTrail(MazeCanvas& canvas, const MazeFace& maze, const CMazeTrail& trail,
                    const MazeInk& ink);

// What a picture draws over its walls: its marks, the trail, then the shown
// steps of the route.
void DrawOverWalls(MazeCanvas& canvas, const MazeFace& maze, const SolutionShown& shown,
                   const MazeInk& ink);

// The whole maze: walls, exit posts, then the trail, then the shown steps of
// the route over it.
void DrawMazePicture(MazeCanvas& canvas, const MazeFace& maze, const SolutionShown& shown,
                     const MazeInk& ink);

// The colours the whole picture may have, the paper's white first: the
// colour table of a picture that must name them before it is drawn. Returns
// how many.
int PictureColours(const MazeFace& maze, bool haveMaze, const SolutionShown& shown,
                   const MazeInk& ink, COLORREF colours[7]);
