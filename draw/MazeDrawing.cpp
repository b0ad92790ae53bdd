// SPDX-License-Identifier: MIT
#include "MazeDrawing.h"

#include <algorithm>

#include "StartFinish.h"

namespace drawing {

void DrawRingWalls(MazeCanvas& canvas, const MazeFace& maze) {
    const int w = RingWidth(maze);
    const int rings = maze.Rings();
    const int slots = maze.Slots();
    for (int r = 0; r < rings; r++) {
        const double radius = r * w;
        SlotSpan arcs[2];
        const int shown = canvas.ShownArcs(radius, slots, arcs);
        for (int a = 0; a < shown; a++) {
            int start = -1;  // of the run of walls going on, if one is
            for (int first = arcs[a].from; first < arcs[a].to; first += 64) {
                const int count = std::min(64, arcs[a].to - first);
                // Read as bits, without a branch: a run's length is a coin toss.
                const uint64_t walls = maze.WallsIn(r, first, count);
                for (int i = 0; i < count;) {
                    // Beyond the arc's end is no wall: a run stops there.
                    const uint64_t ahead = (start < 0 ? walls : ~walls) >> i;
                    if (ahead == 0) {
                        break;
                    }
                    i += __builtin_ctzll(ahead);
                    if (start < 0) {
                        start = first + i;
                    } else {
                        canvas.RingWalls(radius, start, first + i - start);
                        start = -1;
                    }
                }
            }
            if (start >= 0) {
                canvas.RingWalls(radius, start, arcs[a].to - start);
            }
        }
    }
}

namespace {

// The first ring from `from` on whose bit is as asked, or `limit`.
int NextRing(const uint64_t* bits, int from, int limit, bool set) {
    for (int r = from; r < limit;) {
        const uint64_t word = (set ? bits[r >> 6] : ~bits[r >> 6]) >> (r & 63);
        if (word != 0) {
            return std::min(limit, r + __builtin_ctzll(word));
        }
        r = (r | 63) + 1;
    }
    return limit;
}

// One slot's radial walls, one run for each unbroken run of rings: for a
// grid of more rings than any poster has, read a ring at a time.
void DrawSlotWalls(MazeCanvas& canvas, const MazeFace& maze, int s, int w) {
    const SlotSpan shown = canvas.ShownRings(s, w, maze.Rings());
    for (int r = shown.from; r < shown.to;) {
        if (!maze.WallCcw(s, r)) {
            r++;
            continue;
        }
        int end = r;
        while (end < shown.to && maze.WallCcw(s, end)) {
            end++;
        }
        canvas.RadialWalls(s, r, end, w);
        r = end;
    }
}

// Rows of 64 bits turned to columns: bit j of row i to bit i of row j, by
// swapping ever smaller blocks.
void Transpose(uint64_t rows[64]) {
    uint64_t mask = 0x00000000FFFFFFFFu;
    for (int j = 32; j != 0; j >>= 1, mask ^= mask << j) {
        for (int k = 0; k < 64; k = ((k | j) + 1) & ~j) {
            const uint64_t t = ((rows[k] >> j) ^ rows[k | j]) & mask;
            rows[k] ^= t << j;
            rows[k | j] ^= t;
        }
    }
}

// The radial walls of up to kWallBlock slots from `first`. The grid is laid
// out ring by ring: the slots' walls are read together a ring at a time, 64
// rings of them turned to a word of rings a slot, and then drawn slot by
// slot, the same runs as reading each slot down its rings.
constexpr int kWallBlock = 64;
constexpr int kWallWords = (GridRingsOf(kMostPosterRings) + 63) / 64;
static_assert(MAZE_MAX_RINGS <= kWallWords * 64);

void DrawBlockWalls(MazeCanvas& canvas, const MazeFace& maze, int first, int w) {
    const int rings = maze.Rings();
    const int count = std::min(kWallBlock, maze.Slots() - first);
    SlotSpan shown[kWallBlock];
    int low = rings;  // the rings any of the slots shows
    int high = 0;
    for (int k = 0; k < count; k++) {
        shown[k] = canvas.ShownRings(first + k, w, rings);
        if (shown[k].from < shown[k].to) {
            low = std::min(low, shown[k].from);
            high = std::max(high, shown[k].to);
        }
    }
    uint64_t walls[kWallBlock][kWallWords];
    for (int word = low / 64; word * 64 < high; word++) {
        uint64_t rows[64] = {};
        const int bottom = std::max(low, word * 64);
        maze.WallsCcw(bottom, std::min(high, word * 64 + 64), first, count, rows + (bottom & 63));
        Transpose(rows);
        for (int k = 0; k < count; k++) {
            walls[k][word] = rows[k];
        }
    }
    for (int k = 0; k < count; k++) {
        const int last = shown[k].to;
        for (int r = NextRing(walls[k], shown[k].from, last, true); r < last;) {
            const int end = NextRing(walls[k], r, last, false);
            canvas.RadialWalls(first + k, r, end, w);
            r = NextRing(walls[k], end, last, true);
        }
    }
}

// The shape's point k of a step, in polar terms.
void StepPoint(const int32_t* span, const PathStep& rec, const StepShape& shape, int k,
               double ringWidth, double& radius, double& slot) {
    const CellPoint& p = shape.points[k];
    radius = (rec.ring + p.u) * ringWidth;
    slot = rec.slot + p.v * span[rec.ring];
}

// The segments of a step's shape drawn with one pen: those with odd
// numbers (pen A) or even ones (pen B).
void DrawStepSegments(MazeCanvas& canvas, const MazeFace& maze, const PathStep& rec,
                      double ringWidth, int parity) {
    const StepShape* shape = StepShapeOf(maze, rec);
    if (!shape) {
        return;
    }
    const int32_t* span = maze.Spans();
    double r, s;
    for (int k = 1; k < shape->nPoints; k++) {
        if (k % 2 != parity) {
            continue;
        }
        StepPoint(span, rec, *shape, k - 1, ringWidth, r, s);
        canvas.MoveTo(r, s);
        StepPoint(span, rec, *shape, k, ringWidth, r, s);
        canvas.LineTo(r, s);
    }
}

bool ShowsTrail(const SolutionShown& shown) {
    return shown.pTrail && shown.pTrail->Length() > 0;
}

bool ShowsRoute(const MazeFace& maze, const SolutionShown& shown) {
    return shown.solved && shown.state != SolveState::Hidden && maze.RouteLength() > 0;
}

void DrawTrail(MazeCanvas& canvas, const MazeFace& maze, const CMazeTrail& trail, const Pen& pen) {
    canvas.SetPen(pen);
    TraceTrail(
        maze, trail, [&](double r, double slot) { canvas.MoveTo(r, slot); },
        [&](double r, double slot) { canvas.LineTo(r, slot); });
}

}  // namespace

void DrawRadialWalls(MazeCanvas& canvas, const MazeFace& maze) {
    const int w = RingWidth(maze);
    const int rings = maze.Rings();
    const int slots = maze.Slots();
    if (rings <= kWallWords * 64) {
        for (int first = 0; first < slots; first += kWallBlock) {
            DrawBlockWalls(canvas, maze, first, w);
        }
    } else {
        for (int s = 0; s < slots; s++) {
            DrawSlotWalls(canvas, maze, s, w);
        }
    }
    const int boundary = rings - 1;
    const double rB = boundary * w;
    const double rE = (boundary + 0.5) * w;
    canvas.Radial(0, rB, rE);
    canvas.Radial(maze.Span(boundary), rB, rE);
}

}  // namespace drawing

void DrawRouteStep(MazeCanvas& canvas, const MazeFace& maze, int step, double ringWidth,
                   const Pen& a, const Pen& b) {
    const PathStep& rec = maze.Route()[step];
    const StepShape* shape = StepShapeOf(maze, rec);
    if (!shape) {
        return;
    }
    const int32_t* span = maze.Spans();
    double r, s;
    for (int k = 0; k < shape->nPoints; k++) {
        drawing::StepPoint(span, rec, *shape, k, ringWidth, r, s);
        if (k == 0) {
            canvas.MoveTo(r, s);
        } else {
            canvas.SetPen(k % 2 == 1 ? a : b);
            canvas.LineTo(r, s);
        }
    }
}

void DrawInkedTrail(MazeCanvas& canvas, const MazeFace& maze, const CMazeTrail& trail,
                    const MazeInk& ink) {
    const int width = ink.pathWidth + ink.trailExtra;
    if (ink.casedTrail) {
        drawing::DrawTrail(canvas, maze, trail, {kTrailCasingColour, width + 2 * kTrailCasing});
    }
    drawing::DrawTrail(canvas, maze, trail, {ink.trail, width});
}

void DrawOverWalls(MazeCanvas& canvas, const MazeFace& maze, const SolutionShown& shown,
                   const MazeInk& ink) {
    if (ink.marks) {
        DrawStartAndFinish(canvas, maze, ink.wallWidth);
    }
    if (drawing::ShowsTrail(shown)) {
        DrawInkedTrail(canvas, maze, *shown.pTrail, ink);
    }
    if (!drawing::ShowsRoute(maze, shown)) {
        return;
    }
    const int length = maze.RouteLength();
    const int last = shown.step < length ? shown.step : length - 1;
    const Pen a = {ink.pathA, ink.pathWidth};
    const Pen b = {ink.pathB, ink.pathWidth};
    const double w = RingWidth(maze);
    if (!canvas.RouteByPen()) {
        for (int i = 0; i <= last; i++) {
            DrawRouteStep(canvas, maze, i, w, a, b);
        }
        return;
    }
    const PathStep* route = maze.Route();
    for (const int parity : {1, 0}) {
        canvas.SetPen(parity == 1 ? a : b);
        for (int i = 0; i <= last; i++) {
            drawing::DrawStepSegments(canvas, maze, route[i], w, parity);
        }
    }
}

void DrawMazePicture(MazeCanvas& canvas, const MazeFace& maze, const SolutionShown& shown,
                     const MazeInk& ink) {
    canvas.SetPen({ink.wall, ink.wallWidth});
    drawing::DrawRingWalls(canvas, maze);
    drawing::DrawRadialWalls(canvas, maze);
    DrawOverWalls(canvas, maze, shown, ink);
}

int PictureColours(const MazeFace& maze, bool haveMaze, const SolutionShown& shown,
                   const MazeInk& ink, COLORREF colours[7]) {
    int n = 0;
    colours[n++] = RGB(255, 255, 255);
    if (!haveMaze) {
        return n;
    }
    colours[n++] = ink.wall;
    if (ink.marks) {
        colours[n++] = kMarkColour;
    }
    if (drawing::ShowsTrail(shown)) {
        if (ink.casedTrail) {
            colours[n++] = kTrailCasingColour;
        }
        colours[n++] = ink.trail;
    }
    if (drawing::ShowsRoute(maze, shown)) {
        colours[n++] = ink.pathA;
        colours[n++] = ink.pathB;
    }
    return n;
}
