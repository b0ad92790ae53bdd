// SPDX-License-Identifier: MIT
#include "MazeChecks.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

// Everything a generated board must satisfy, whatever the random draws.
template <class M>
void ExpectValidMaze(const M& m) {
    const int boundary = m.m_nRings - 1;
    // These assertions end the check early, since the later steps index by the cell count.
    ASSERT_EQ(m.m_nVisited, m.m_nCellsToVisit);
    const std::vector<Cell> cells = MazeCells(m);
    ASSERT_EQ(static_cast<int>(cells.size()), m.m_nCellsToVisit);

    int passages = 0;
    for (const Cell& c : cells) {
        const uint32_t first = m.SlotFlags(c.slot, c.ring);
        const int sp = m.m_span[c.ring];
        for (int j = c.slot; j < c.slot + sp; j++) {
            ASSERT_EQ(m.SlotFlags(j, c.ring) & UNVISITED, 0u);
        }
        // Both outward steps from a plain cell reach the same neighbour, so the clockwise one must
        // stay shut or that passage would count twice.
        if (!IsSplit(m, c.ring)) {
            EXPECT_TRUE(first & SHUT_OUT_CW) << "plain cell opened out-cw";
        }
        for (int d = 0; d < 5; d++) {
            if (m.IsShut(c.slot, c.ring, d)) {
                continue;
            }
            Cell n = c;
            m.Step(n.slot, n.ring, d);
            // Besides naming the fault, this keeps the search below from computing an index
            // outside the reached list.
            ASSERT_GE(n.ring, 2) << "passage into the centre disc";
            ASSERT_LT(n.ring, boundary) << "passage into the boundary ring";
            EXPECT_EQ(m.IsShut(n.slot, n.ring, ReverseDir(d, c, n)), 0) << "one-sided passage";
            // Each passage is seen from both of its cells. Counting only clockwise and outward
            // steps takes it once, as the way back is counterclockwise or inward.
            if (d == DIR_CW || d == DIR_OUT_CW || d == DIR_OUT_CCW) {
                passages++;
            }
        }
        // The wall pictured between two cells is open exactly where the
        // passage is.
        const int last = c.slot + sp - 1;
        EXPECT_EQ((m.SlotFlags(last, c.ring) & WALL_CW) != 0,
                  m.IsShut(c.slot, c.ring, DIR_CW) == 1);
        // The entrance has its wall open while its shut bit stays set, so the rule that wall and
        // passage agree can't hold there.
        const bool entrance = c.ring == 2 && c.slot == m.m_startSlot;
        for (int j = c.slot; j < c.slot + sp && !entrance; j++) {
            EXPECT_EQ((m.SlotFlags(j, c.ring) & WALL_IN) != 0,
                      m.IsShut(c.slot, c.ring, DIR_IN) == 1);
        }
    }
    // A tree: as many passages as cells less one, and every cell reached;
    // with loops, more.
    if (m.Kind().loopsPercent == 0) {
        // Together with the search below this proves a tree: 80 cells joined by 79 passages, all
        // reached, leave no room for a loop.
        EXPECT_EQ(passages, m.m_nCellsToVisit - 1);
    } else {
        EXPECT_GE(passages, m.m_nCellsToVisit - 1);
    }

    std::vector<bool> reached(cells.size(), false);
    std::vector<Cell> queue{Cell{m.m_startSlot, 2}};
    reached[CellIndex(m, queue[0])] = true;
    // The queue grows while it is read, so it is walked by index; push_back may move its storage
    // and would invalidate iterators.
    for (size_t i = 0; i < queue.size(); i++) {
        for (const Cell& n : OpenNeighbours(m, queue[i])) {
            if (!reached[CellIndex(m, n)]) {
                reached[CellIndex(m, n)] = true;
                queue.push_back(n);
            }
        }
    }
    EXPECT_EQ(static_cast<int>(queue.size()), m.m_nCellsToVisit) << "not connected";

    // The two sides of every wall agree.
    for (int r = 1; r <= m.m_nRings - 2; r++) {
        for (int s = 0; s < m.m_nSlots; s++) {
            EXPECT_EQ(m.SlotFlags(s, r) & WALL_OUT ? 1 : 0, m.HasWallIn(s, r + 1)) << s << "," << r;
        }
    }
    for (const Cell& c : cells) {
        const int last = c.slot + m.m_span[c.ring] - 1;
        // The remainder joins the last cell of a ring to the first: slot 120 with span 8 is
        // followed by slot 0.
        const int next = (c.slot + m.m_span[c.ring]) % m.m_nSlots;
        EXPECT_EQ(m.SlotFlags(last, c.ring) & WALL_CW ? 1 : 0, m.HasWallCcw(next, c.ring));
    }

    // Entrance and exit.
    EXPECT_EQ(m.m_startRing, 2);
    EXPECT_EQ(m.m_startSlot % m.m_span[2], 0);
    // Still shut although the wall is open, so a route can't lead from the entrance into the
    // centre.
    EXPECT_EQ(m.IsShut(m.m_startSlot, 2, DIR_IN), 1);
    for (int j = m.m_startSlot; j < m.m_startSlot + m.m_span[2]; j++) {
        EXPECT_EQ(m.HasWallIn(j, 2), 0);
        EXPECT_EQ(m.SlotFlags(j, 1) & WALL_OUT, 0u);
    }
    for (int s = 0; s < m.m_nSlots; s++) {
        EXPECT_EQ(m.HasWallIn(s, boundary), s >= m.m_span[boundary] ? 1 : 0);
    }
}

// Replays the route record by record: exitDir must lead to the next cell and entryDir back again.
// It relies on the start cell and shut bits that generation left.
template <class M>
void ExpectConsistentPath(const M& m) {
    const int n = m.m_nPathLen;
    // A route has at least the exit cell and the boundary record, and both are indexed from the
    // end below.
    ASSERT_GE(n, 2);
    const PathStep& first = m.m_path[0];
    EXPECT_EQ(first.slot, m.m_startSlot);
    EXPECT_EQ(first.ring, 2);
    EXPECT_EQ(first.entryDir, DIR_IN);
    const PathStep& exit = m.m_path[n - 2];
    EXPECT_EQ(exit.slot, 0);
    EXPECT_EQ(exit.ring, m.m_nRings - 2);
    EXPECT_EQ(exit.exitDir, DIR_OUT_CCW);
    const PathStep& last = m.m_path[n - 1];
    EXPECT_EQ(last.slot, 0);
    EXPECT_EQ(last.ring, m.m_nRings - 1);
    EXPECT_EQ(last.exitDir, DIR_NONE);
    EXPECT_EQ(last.entryDir, DIR_IN);

    std::set<std::pair<int, int>> seen;
    for (int k = 0; k + 1 < n; k++) {
        const PathStep& a = m.m_path[k];
        const PathStep& b = m.m_path[k + 1];
        // The final boundary record isn't inserted; the ring limits below hold for the cells
        // before it.
        ASSERT_TRUE(seen.insert({a.slot, a.ring}).second) << "cell twice at record " << k;
        ASSERT_GE(a.ring, 2);
        ASSERT_LT(a.ring, m.m_nRings - 1);
        int s = a.slot, r = a.ring;
        m.Step(s, r, a.exitDir);
        EXPECT_EQ(s, b.slot) << "record " << k;
        EXPECT_EQ(r, b.ring) << "record " << k;
        s = b.slot;
        r = b.ring;
        m.Step(s, r, b.entryDir);
        EXPECT_EQ(s, a.slot) << "record " << k + 1;
        EXPECT_EQ(r, a.ring) << "record " << k + 1;
        // Leaves out the step through the exit, whose shut bit stays set. With 5 records, steps 0
        // to 2 are checked and step 3 is not.
        if (k + 2 < n) {
            EXPECT_EQ(m.IsShut(a.slot, a.ring, a.exitDir), 0) << "record " << k;
        }
        if (a.exitDir == DIR_OUT_CW || b.entryDir == DIR_OUT_CW) {
            // The split belongs to the inner of the two cells: that is a when the step goes
            // outward, and b when it comes inward and the way back is outward.
            const int ring = a.exitDir == DIR_OUT_CW ? a.ring : b.ring;
            EXPECT_TRUE(IsSplit(m, ring)) << "out-cw on a plain cell at record " << k;
        }
    }
}

// The template bodies are in this source file, so each maze type used by a test must be
// instantiated here or its calls won't link.
template void ExpectValidMaze(const CMaze&);
template void ExpectValidMaze(const BasicMaze<GrowingGrid>&);
template void ExpectConsistentPath(const CMaze&);
template void ExpectConsistentPath(const BasicMaze<GrowingGrid>&);
