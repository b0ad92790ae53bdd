// SPDX-License-Identifier: MIT
#include "PlayMarks.h"

#include <algorithm>

#include "Contrast.h"
#include "DcCanvas.h"

namespace {

// The dot is wider than the trail, and narrower than the passage.
int HeadWidth(const CMaze& maze, const MazeInk& ink) {
    const int trail = ink.pathWidth + ink.trailExtra;
    return std::clamp(RingWidth(maze) / 2, trail + 4, 16);
}

}  // namespace

void PaintTrailHead(CDcBase* pDC, const CMaze& maze, const CMazeTrail& trail, const MazeInk& ink,
                    int xOff, int yOff) {
    CDcCanvas canvas(pDC, maze.m_nSlots, SlotAngle(maze), xOff, yOff);
    double radius = 0, slot = 0;
    if (trail.Length() > 0) {
        const PathStep& end = trail.At(trail.Length() - 1);
        radius = (end.ring + 0.5) * RingWidth(maze);
        slot = end.slot + 0.5 * maze.m_span[end.ring];
    }
    // A line of no length draws nothing, as on the desktop: the dot is a
    // stroke of one unit and a half, its round ends making it round.
    const int width = HeadWidth(maze, ink);
    if (ink.casedTrail) {
        canvas.SetPen({kTrailCasingColour, width + 2 * kTrailCasing});
        canvas.MoveTo(radius, slot);
        canvas.LineTo(radius + 1.5, slot);
    }
    canvas.SetPen({ink.trail, width});
    canvas.MoveTo(radius, slot);
    canvas.LineTo(radius + 1.5, slot);
}

void PaintBump(CDcBase* pDC, const CMaze& maze, const PathStep& cell, CellSide side,
               COLORREF colour, int xOff, int yOff) {
    CDcCanvas canvas(pDC, maze.m_nSlots, SlotAngle(maze), xOff, yOff);
    canvas.SetPen({colour, kWallWidth + 2});
    const double w = RingWidth(maze);
    const int span = maze.m_span[cell.ring];
    switch (side) {
        case CellSide::Clockwise:
        case CellSide::Anticlockwise: {
            const double slot = side == CellSide::Clockwise ? cell.slot + span : cell.slot;
            canvas.MoveTo(cell.ring * w, slot);
            canvas.LineTo((cell.ring + 1) * w, slot);
            return;
        }
        case CellSide::Out:
        case CellSide::In: {
            // Along the cell's outer or inner edge, in short chords.
            const double radius = (side == CellSide::Out ? cell.ring + 1 : cell.ring) * w;
            constexpr int kChords = 8;
            canvas.MoveTo(radius, cell.slot);
            for (int k = 1; k <= kChords; k++) {
                canvas.LineTo(radius, cell.slot + span * k / static_cast<double>(kChords));
            }
            return;
        }
    }
}

COLORREF BumpColour(COLORREF background) {
    return ReachContrast(RGB(230, 0, 0), background, 3.0);
}
