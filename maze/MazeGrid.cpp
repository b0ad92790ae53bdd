// SPDX-License-Identifier: MIT
// The polar grid: spans, neighbour steps, move tests and the blank board.
#include <cmath>

#include "Maze.h"

template <class Grid>
int32_t BasicMaze<Grid>::s_nGenerations = 0;

template <class Grid>
BasicMaze<Grid>::BasicMaze()
    : m_nSlots(128),
      m_nRings(7),
      m_span{},
      m_path{},
      m_nPathLen(0),
      m_startSlot(0),
      m_startRing(0),
      m_cell{},
      m_nVisited(0),
      m_nCellsToVisit(0) {
    SizeGrid(m_nRings, m_nSlots);
    Clear();
}

template <class Grid>
BasicMaze<Grid>::~BasicMaze() = default;

template <class Grid>
void BasicMaze<Grid>::SizeGrid(int nRings, int nSlots) {
    // Sized, not emptied: emptying the board or generating a maze writes
    // every entry before anything reads it.
    if constexpr (!Grid::kFixed) {
        m_span.assign(static_cast<size_t>(nRings), 0);
        m_firstCell.assign(static_cast<size_t>(nRings), 0);
        size_t cells = 0;
        for (int r = 0; r < nRings; r++) {
            cells += static_cast<size_t>(nSlots >> SpanExponent(nSlots, r));
        }
        m_visited.resize(cells / 64 + 1);
        m_passages.resize(cells);
        m_frontier.Resize(cells);
        // The route never holds a cell twice: at most every cell, and the
        // boundary's record after them. Cells, not the grid's slots: inner
        // rings' cells span many slots, and a big poster's route table would
        // otherwise be most of its memory.
        m_path.resize(cells + 2);
    }
    m_nRings = nRings;
    m_nSlots = nSlots;
}

template <class Grid>
int BasicMaze<Grid>::SpanExponent(int nSlots, int ring) {
    const double pi = 4.0 * std::atan(1.0);
    const double x = nSlots / (2.0 * pi * (ring + 1));
    if (x <= 1.0) {
        return 0;
    }
    return static_cast<int>(std::ceil(std::log(x) / std::log(2.0)));
}

template <class Grid>
void BasicMaze<Grid>::InitSpans() {
    int cells = 0;
    for (int r = 0; r < m_nRings; r++) {
        m_span[r] = 1 << SpanExponent(m_nSlots, r);
        m_firstCell[r] = cells;
        cells += m_nSlots / m_span[r];
    }

    m_nCellsToVisit = 0;
    if (m_nRings - 1 > 2) {
        for (int r = 2; r <= m_nRings - 2; r++) {
            m_nCellsToVisit += m_nSlots / m_span[r];
        }
    }
}

template <class Grid>
int BasicMaze<Grid>::IsShut(int slot, int ring, int dir) const {
    return (SlotFlags(slot, ring) >> (5 + dir)) & 1;
}

template <class Grid>
int BasicMaze<Grid>::CanMove(int slot, int ring, int dir) const {
    int s = slot;
    int r = ring;
    Step(s, r, dir);
    if (dir == DIR_OUT_CW && m_span[ring] == m_span[ring + 1]) {
        return 0;
    }
    return (SlotFlags(s, r) & UNVISITED) ? 1 : 0;
}

template <class Grid>
int BasicMaze<Grid>::HasMove(int slot, int ring) const {
    for (int d = 0; d < 5; d++) {
        if (CanMove(slot, ring, d)) {
            return 1;
        }
    }
    return 0;
}

template <class Grid>
void BasicMaze<Grid>::Clear() {
    InitSpans();
    for (uint8_t& passages : m_passages) {
        passages = 0;  // no tree grown on a blank board: no route to read from one
    }
    m_bBlank = true;
    if constexpr (Grid::kFixed) {
        for (int r = 0; r < m_nRings; r++) {
            for (int s = 0; s < m_nSlots; s++) {
                m_cell[r][s] = UNVISITED;
            }
        }
        const int boundary = m_nRings - 1;
        for (int s = 0; s < m_nSlots; s++) {
            m_cell[boundary][s] = WALL_IN;
            m_cell[boundary - 1][s] = WALL_OUT;
        }
        for (int s = 0; s < m_span[boundary]; s++) {
            m_cell[boundary][s] &= ~WALL_IN;
            m_cell[boundary - 1][s] &= ~WALL_OUT;
        }
    }
}

// A poster's flag word for a slot, worked out from its cells: what emptying
// the board, or laying out its walls once generated (BuildWalls, then the
// entrance and the exit) writes into the window's table.
template <class Grid>
uint32_t BasicMaze<Grid>::FlagsFromCells(int slot, int ring) const {
    const int boundary = m_nRings - 1;
    const bool exit = slot < m_span[boundary];  // the boundary's first cell opens
    const uint32_t none = 0;
    if (ring == boundary) {
        return exit ? none : WALL_IN;
    }
    if (m_bBlank) {
        if (ring == boundary - 1) {
            return exit ? none : WALL_OUT;
        }
        return UNVISITED;
    }
    if (ring < 2) {
        return ring == 1 && IsEntrance(slot) ? none : WALL_OUT;
    }

    // A cell of the maze's rings: walled all round but where its passages
    // run (the walls a drawing asks for say so), its shut bits on its first
    // slot.
    const int sp = m_span[ring];
    const int first = slot & -sp;
    const unsigned cell = static_cast<unsigned>(CellOf(slot, ring));
    const unsigned passages = m_passages[cell];
    uint32_t flags = WALL_OUT;
    if (HasWallIn(slot, ring)) {
        flags |= WALL_IN;
    }
    if (!IsVisited(cell)) {
        flags |= UNVISITED;
    }
    if (slot == first + sp - 1 && !(passages & PASSAGE_CW)) {
        flags |= WALL_CW;
    }
    if (slot == first) {
        flags |= SHUT_OUT_CW | SHUT_OUT_CCW;
        if (!(passages & PASSAGE_CW)) {
            flags |= SHUT_CW;
        }
        if (!(passages & PASSAGE_IN)) {
            flags |= SHUT_IN;
        }
        if (HasWallCcw(slot, ring)) {
            flags |= WALL_CCW | SHUT_CCW;
        }
    }
    // The ring outside, if it is a maze ring: its cells' passages in open
    // this ring's way out, the first of them on the way out counter-clockwise.
    if (ring + 1 < boundary) {
        const int outSpan = m_span[ring + 1];
        auto openInward = [&](int outerSlot) {
            return (m_passages[static_cast<size_t>(CellOf(outerSlot, ring + 1))] & PASSAGE_IN) != 0;
        };
        if (openInward(slot)) {
            flags &= ~WALL_OUT;
        }
        if (slot == first) {
            if (openInward(first)) {
                flags &= ~SHUT_OUT_CCW;
            }
            for (int o = first + outSpan; o < first + sp; o += outSpan) {
                if (openInward(o)) {
                    flags &= ~SHUT_OUT_CW;
                }
            }
        }
    }
    if (ring == boundary - 1 && exit) {
        flags &= ~WALL_OUT;
    }
    return flags;
}

namespace {

// A bit for each of `count` slots from `first`, as `has` answers for it.
template <class Has>
uint64_t EachSlot(int first, int count, Has has) {
    uint64_t bits = 0;
    for (int i = 0; i < count; i++) {
        bits |= static_cast<uint64_t>(has(first + i)) << i;
    }
    return bits;
}

}  // namespace

template <class Grid>
uint64_t BasicMaze<Grid>::WallsIn(int ring, int first, int count) const {
    return EachSlot(first, count, [&](int slot) { return HasWallIn(slot, ring); });
}

template <class Grid>
uint64_t BasicMaze<Grid>::WallsCcw(int ring, int first, int count) const {
    return EachSlot(first, count, [&](int slot) { return HasWallCcw(slot, ring); });
}

template <class Grid>
void BasicMaze<Grid>::WallsCcw(int fromRing, int toRing, int first, int count,
                               uint64_t rows[]) const {
    for (int r = fromRing; r < toRing; r++) {
        rows[r - fromRing] = WallsCcw(r, first, count);
    }
}

template class BasicMaze<FixedGrid>;
template class BasicMaze<GrowingGrid>;
