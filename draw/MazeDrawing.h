// The one drawing of a maze, on any canvas: its walls, exit posts, a
// person's trail and the shown part of its solution. Written once for every
// canvas, and compiled for each, so that a canvas's own shortcuts cost no
// call through the interface.
#pragma once

#include <algorithm>
#include <cstdint>
#include <type_traits>

#include "MazeCanvas.h"
#include "MazeGeometry.h"

// The drawing's steps.
namespace drawing {

// The walls along each ring's inner edge, ring by ring, each unbroken run
// of slots at once, from the top round.
template <class Canvas, class M>
void DrawRingWalls(Canvas& canvas, const M& maze) {
    const int w = RingWidth(maze);
    for (int r = 0; r < maze.m_nRings; r++) {
        const double radius = r * w;
        SlotSpan arcs[2];
        const int shown = canvas.ShownArcs(radius, maze.m_nSlots, arcs);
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

// The first ring from `from` on whose bit is as asked, or `limit`.
inline int NextRing(const uint64_t* bits, int from, int limit, bool set) {
    for (int r = from; r < limit;) {
        const uint64_t word = (set ? bits[r >> 6] : ~bits[r >> 6]) >> (r & 63);
        if (word != 0) {
            return std::min(limit, r + __builtin_ctzll(word));
        }
        r = (r | 63) + 1;
    }
    return limit;
}

// One slot's radial walls, one run for each unbroken run of rings.
template <class Canvas, class M>
void DrawSlotWalls(Canvas& canvas, const M& maze, int s, int w) {
    const SlotSpan shown = canvas.ShownRings(s, w, maze.m_nRings);
    for (int r = shown.from; r < shown.to;) {
        if (!maze.HasWallCcw(s, r)) {
            r++;
            continue;
        }
        int end = r;
        while (end < shown.to && maze.HasWallCcw(s, end)) {
            end++;
        }
        canvas.RadialWalls(s, r, end, w);
        r = end;
    }
}

// Rows of 64 bits turned to columns: bit j of row i to bit i of row j, by
// swapping ever smaller blocks.
inline void Transpose(uint64_t rows[64]) {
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

template <class Canvas, class M>
void DrawBlockWalls(Canvas& canvas, const M& maze, int first, int w) {
    const int count = std::min(kWallBlock, maze.m_nSlots - first);
    SlotSpan shown[kWallBlock];
    int low = maze.m_nRings;  // the rings any of the slots shows
    int high = 0;
    for (int k = 0; k < count; k++) {
        shown[k] = canvas.ShownRings(first + k, w, maze.m_nRings);
        if (shown[k].from < shown[k].to) {
            low = std::min(low, shown[k].from);
            high = std::max(high, shown[k].to);
        }
    }
    uint64_t walls[kWallBlock][kWallWords];
    for (int word = low / 64; word * 64 < high; word++) {
        uint64_t rings[64] = {};
        const int bottom = std::max(low, word * 64);
        maze.WallsCcw(bottom, std::min(high, word * 64 + 64), first, count, rings + (bottom & 63));
        Transpose(rings);
        for (int k = 0; k < count; k++) {
            walls[k][word] = rings[k];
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

// The radial walls slot by slot, and the exit posts at the edges of the
// opening in the outer wall.
template <class Canvas, class M>
void DrawRadialWalls(Canvas& canvas, const M& maze) {
    const int w = RingWidth(maze);
    if (maze.m_nRings <= kWallWords * 64) {
        for (int first = 0; first < maze.m_nSlots; first += kWallBlock) {
            DrawBlockWalls(canvas, maze, first, w);
        }
    } else {
        for (int s = 0; s < maze.m_nSlots; s++) {
            DrawSlotWalls(canvas, maze, s, w);  // more rings than any poster has
        }
    }
    const int boundary = maze.m_nRings - 1;
    const double rB = boundary * w;
    const double rE = (boundary + 0.5) * w;
    canvas.Radial(0, rB, rE);
    canvas.Radial(maze.m_span[boundary], rB, rE);
}

// The shape's point k of a step, in polar terms.
template <class M>
inline void StepPoint(const M& maze, const PathStep& rec, const StepShape& shape, int k,
                      double ringWidth, double& radius, double& slot) {
    const CellPoint& p = shape.points[k];
    radius = (rec.ring + p.u) * ringWidth;
    slot = rec.slot + p.v * maze.m_span[rec.ring];
}

// The segments of a step's shape drawn with one pen: those with odd
// numbers (pen A) or even ones (pen B).
template <class Canvas, class M>
void DrawStepSegments(Canvas& canvas, const M& maze, const PathStep& rec, double ringWidth,
                      int parity) {
    const StepShape* shape = StepShapeOf(maze, rec);
    if (!shape) {
        return;
    }
    double r, s;
    for (int k = 1; k < shape->nPoints; k++) {
        if (k % 2 != parity) {
            continue;
        }
        StepPoint(maze, rec, *shape, k - 1, ringWidth, r, s);
        canvas.MoveTo(r, s);
        StepPoint(maze, rec, *shape, k, ringWidth, r, s);
        canvas.LineTo(r, s);
    }
}

inline bool ShowsTrail(const SolutionShown& shown) {
    return shown.pTrail && shown.pTrail->Length() > 0;
}

template <class M>
bool ShowsRoute(const M& maze, const SolutionShown& shown) {
    return shown.bSolved && shown.state != SolveState::Hidden && maze.m_nPathLen > 0;
}

template <class Canvas>
void DrawTrail(Canvas& canvas, const CMaze& maze, const CMazeTrail& trail, const Pen& pen) {
    canvas.SetPen(pen);
    TraceTrail(
        maze, trail, [&](double r, double slot) { canvas.MoveTo(r, slot); },
        [&](double r, double slot) { canvas.LineTo(r, slot); });
}

}  // namespace drawing

// One step of the route as its short polyline, segments alternating pens A
// and B, its cell's rings ringWidth wide; a direction pair with no drawing
// makes no mark at all.
template <class Canvas, class M>
void DrawRouteStep(Canvas& canvas, const M& maze, int step, double ringWidth, const Pen& a,
                   const Pen& b) {
    const PathStep& rec = maze.m_path[step];
    const StepShape* shape = StepShapeOf(maze, rec);
    if (!shape) {
        return;
    }
    double r, s;
    for (int k = 0; k < shape->nPoints; k++) {
        drawing::StepPoint(maze, rec, *shape, k, ringWidth, r, s);
        if (k == 0) {
            canvas.MoveTo(r, s);
        } else {
            canvas.SetPen(k % 2 == 1 ? a : b);
            canvas.LineTo(r, s);
        }
    }
}

// A person's trail in an ink: edged first where the ink edges it.
template <class Canvas>
void DrawInkedTrail(Canvas& canvas, const CMaze& maze, const CMazeTrail& trail,
                    const MazeInk& ink) {
    const int width = ink.pathWidth + ink.trailExtra;
    if (ink.casedTrail) {
        drawing::DrawTrail(canvas, maze, trail, {kTrailCasingColour, width + 2 * kTrailCasing});
    }
    drawing::DrawTrail(canvas, maze, trail, {ink.trail, width});
}

// What a picture draws over its walls: the trail, then the shown steps of
// the route.
template <class Canvas, class M>
void DrawOverWalls(Canvas& canvas, const M& maze, const SolutionShown& shown, const MazeInk& ink) {
    if constexpr (std::is_same_v<M, CMaze>) {
        if (drawing::ShowsTrail(shown)) {
            DrawInkedTrail(canvas, maze, *shown.pTrail, ink);
        }
    }
    if (!drawing::ShowsRoute(maze, shown)) {
        return;
    }
    const int last = shown.step < maze.m_nPathLen ? shown.step : maze.m_nPathLen - 1;
    const Pen a = {ink.pathA, ink.pathWidth};
    const Pen b = {ink.pathB, ink.pathWidth};
    const double w = RingWidth(maze);
    if (!canvas.RouteByPen()) {
        for (int i = 0; i <= last; i++) {
            DrawRouteStep(canvas, maze, i, w, a, b);
        }
        return;
    }
    for (const int parity : {1, 0}) {
        canvas.SetPen(parity == 1 ? a : b);
        for (int i = 0; i <= last; i++) {
            drawing::DrawStepSegments(canvas, maze, maze.m_path[i], w, parity);
        }
    }
}

// The whole maze: walls, exit posts, then the trail, then the shown steps of
// the route over it.
template <class Canvas, class M>
void DrawMazePicture(Canvas& canvas, const M& maze, const SolutionShown& shown,
                     const MazeInk& ink) {
    static_assert(std::is_base_of_v<MazeCanvas, Canvas>, "a canvas draws what MazeCanvas names");
    canvas.SetPen({ink.wall, ink.wallWidth});
    drawing::DrawRingWalls(canvas, maze);
    drawing::DrawRadialWalls(canvas, maze);
    DrawOverWalls(canvas, maze, shown, ink);
}

// The colours the whole picture may have, the paper's white first: the
// colour table of a picture that must name them before it is drawn. Returns
// how many.
template <class M>
int PictureColours(const M& maze, BOOL bHaveMaze, const SolutionShown& shown, const MazeInk& ink,
                   COLORREF colours[6]) {
    int n = 0;
    colours[n++] = RGB(255, 255, 255);
    if (!bHaveMaze) {
        return n;
    }
    colours[n++] = ink.wall;
    if constexpr (std::is_same_v<M, CMaze>) {
        if (drawing::ShowsTrail(shown)) {
            if (ink.casedTrail) {
                colours[n++] = kTrailCasingColour;
            }
            colours[n++] = ink.trail;
        }
    }
    if (drawing::ShowsRoute(maze, shown)) {
        colours[n++] = ink.pathA;
        colours[n++] = ink.pathB;
    }
    return n;
}
