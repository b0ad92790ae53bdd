// SPDX-License-Identifier: MIT
// A maze as a graph: its cells, numbered ring by ring outward from ring 2,
// and the passages between them, read from any maze's walls. What the
// difficulty is measured on and the simulated solvers walk.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "MazeFace.h"

class CMazeGraph {
public:
    explicit CMazeGraph(const MazeFace& maze);

    int Cells() const { return static_cast<int>(m_open.size()); }
    // The cell the centre disc opens into, and the cell at the exit.
    int Entrance() const { return m_entrance; }
    int Exit() const { return m_exit; }

    // The sides of a cell in order around it: counterclockwise neighbour,
    // the outer cells (the first, then the second where there are two),
    // clockwise neighbour, inner cell. A hand kept on a wall meets them so.
    enum Side : int { kCcw, kOutFirst, kOutSecond, kCw, kIn, kSides };
    // The cell through a side, or -1 where a wall or the grid's edge is.
    int Through(int cell, int side) const {
        return (m_open[static_cast<size_t>(cell)] >> side) & 1 ? Neighbour(cell, side) : -1;
    }
    // The open cells next to a cell, at most five; returns how many.
    int Ways(int cell, int out[kSides]) const;
    // The same, read in place: Degree(cell) of them.
    const int32_t* WaysOf(int cell) const { return &m_ways[static_cast<size_t>(cell) * kSides]; }
    int Degree(int cell) const { return m_degree[static_cast<size_t>(cell)]; }

private:
    int Neighbour(int cell, int side) const;

    std::vector<int32_t> m_firstCell;  // of each grid ring, from ring 2
    std::vector<int32_t> m_span;
    std::vector<int16_t> m_ringOf;  // of each cell
    std::vector<uint8_t> m_open;    // a bit a side
    std::vector<int32_t> m_ways;    // the open cells of each, kSides a cell
    std::vector<uint8_t> m_degree;  // how many
    int m_slots = 0;
    int m_entrance = 0;
    int m_exit = 0;
};
