// SPDX-License-Identifier: MIT
// What a maze picture is drawn on: a window, a printed page, a bitmap, an SVG
// drawing. The painter says what to draw in the maze's own terms, radii in
// picture units from the centre and places round a ring in slots (0 at the
// top, clockwise); each canvas turns them into its own marks, and keeps its
// own shortcuts.
#pragma once

#include "AfxTypes.h"

struct Pen {
    COLORREF colour;
    int width;  // picture units
};

// Slots or rings from `from` up to, not including, `to`.
struct SlotSpan {
    int from, to;
};

class MazeCanvas {
public:
    virtual ~MazeCanvas() = default;

    // The pen of the marks that follow.
    virtual void SetPen(const Pen& pen) = 0;
    // The walls along the circle of this radius over count slots from slot
    // `from`. A ring's runs come in order from the top round.
    virtual void RingWalls(double radius, int from, int count) = 0;
    // The walls on the line where slot `slot` starts, from the inner edge of
    // ring `from` to the inner edge of ring `to`, each ring ringWidth wide.
    virtual void RadialWalls(int slot, int from, int to, int ringWidth) = 0;
    // One line where slot `slot` starts, between two radii.
    virtual void Radial(int slot, double from, double to) = 0;
    // Strokes through points anywhere: a radius and a place in slots.
    virtual void MoveTo(double radius, double slot) = 0;
    virtual void LineTo(double radius, double slot) = 0;

    // Where anything can show of the walls the drawing is about to look at:
    // a canvas that holds only part of its picture (a band of a poster's
    // rows) names less, and the drawing passes over the rest without looking
    // at it. Whatever is named is still drawn in full where it reaches.
    //
    // The runs of slots whose walls along the circle of this radius can show:
    // none, one or two, in order round from the top.
    virtual int ShownArcs(double radius, int slotCount, SlotSpan arcs[2]) {
        (void)radius;
        arcs[0] = {0, slotCount};
        return 1;
    }
    // The rings whose walls on the line where slot `slot` starts can show,
    // each ring ringWidth wide.
    virtual SlotSpan ShownRings(int slot, int ringWidth, int rings) {
        (void)slot;
        (void)ringWidth;
        return {0, rings};
    }

    // How a route of two alternating pens is laid down: step by step, each
    // segment over the joint before it (a picture of pixels), or all of one
    // pen and then all of the other (a drawing of one path a colour).
    virtual bool RouteByPen() const { return false; }
};
