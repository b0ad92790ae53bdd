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
        m_cell.Resize(nRings, nSlots);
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
    return (m_cell[ring][slot] >> (5 + dir)) & 1;
}

template <class Grid>
int BasicMaze<Grid>::CanMove(int slot, int ring, int dir) const {
    int s = slot;
    int r = ring;
    Step(s, r, dir);
    if (dir == DIR_OUT_CW && m_span[ring] == m_span[ring + 1]) {
        return 0;
    }
    return (m_cell[r][s] & UNVISITED) ? 1 : 0;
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

template class BasicMaze<FixedGrid>;
template class BasicMaze<GrowingGrid>;
