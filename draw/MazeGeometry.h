// SPDX-License-Identifier: MIT
// What a maze's picture is made of, with no device to draw on: its size in
// units, the ink, which part of the route is shown, the shapes a route or a
// trail draws in its cells, and the trail traced in polar terms. The painter
// and the SVG writer both draw from here.
#pragma once

#include "AfxTypes.h"
#include "Maze.h"
#include "MazeSizes.h"
#include "MazeTrail.h"

// The picture is kPictureSide units across, the maze's centre in its middle.
constexpr int kPictureSide = 700;
// The BMP picture: one pixel a unit.
constexpr int kBitmapSide = kPictureSide;

constexpr int kWallWidth = 6;
constexpr int kPathWidth = 3;

// The pens of the picture: the program's own colours, or black ink for
// printers without colour; the walls' and the route's widths in logical
// units.
struct MazeInk {
    COLORREF wall, pathA, pathB;
    COLORREF trail;  // the trail a person draws
    int wallWidth = kWallWidth;
    int pathWidth = kPathWidth;
    // The trail edged in black, wider than the route: told apart from it by
    // more than colour.
    bool casedTrail = false;
    // How much wider than the route the trail is, so that the route drawn
    // over it leaves it showing on either side.
    int trailExtra = 0;
    // Start marked in the centre and Finish by an arrow at the exit, in
    // kMarkColour: worksheets and pictures asked for them, never the
    // window's.
    bool marks = false;
};
// A grey that prints on any printer and is neither wall nor route.
constexpr COLORREF kMarkColour = RGB(120, 120, 120);
// A trail's edging: how far it reaches beyond the trail on each side, and its
// colour, which stands out on white whatever the trail's.
constexpr int kTrailCasing = 2;
constexpr COLORREF kTrailCasingColour = RGB(0, 0, 0);

// Mazes of more rings than the window makes have walls this fraction of the
// ring width thick, as posters do: the window's pen would close their
// passages.
constexpr double kLargeMazeWallFraction = 0.3;

// The ink with walls a fraction of the ring width thick, the route half as
// thick as the walls, as it is at the usual widths.
MazeInk WithWallWidth(const MazeInk& ink, const MazeFace& maze, double fraction);

// Which steps of the solution the overlay pass draws, and the trail a person
// has drawn, if any, beneath it.
// Where the solution's animation stands.
enum class SolveState { Hidden, Drawing, Erasing, Shown };
struct SolutionShown {
    bool solved = false;
    SolveState state = SolveState::Hidden;
    int step = -1;
    const CMazeTrail* pTrail = nullptr;
};

constexpr COLORREF kWallColour = RGB(255, 128, 64);
constexpr COLORREF kGreenPathColour = RGB(64, 255, 64);
constexpr COLORREF kBluePathColour = RGB(64, 64, 255);
constexpr COLORREF kTrailColour = RGB(220, 20, 140);
inline constexpr MazeInk kColourInk = {kWallColour, kGreenPathColour, kBluePathColour,
                                       kTrailColour};
inline constexpr MazeInk kBlackInk = {RGB(0, 0, 0), RGB(0, 0, 0), RGB(110, 110, 110),
                                      RGB(170, 170, 170)};
// Dark walls and a blue and a vermilion route: each at least 3:1 against
// white, and all three apart for eyes that confuse red and green, or blue and
// yellow; the trail a bluish green apart from all three, and edged.
inline constexpr MazeInk kContrastInk = {
    RGB(0, 0, 0), RGB(0, 114, 178), RGB(213, 94, 0), RGB(0, 158, 115), kWallWidth, kPathWidth,
    true};
// A point inside a cell: u across the ring (0 inner edge, 1 outer), v across
// the cell (0 its counter-clockwise edge, 1 its clockwise edge).
struct CellPoint {
    double u, v;
};

// The polyline a path step draws in its cell, from its entry to its exit.
struct StepShape {
    int entryDir, exitDir;
    int nPoints;
    CellPoint points[5];
};

// The shape for a direction pair in a plain or a split cell; null where the
// pair draws nothing.
const StepShape* FindStepShape(bool bSplit, int entryDir, int exitDir);
// The shape a step of a route or trail draws in its cell, or null.
const StepShape* StepShapeOf(const MazeFace& maze, const PathStep& rec);
// Where a stroke enters a cell from a direction: the middle of that side, or
// of its half where the cell has two outer neighbours.
CellPoint EntryPoint(bool bSplit, int entryDir);

// The picture's side in logical units, for a grid of this many rings: 700
// for the window's grid; a poster's grid gets 40 units a ring, so that its
// rings keep whole-unit widths. Ring width in logical units: the maze fits
// within the picture's radius.
constexpr int PictureSideOfGrid(int gridRings) {
    return gridRings <= MAZE_MAX_RINGS ? kPictureSide : 40 * gridRings;
}
constexpr int RingWidthOfGrid(int gridRings) {
    return PictureSideOfGrid(gridRings) / 2 / gridRings;
}
inline int PictureSideOf(const MazeFace& maze) {
    return PictureSideOfGrid(maze.Rings());
}
inline int RingWidth(const MazeFace& maze) {
    return RingWidthOfGrid(maze.Rings());
}
// The room above the exit for the Finish arrow, on each side of a marked
// picture, in units.
constexpr int MarkRoomOf(int pictureSide) {
    return pictureSide * 3 / 50;
}
// The picture's side with the room its marks need.
inline int PictureSideOf(const MazeFace& maze, const MazeInk& ink) {
    const int side = PictureSideOf(maze);
    return ink.marks ? side + 2 * MarkRoomOf(side) : side;
}
double SlotAngle(const MazeFace& maze);

// Walls a fraction of a ring this many units wide, in whole units.
int WallUnitsFor(double fraction, int ringWidth);
// The narrowest picture, in pixels across, in which a maze of this many rings
// with walls this many units thick keeps every passage open: a ring at least
// 3.5 pixels wide, and over 3 pixels of it open between the walls.
int SmallestPixelsFor(int mazeRings, int wallUnits);

// A person's trail as strokes, each a move then lines, in polar terms: a
// radius in units from the centre and a position in slots. From the middle
// of the centre disc's opening, through each cell from where it was entered
// to where it was left, to the middle of the last cell. The painter and the
// SVG writer both draw it from here.
template <class Move, class Line>
void TraceTrail(const MazeFace& maze, const CMazeTrail& trail, Move move, Line line) {
    const int n = trail.Length();
    if (n == 0) {
        return;
    }
    const double w = RingWidth(maze);
    const int32_t* span = maze.Spans();
    auto to = [&](const PathStep& cell, const CellPoint& p, bool moving) {
        const double radius = (cell.ring + p.u) * w;
        const double slot = cell.slot + p.v * span[cell.ring];
        moving ? move(radius, slot) : line(radius, slot);
    };
    const PathStep& first = trail.At(0);
    to(first, {-0.5, 0.5}, true);
    to(first, {0, 0.5}, false);
    for (int i = 0; i + 1 < n; i++) {
        if (const StepShape* shape = StepShapeOf(maze, trail.At(i))) {
            for (int k = 0; k < shape->nPoints; k++) {
                to(trail.At(i), shape->points[k], k == 0);
            }
        }
    }
    const PathStep& end = trail.At(n - 1);
    to(end, EntryPoint(span[end.ring + 1] != span[end.ring], end.entryDir), true);
    to(end, {0.5, 0.5}, false);
}
