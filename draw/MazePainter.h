// SPDX-License-Identifier: MIT
// Drawing a maze on a device context (window, printer, bitmap, file): the
// one drawing of it, on the context's canvas, and the context's mapping.
#pragma once

#include "DcBase.h"
#include "MazeGeometry.h"

// The picture's units (side of them across) fitted to a cx by cy area,
// centred, y up.
void SetScreenMapping(CDcBase* pDC, int cx, int cy, int side = kPictureSide);
// Paper: 0.01 inch a unit, the centre 4 inches right of and 5.25 inches below
// the printable area's corner, so the maze is at most 7 inches across; on a
// printable area too small for that, centred and shrunk to fit.
void SetPaperMapping(CDcBase* pDC, int side = kPictureSide);

// The whole picture: walls, exit posts, then the shown steps of the path.
// Draws nothing without a maze; leaves the context with the pen it had.
void PaintMaze(CDcBase* pDC, const MazeFace& maze, bool haveMaze, const SolutionShown& shown,
               int xOff, int yOff, const MazeInk& ink = kColourInk);

// A person's trail in an ink: its colour, edged first where the ink edges it.
void PaintInkedTrail(CDcBase* pDC, const MazeFace& maze, const CMazeTrail& trail,
                     const MazeInk& ink, int xOff, int yOff);

// One step of the solution as its short polyline, segments alternating pen A
// and pen B; a direction pair with no drawing makes no call at all.
void PaintPathStep(const MazeFace& maze, int step, CDcBase* pDC, double ringWidth, double slotAngle,
                   CPen* pPenA, CPen* pPenB, int xOff, int yOff);
