// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "LiteralMaze.h"
#include "Maze.h"
#include "MazeChecks.h"
#include "MazeSizes.h"

namespace {

// A board with every passage shut; tests open the ones they need.
std::unique_ptr<CMaze> ShutBoard(int nRings, int startSlot) {
    auto m = std::make_unique<CMaze>();
    m->m_nRings = nRings;
    m->Clear();
    for (int r = 0; r < nRings; r++) {
        for (int s = 0; s < 128; s++) {
            // Passages are shut by flag bits in the cells on both sides, so every entry of the
            // table is filled, and opening one later means clearing a bit in two entries.
            m->m_cell[r][s] = 0x3e0;
        }
    }
    m->m_startSlot = startSlot;
    m->m_startRing = 2;
    return m;
}

// Opens a run of passages from a cell, both sides, and returns the cells.
std::vector<Cell> OpenRoute(CMaze& m, Cell c, const std::vector<int>& dirs) {
    // The starting cell is in the list too, so seven directions give eight cells.
    std::vector<Cell> cells{c};
    for (int d : dirs) {
        Cell n = c;
        m.Step(n.slot, n.ring, d);
        // SHUT_CW shifted left by a direction number is that direction's flag, so dirs may hold
        // only direction numbers.
        m.m_cell[c.ring][c.slot] &= ~(SHUT_CW << d);
        // The way back depends on both cells and not on d alone: an inward step is undone by
        // direction 1 or 2, according to where it lands.
        m.m_cell[n.ring][n.slot] &= ~(SHUT_CW << ReverseDir(d, c, n));
        cells.push_back(n);
        c = n;
    }
    return cells;
}

TEST(Solve, GeneratedMazesOfEverySizeGiveTheirOneRoute) {
    for (int size = 1; size <= 9; size++) {
        for (uint32_t seed = 1; seed <= 40; seed++) {
            SCOPED_TRACE(testing::Message() << "size " << size << " seed " << seed);
            auto m = std::make_unique<CMaze>();
            SetUpGrid(*m, MazeRingsOfSize(size));
            m->GenerateFromSeed(seed * 104729u);
            m->Solve();
            ExpectConsistentPath(*m);
            // The records hold exactly the tree's route: no dead-end cell.
            const std::vector<Cell> route = TreeRoute(*m);
            // The path has one record more than the route has cells, the last standing for the
            // boundary. The lengths must agree before the loop indexes both.
            ASSERT_EQ(static_cast<int>(route.size()), m->m_nPathLen - 1);
            for (size_t k = 0; k < route.size(); k++) {
                EXPECT_EQ(route[k], (Cell{m->m_path[k].slot, m->m_path[k].ring}));
            }
        }
    }
}

TEST(Solve, HandMadeRoutesGiveTheExactRecords) {
    struct Case {
        const char* name;
        Cell start;
        std::vector<int> route;
        std::vector<int> deadEnd;  // opened from the start cell, tried first
        // One entry longer than route, since the first cell is entered too, from the disc, by
        // direction 4. In the first case the steps 2, 2, 2, 3, 4, 3, 2 give 4, 4, 4, 0, 1, 0, 4
        // after it.
        std::vector<int> entryDirs;
    };
    const Case cases[] = {
        // Inward from the second half of a split cell: entry 1.
        {"inward into split", {16, 2}, {2, 2, 2, 3, 4, 3, 2}, {}, {4, 4, 4, 4, 0, 1, 0, 4}},
        // Inward into a plain cell: entry 2; a dead end clockwise of the start.
        {"inward into plain",
         {24, 2},
         {2, 3, 4, 3, 2, 2, 3, 2},
         {0, 2, 0},
         {4, 4, 0, 2, 0, 4, 4, 0, 4}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto m = ShutBoard(7, c.start.slot);
        const std::vector<Cell> cells = OpenRoute(*m, c.start, c.route);
        // The cells returned are dropped on purpose: none of them may turn up in the records
        // checked below.
        OpenRoute(*m, c.start, c.deadEnd);
        m->Solve();
        ASSERT_EQ(m->m_nPathLen, static_cast<int>(cells.size()) + 1);
        for (size_t k = 0; k < cells.size(); k++) {
            EXPECT_EQ(cells[k], (Cell{m->m_path[k].slot, m->m_path[k].ring})) << k;
            EXPECT_EQ(m->m_path[k].entryDir, c.entryDirs[k]) << k;
            // A cell is left by the step that leads to the next one; the last cell has no such
            // step and must be left outward, to the boundary.
            const int exitDir = k + 1 < cells.size() ? c.route[k] : DIR_OUT_CCW;
            EXPECT_EQ(m->m_path[k].exitDir, exitDir) << k;
        }
        ExpectConsistentPath(*m);
    }
}

TEST(Solve, AnEntranceWithNoWayOutGivesTheShortRecord) {
    auto m = ShutBoard(7, 40);
    m->Solve();
    ASSERT_EQ(m->m_nPathLen, 2);
    EXPECT_EQ(m->m_path[0].slot, 40);
    EXPECT_EQ(m->m_path[0].exitDir, DIR_OUT_CCW);
    // Ring 6 is the outermost of the board's seven, so the second record is the boundary, with
    // nothing to leave by.
    EXPECT_EQ(m->m_path[1].ring, 6);
    EXPECT_EQ(m->m_path[1].exitDir, DIR_NONE);
}

TEST(Solve, ALoopStopsAtTheTablesEndWithoutWritingPastIt) {
    // Ring 2 open all the way round: the trail circles without end.
    auto m = ShutBoard(23, 0);
    // Sixteen clockwise steps lead from slot 0 back to slot 0, so the last one closes the ring.
    std::vector<int> around(16, DIR_CW);
    OpenRoute(*m, Cell{0, 2}, around);
    uint32_t cells[MAZE_MAX_RINGS][MAZE_MAX_SLOTS];
    std::memcpy(cells, m->m_cell, sizeof cells);
    // An arbitrary mark: finding it again below shows that Solve leaves the visit count alone.
    m->m_nVisited = 1234;
    m->Solve();
    // Length 0 tells a search that was given up from an entrance with no way out, which gives 2.
    EXPECT_EQ(m->m_nPathLen, 0);
    EXPECT_EQ(m->m_startSlot, 0);
    EXPECT_EQ(m->m_startRing, 2);
    EXPECT_EQ(m->m_nVisited, 1234);
    EXPECT_EQ(0, std::memcmp(cells, m->m_cell, sizeof cells));
}

}  // namespace

namespace {

TEST(Reference, GeneratorAndSolverMatchTheWordForWordReadingExactly) {
    for (int nRings = 4; nRings <= 28; nRings++) {
        for (uint32_t seed = 1; seed <= 24; seed++) {
            auto fast = std::make_unique<CMaze>();
            auto slow = std::make_unique<CMaze>();
            fast->m_nRings = slow->m_nRings = nRings;
            fast->Clear();
            slow->Clear();
            // The unsigned product wraps modulo 2^32, which spreads small seeds over the whole
            // range: seed 2 becomes 1013904226.
            fast->GenerateFromSeed(seed * 2654435761u);
            LiteralGenerate(*slow, seed * 2654435761u);
            SCOPED_TRACE(testing::Message() << nRings << " rings, seed " << seed);
            // The mazes are compared before either is solved, so a later mismatch in the paths
            // comes from the solvers and not from different walls.
            ASSERT_EQ(0, std::memcmp(fast->m_cell, slow->m_cell, sizeof fast->m_cell));
            ASSERT_EQ(fast->m_startSlot, slow->m_startSlot);
            ASSERT_EQ(fast->m_nVisited, slow->m_nVisited);
            fast->Solve();
            LiteralSolve(*slow);
            ASSERT_EQ(fast->m_nPathLen, slow->m_nPathLen);
            // Only the first m_nPathLen records are compared, a length just shown to be the same
            // for both; what lies beyond them is not part of the path.
            ASSERT_EQ(0, std::memcmp(fast->m_path, slow->m_path,
                                     sizeof(PathStep) * static_cast<size_t>(fast->m_nPathLen)));
        }
    }
}

}  // namespace
