// SPDX-License-Identifier: MIT
// What every drawing and every measurement reads of a maze, whichever grid
// keeps it: its rings and slots, the span of a ring's cells, its walls a
// word of slots at a time, and its route. The window's maze and a poster's
// both offer it, so a picture is drawn by one code for both.
#pragma once

#include <cstdint>

// One step of a route or a trail: the cell (its first slot and its ring),
// the way it leaves and the way it was entered.
struct PathStep {
    int16_t slot;
    int16_t ring;
    int8_t exitDir;
    int8_t entryDir;
};

class MazeFace {
public:
    virtual ~MazeFace() = default;

    // Rings from the centre disc (ring 0) out to the boundary, each of
    // Slots() slots; a ring's cells are Spans()[ring] slots wide, a power of
    // two.
    virtual int Rings() const = 0;
    virtual int Slots() const = 0;
    virtual const int32_t* Spans() const = 0;
    int Span(int ring) const { return Spans()[ring]; }
    // The cells a maze's walk visits: those between the centre disc and the
    // boundary.
    virtual int CellsToVisit() const = 0;

    // The walls of `count` slots (at most 64) from `first`, a bit a slot,
    // the first slot lowest: along the ring's inner edge, and on the line
    // where each slot starts.
    virtual uint64_t WallsIn(int ring, int first, int count) const = 0;
    virtual uint64_t WallsCcw(int ring, int first, int count) const = 0;
    // WallsCcw of the rings from `fromRing` to before `toRing`, a word each.
    virtual void WallsCcw(int fromRing, int toRing, int first, int count,
                          uint64_t rows[]) const = 0;
    // The same walls of one cell's slot.
    bool WallIn(int slot, int ring) const { return WallsIn(ring, slot, 1) & 1; }
    bool WallCcw(int slot, int ring) const { return WallsCcw(ring, slot, 1) & 1; }

    // The route from the centre disc to the exit once solved, a step a cell.
    virtual int RouteLength() const = 0;
    virtual const PathStep* Route() const = 0;
};
