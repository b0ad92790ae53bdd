// SPDX-License-Identifier: MIT
// What finding a cell's neighbours needs, shared by every way of growing a
// maze: inlined into their inner loops.
#pragma once

#include <cstdlib>

#include "Maze.h"

// Every passage belongs to one cell: the way clockwise to the next cell in
// its ring, or the way in to the ring inside. The cell the walk leaves or
// the one it enters, by the direction it carves.
constexpr bool kPassageIsHere[5] = {true, false, false, false, true};
constexpr uint8_t kPassageFor[5] = {PASSAGE_CW, PASSAGE_IN, PASSAGE_IN, PASSAGE_CW, PASSAGE_IN};

// The ring a step in each direction reaches, from the ring it leaves.
constexpr int kRingStep[5] = {0, 1, 1, 0, -1};

// The way back into the cell a step came from, as seen from the one it
// reached; a step in is taken back by DIR_OUT_CCW, one more, when the cell
// inside starts at the same slot.
constexpr int kBackFor[5] = {DIR_CCW, DIR_IN, DIR_IN, DIR_CW, DIR_OUT_CW};

template <class Grid>
inline int BasicMaze<Grid>::Draw() {
    if (m_pRandom) {
        return m_pRandom->Next();
    }
    return m_bOwnRandom ? m_ownRandom.Next() : std::rand();
}

template <class Grid>
[[gnu::always_inline]] inline typename BasicMaze<Grid>::RingAround BasicMaze<Grid>::Around(
    int ring) const {
    RingAround around;
    around.span = m_span[ring];
    around.inSpan = m_span[ring - 1];
    around.outSpan = m_span[ring + 1];
    around.shift = __builtin_ctz(static_cast<unsigned>(around.span));
    around.inShift = __builtin_ctz(static_cast<unsigned>(around.inSpan));
    around.outShift = __builtin_ctz(static_cast<unsigned>(around.outSpan));
    around.last = (m_nSlots >> around.shift) - 1;
    around.first = m_firstCell[ring];
    around.inFirst = m_firstCell[ring - 1];
    around.outFirst = m_firstCell[ring + 1];
    // From a plain cell both outward directions name one cell, which only
    // DIR_OUT_CCW reaches.
    around.reachable = ~(static_cast<unsigned>(around.span == around.outSpan) << DIR_OUT_CW);
    return around;
}

template <class Grid>
[[gnu::always_inline]] inline void BasicMaze<Grid>::NextTo(const RingAround& around, int slot,
                                                           int cells[5], int slots[5]) const {
    const int sp = around.span;
    const int k = slot >> around.shift;
    const int last = around.last;
    cells[DIR_CW] = around.first + (k == last ? 0 : k + 1);
    cells[DIR_OUT_CW] = around.outFirst + ((slot + sp - 1) >> around.outShift);
    cells[DIR_OUT_CCW] = around.outFirst + (slot >> around.outShift);
    cells[DIR_CCW] = around.first + (k == 0 ? last : k - 1);
    cells[DIR_IN] = around.inFirst + (slot >> around.inShift);
    // Worked out alongside the cells, so that a step needs no sums after
    // its direction is drawn: a walk's steps wait on one another.
    slots[DIR_CW] = k == last ? 0 : slot + sp;
    slots[DIR_OUT_CW] = (slot + sp - 1) & -around.outSpan;
    slots[DIR_OUT_CCW] = slot;  // outer spans are no wider
    slots[DIR_CCW] = (k == 0 ? m_nSlots : slot) - sp;
    slots[DIR_IN] = slot & -around.inSpan;
}

template <class Grid>
[[gnu::always_inline]] inline unsigned BasicMaze<Grid>::OpenDirs(const RingAround& around,
                                                                 const int cells[5]) const {
    unsigned open = 0;
    for (int d = 0; d < 5; d++) {
        // Without branches: whether a neighbour was visited is a coin toss.
        open |= static_cast<unsigned>(!IsVisited(static_cast<unsigned>(cells[d]))) << d;
    }
    return open & around.reachable;
}

template <class Grid>
[[gnu::always_inline]] inline typename BasicMaze<Grid>::Near BasicMaze<Grid>::NearOf(
    int slot, int ring) const {
    Near near;
    near.around = Around(ring);
    near.here = near.around.first + (slot >> near.around.shift);
    NextTo(near.around, slot, near.cells, near.firstSlots);
    return near;
}
