// SPDX-License-Identifier: MIT
// The shapes a route or a trail draws in its cells, and the sizes of the
// picture: everything of the drawing that needs no device to draw on.
#include "MazeGeometry.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace {

double Pi() {
    return 4.0 * std::atan(1.0);
}

// A cell whose outer neighbour has the same span.
constexpr StepShape kPlainShapes[] = {
    {0, 2, 3, {{0.5, 1}, {0.64645, 0.64645}, {1, 0.5}}},
    {0, 3, 3, {{0.5, 1}, {0.5, 0.5}, {0.5, 0}}},
    {0, 4, 3, {{0.5, 1}, {0.35355, 0.64645}, {0, 0.5}}},
    {2, 0, 3, {{1, 0.5}, {0.64645, 0.64645}, {0.5, 1}}},
    {2, 3, 3, {{1, 0.5}, {0.64645, 0.35355}, {0.5, 0}}},
    {2, 4, 3, {{1, 0.5}, {0.5, 0.5}, {0, 0.5}}},
    {3, 0, 3, {{0.5, 0}, {0.5, 0.5}, {0.5, 1}}},
    {3, 2, 3, {{0.5, 0}, {0.64645, 0.35355}, {1, 0.5}}},
    {3, 4, 3, {{0.5, 0}, {0.35355, 0.35355}, {0, 0.5}}},
    {4, 0, 3, {{0, 0.5}, {0.35355, 0.64645}, {0.5, 1}}},
    {4, 2, 3, {{0, 0.5}, {0.5, 0.5}, {1, 0.5}}},
    {4, 3, 3, {{0, 0.5}, {0.35355, 0.35355}, {0.5, 0}}},
};

// A cell with two outer neighbours, under its first and its second half.
constexpr StepShape kSplitShapes[] = {
    {0, 1, 3, {{0.5, 1}, {0.64644, 0.82322}, {1, 0.75}}},
    {0, 2, 5, {{0.5, 1}, {0.5, 0.75}, {0.56699, 0.5}, {0.75, 0.31699}, {1, 0.25}}},
    {0, 3, 5, {{0.5, 1}, {0.5, 0.75}, {0.5, 0.5}, {0.5, 0.25}, {0.5, 0}}},
    {0, 4, 3, {{0.5, 1}, {0.35355, 0.64645}, {0, 0.5}}},
    {1, 0, 3, {{1, 0.75}, {0.64644, 0.82322}, {0.5, 1}}},
    {1, 2, 5, {{1, 0.75}, {0.64644, 0.67678}, {0.5, 0.5}, {0.64644, 0.32322}, {1, 0.25}}},
    {1, 3, 5, {{1, 0.75}, {0.75, 0.68301}, {0.56699, 0.5}, {0.5, 0.25}, {0.5, 0}}},
    {1, 4, 5, {{1, 0.75}, {0.7294, 0.73097}, {0.5, 0.625}, {0.2706, 0.51903}, {0, 0.5}}},
    {2, 0, 5, {{1, 0.25}, {0.75, 0.31699}, {0.56699, 0.5}, {0.5, 0.75}, {0.5, 1}}},
    {2, 1, 5, {{1, 0.25}, {0.64644, 0.32322}, {0.5, 0.5}, {0.64644, 0.67678}, {1, 0.75}}},
    {2, 3, 3, {{1, 0.25}, {0.64644, 0.17678}, {0.5, 0}}},
    {2, 4, 5, {{1, 0.25}, {0.7294, 0.26903}, {0.5, 0.375}, {0.2706, 0.48097}, {0, 0.5}}},
    {3, 0, 5, {{0.5, 0}, {0.5, 0.25}, {0.5, 0.5}, {0.5, 0.75}, {0.5, 1}}},
    {3, 1, 5, {{0.5, 0}, {0.5, 0.25}, {0.56699, 0.5}, {0.75, 0.68301}, {1, 0.75}}},
    {3, 2, 3, {{0.5, 0}, {0.64644, 0.17678}, {1, 0.25}}},
    {3, 4, 3, {{0.5, 0}, {0.35355, 0.35355}, {0, 0.5}}},
    {4, 0, 3, {{0, 0.5}, {0.35355, 0.64645}, {0.5, 1}}},
    {4, 1, 5, {{0, 0.5}, {0.2706, 0.51903}, {0.5, 0.625}, {0.7294, 0.73097}, {1, 0.75}}},
    {4, 2, 5, {{0, 0.5}, {0.2706, 0.48097}, {0.5, 0.375}, {0.7294, 0.26903}, {1, 0.25}}},
    {4, 3, 3, {{0, 0.5}, {0.35355, 0.35355}, {0.5, 0}}},
};

// One stroke from the middle of the inner edge to the centre of the cell. StepShapeOf hands it out
// without looking at its direction numbers.
constexpr StepShape kBoundaryShape = {4, 5, 2, {{0, 0.5}, {0.5, 0.5}}};

}  // namespace

// Searches the 20 split pairs or the 12 plain ones in turn. A pair that is not listed, such as one
// with the same direction twice, or one with direction 1 in a plain cell, gives null, so callers
// must test the result. The pointer is into a constant table and is not to be freed.
const StepShape* FindStepShape(bool bSplit, int entryDir, int exitDir) {
    const std::span<const StepShape> table = bSplit ? std::span<const StepShape>(kSplitShapes)
                                                    : std::span<const StepShape>(kPlainShapes);
    for (const StepShape& s : table) {
        if (s.entryDir == entryDir && s.exitDir == exitDir) {
            return &s;
        }
    }
    return nullptr;
}

const StepShape* StepShapeOf(const MazeFace& maze, const PathStep& rec) {
    if (rec.ring == maze.Rings() - 1) {
        return &kBoundaryShape;
    }
    const int32_t* span = maze.Spans();
    return FindStepShape(span[rec.ring + 1] != span[rec.ring], rec.entryDir, rec.exitDir);
}

double SlotAngle(const MazeFace& maze) {
    const double pi = Pi();
    return (pi + pi) / maze.Slots();
}

// Where a stroke enters a cell from a direction: the middle of that side, or
// of its half where the cell has two outer neighbours.
CellPoint EntryPoint(bool bSplit, int entryDir) {
    // TraceTrail begins the stroke in a trail's last cell here, so these points must agree with
    // the ones the tables' shapes start from. In a plain cell both outward directions meet at 0.5.
    // Any direction not named enters from the inner edge.
    switch (entryDir) {
        case DIR_CW:
            return {0.5, 1};
        case DIR_CCW:
            return {0.5, 0};
        case DIR_OUT_CW:
            return {1, bSplit ? 0.75 : 0.5};
        case DIR_OUT_CCW:
            return {1, bSplit ? 0.25 : 0.5};
        default:
            return {0, 0.5};
    }
}

MazeInk WithWallWidth(const MazeInk& ink, const MazeFace& maze, double fraction) {
    MazeInk thick = ink;
    const double wall = fraction * RingWidth(maze);
    thick.wallWidth = WallUnitsFor(fraction, RingWidth(maze));
    thick.pathWidth = std::max(1, static_cast<int>(std::lround(wall * kPathWidth / kWallWidth)));
    return thick;
}

int WallUnitsFor(double fraction, int ringWidth) {
    // Never less than 1, so a small fraction of a narrow ring still has a wall with some width.
    return std::max(1, static_cast<int>(std::lround(fraction * ringWidth)));
}

int SmallestPixelsFor(int mazeRings, int wallUnits) {
    const int grid = GridRingsOf(mazeRings);
    const double ring = RingWidthOfGrid(grid);
    // The cap keeps at least a tenth of the ring open, so the division below cannot meet zero or a
    // negative number however thick the walls asked for.
    const double wall = std::min(static_cast<double>(wallUnits), 0.9 * ring);
    // Measured on the raster pictures: below this, walls rounded to whole
    // pixels meet across the narrowest passages.
    const double ringPixels = std::max(3.5, 3.25 / (1 - wall / ring) + 0.25);
    // Scales from one ring to the whole side, rounding up so the ring does not fall below its
    // minimum. With 6-unit walls in 20-unit rings a ring needs about 4.89 pixels, so a side of
    // 4000 units needs 979.
    return static_cast<int>(std::ceil(ringPixels * PictureSideOfGrid(grid) / ring));
}
