// SPDX-License-Identifier: MIT
#include "MazeGraph.h"

// Turns a maze's walls into a graph kept in two forms: a byte of open sides for each cell, which
// Through tests, and a flat table of neighbours, which Ways and WaysOf read. The constructor first
// numbers the cells, then reads the walls into bits, and last resolves those bits through
// Neighbour. That order matters, as Neighbour relies on the ring tables being complete.
CMazeGraph::CMazeGraph(const MazeFace& maze) : m_slots(maze.Slots()) {
    const int rings = maze.Rings();
    m_firstCell.assign(static_cast<size_t>(rings), 0);
    m_span.assign(maze.Spans(), maze.Spans() + rings);
    int cells = 0;
    for (int r = 2; r < rings - 1; r++) {
        m_firstCell[static_cast<size_t>(r)] = cells;
        cells += m_slots / m_span[static_cast<size_t>(r)];
    }
    m_ringOf.resize(static_cast<size_t>(cells));
    m_open.assign(static_cast<size_t>(cells), 0);
    const int lastRing = rings - 2;
    for (int r = 2; r <= lastRing; r++) {
        const int span = m_span[static_cast<size_t>(r)];
        for (int slot = 0; slot < m_slots; slot += span) {
            const int cell = m_firstCell[static_cast<size_t>(r)] + slot / span;
            m_ringOf[static_cast<size_t>(cell)] = static_cast<int16_t>(r);
            // The last cell of a ring has slot 0 as its clockwise neighbour, and that neighbour's
            // counterclockwise wall is this cell's clockwise one.
            const int next = slot + span == m_slots ? 0 : slot + span;
            unsigned open = 0;
            open |= static_cast<unsigned>(!maze.WallCcw(slot, r)) << kCcw;
            open |= static_cast<unsigned>(!maze.WallCcw(next, r)) << kCw;
            // An opening inward from ring 2 is kept as the entrance, not as a side, so Neighbour
            // is never sent to a ring without numbered cells.
            if (r > 2) {
                open |= static_cast<unsigned>(!maze.WallIn(slot, r)) << kIn;
            } else if (!maze.WallIn(slot, r)) {
                m_entrance = cell;
            }
            if (r < lastRing) {
                const int outSpan = m_span[static_cast<size_t>(r) + 1];
                open |= static_cast<unsigned>(!maze.WallIn(slot, r + 1)) << kOutFirst;
                // With span 8 and outer span 4, the cell at slot 16 touches outer cells at slots
                // 16 and 20.
                if (outSpan < span) {
                    open |= static_cast<unsigned>(!maze.WallIn(slot + outSpan, r + 1))
                            << kOutSecond;
                }
            }
            m_open[static_cast<size_t>(cell)] = static_cast<uint8_t>(open);
        }
    }
    m_exit = m_firstCell[static_cast<size_t>(lastRing)];
    m_ways.assign(static_cast<size_t>(cells) * kSides, -1);
    m_degree.assign(static_cast<size_t>(cells), 0);
    for (int cell = 0; cell < cells; cell++) {
        int n = 0;
        // Clears the lowest set bit each time, so neighbours are stored in Side order; the unused
        // places stay -1.
        for (unsigned open = m_open[static_cast<size_t>(cell)]; open != 0; open &= open - 1) {
            m_ways[static_cast<size_t>(cell) * kSides + static_cast<size_t>(n++)] =
                Neighbour(cell, __builtin_ctz(open));
        }
        m_degree[static_cast<size_t>(cell)] = static_cast<uint8_t>(n);
    }
}

// Checks no wall: the caller must have found the side's bit set in m_open.
int CMazeGraph::Neighbour(int cell, int side) const {
    const int r = m_ringOf[static_cast<size_t>(cell)];
    const int span = m_span[static_cast<size_t>(r)];
    const int first = m_firstCell[static_cast<size_t>(r)];
    const int inRing = cell - first;
    const int count = m_slots / span;
    const int slot = inRing * span;
    switch (side) {
        case kCcw:
            return first + (inRing == 0 ? count - 1 : inRing - 1);
        case kCw:
            return first + (inRing + 1 == count ? 0 : inRing + 1);
        case kIn:
            // Division rounds down to the covering cell: slot 12 over an inner span of 8 gives
            // cell 1, slots 8 to 15.
            return m_firstCell[static_cast<size_t>(r) - 1] +
                   slot / m_span[static_cast<size_t>(r) - 1];
        case kOutFirst:
            return m_firstCell[static_cast<size_t>(r) + 1] +
                   slot / m_span[static_cast<size_t>(r) + 1];
        default:
            return m_firstCell[static_cast<size_t>(r) + 1] +
                   slot / m_span[static_cast<size_t>(r) + 1] + 1;
    }
}

int CMazeGraph::Ways(int cell, int out[kSides]) const {
    const int n = Degree(cell);
    for (int w = 0; w < n; w++) {
        out[w] = WaysOf(cell)[w];
    }
    return n;
}
