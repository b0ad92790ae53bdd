// SPDX-License-Identifier: MIT
// Independent readings of a board, for checking the generator and solver.
#pragma once

#include <vector>

#include "Maze.h"

struct Cell {
    int slot, ring;
    bool operator==(const Cell&) const = default;
};

// The direction that leads back from `to` into `from`, for a step in `dir`.
inline int ReverseDir(int dir, const Cell& from, const Cell& to) {
    switch (dir) {
        case DIR_CW:
            return DIR_CCW;
        case DIR_CCW:
            return DIR_CW;
        case DIR_IN:
            return to.slot == from.slot ? DIR_OUT_CCW : DIR_OUT_CW;
        default:
            return DIR_IN;
    }
}

template <class M>
bool IsSplit(const M& m, int ring) {
    return m.m_span[ring + 1] != m.m_span[ring];
}

template <class M>
std::vector<Cell> MazeCells(const M& m) {
    std::vector<Cell> cells;
    for (int r = 2; r <= m.m_nRings - 2; r++) {
        for (int s = 0; s < m.m_nSlots; s += m.m_span[r]) {
            cells.push_back({s, r});
        }
    }
    return cells;
}

template <class M>
int CellIndex(const M& m, const Cell& c) {
    int index = 0;
    for (int r = 2; r < c.ring; r++) {
        index += m.m_nSlots / m.m_span[r];
    }
    return index + c.slot / m.m_span[c.ring];
}

// Open neighbours of a cell, by the shut bits alone.
template <class M>
std::vector<Cell> OpenNeighbours(const M& m, const Cell& c) {
    std::vector<Cell> out;
    for (int d = 0; d < 5; d++) {
        if (!m.IsShut(c.slot, c.ring, d)) {
            Cell n = c;
            m.Step(n.slot, n.ring, d);
            out.push_back(n);
        }
    }
    return out;
}

// The route through the passages from the entrance to the exit cell, found by
// a breadth-first search with parent links.
template <class M>
std::vector<Cell> TreeRoute(const M& m) {
    const std::vector<Cell> cells = MazeCells(m);
    std::vector<int> parent(cells.size(), -2);
    const Cell start{m.m_startSlot, m.m_startRing};
    std::vector<Cell> queue{start};
    parent[CellIndex(m, start)] = -1;
    for (size_t i = 0; i < queue.size(); i++) {
        for (const Cell& n : OpenNeighbours(m, queue[i])) {
            int& p = parent[CellIndex(m, n)];
            if (p == -2) {
                p = CellIndex(m, queue[i]);
                queue.push_back(n);
            }
        }
    }
    std::vector<Cell> route;
    for (int i = CellIndex(m, Cell{0, m.m_nRings - 2}); i >= 0; i = parent[i]) {
        route.insert(route.begin(), cells[i]);
    }
    return route;
}

// Everything a generated board must satisfy (MazeChecks.cpp), for the
// fixed grid and a poster's.
template <class M>
void ExpectValidMaze(const M& m);

// The route's records: from the entrance to the exit and the boundary, each
// step through an open passage into the next record's cell, no cell twice.
template <class M>
void ExpectConsistentPath(const M& m);
