// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include "Maze.h"
#include "MazeSizes.h"

namespace {

// Checks the ring geometry and the moves over it against tables worked out by hand. SetRings puts
// a maze on 128 slots and a chosen number of rings, and sets both counts before Clear so that the
// cleared board has the new shape. The tests then read the spans, step between cells, or set flags
// by hand to see which moves are allowed, all without generating a maze. A span is the number of
// slots one cell covers, and a cell is named by its first slot.
void SetRings(CMaze& maze, int nRings) {
    maze.m_nSlots = 128;
    maze.m_nRings = nRings;
    maze.Clear();
}

TEST(Grid, SpansFollowTheArcRule) {
    // With 128 slots, a span of 32 makes 4 cells in a ring, a span of 8 makes 16 and a span of 1
    // makes 128.
    const int expected[23] = {32, 16, 8, 8, 8, 4, 4, 4, 4, 4, 2, 2,
                              2,  2,  2, 2, 2, 2, 2, 2, 1, 1, 1};
    CMaze maze;
    SetRings(maze, 23);
    for (int r = 0; r < 23; r++) {
        EXPECT_EQ(maze.m_span[r], expected[r]) << "ring " << r;
    }
    SetRings(maze, MAZE_MAX_RINGS);
    for (int r = 23; r < MAZE_MAX_RINGS; r++) {
        EXPECT_EQ(maze.m_span[r], 1) << "ring " << r;
    }
}

TEST(Grid, EverySizeGivesItsGridCellsAndExitWidth) {
    struct Row {
        int size, gridRings, cells, exitSpan, boundarySpan;
    };
    // Cells are counted on rings 2 to gridRings - 2. Size 1 has spans 8, 8, 8 and 4 there, so 16 +
    // 16 + 16 + 32 = 80.
    const Row rows[] = {{1, 7, 80, 4, 4},   {2, 9, 144, 4, 4},  {3, 11, 208, 4, 2},
                        {4, 13, 336, 2, 2}, {5, 15, 464, 2, 2}, {6, 17, 592, 2, 2},
                        {7, 19, 720, 2, 2}, {8, 21, 848, 2, 1}, {9, 23, 1104, 1, 1}};
    for (const Row& row : rows) {
        CMaze maze;
        SetUpGrid(maze, MazeRingsOfSize(row.size));
        EXPECT_EQ(maze.m_nRings, row.gridRings) << "size " << row.size;
        EXPECT_EQ(maze.m_nSlots, 128) << "size " << row.size;
        EXPECT_EQ(maze.m_nCellsToVisit, row.cells) << "size " << row.size;
        EXPECT_EQ(maze.m_span[maze.m_nRings - 2], row.exitSpan) << "size " << row.size;
        EXPECT_EQ(maze.m_span[maze.m_nRings - 1], row.boundarySpan) << "size " << row.size;
    }
    // The largest grid still fits the fixed board.
    EXPECT_EQ(GridRingsOf(kMostMazeRings), MAZE_MAX_RINGS);
}

TEST(Grid, ConstructionGivesTheSmallBlankBoard) {
    CMaze maze;
    EXPECT_EQ(maze.m_nSlots, 128);
    EXPECT_EQ(maze.m_nRings, 7);
    const int spans[7] = {32, 16, 8, 8, 8, 4, 4};
    for (int r = 0; r < 7; r++) {
        EXPECT_EQ(maze.m_span[r], spans[r]);
    }
    EXPECT_EQ(maze.m_nCellsToVisit, 80);
    EXPECT_EQ(maze.m_nPathLen, 0);
}

TEST(Grid, StepReachesTheFirstSlotOfTheNeighbour) {
    struct Case {
        int slot, ring, dir, wantSlot, wantRing;
    };
    const Case cases[] = {
        {120, 5, DIR_CW, 124, 5},                           // around the ring
        {124, 5, DIR_CW, 0, 5},                             // wraps past the top
        {0, 2, DIR_CCW, 120, 2},                            // wraps back from the top
        {8, 4, DIR_OUT_CW, 12, 5},                          // split cell, second half
        {8, 4, DIR_OUT_CCW, 8, 5},                          // split cell, first half
        {8, 3, DIR_OUT_CW, 8, 4},                           // plain cell: both outward steps meet
        {8, 3, DIR_OUT_CCW, 8, 4},  {12, 5, DIR_IN, 8, 4},  // inward from the second half
        {8, 5, DIR_IN, 8, 4},                               // inward from the first half
        {13, 5, DIR_CW, 16, 5},                             // a slot mid-cell counts as the cell
        {13, 5, DIR_IN, 8, 4},      {127, 22, DIR_CW, 0, 22},  // span 1
        {0, 20, DIR_IN, 0, 19},     {126, 19, DIR_OUT_CW, 127, 20},
        {5, 10, DIR_CW + 5, 6, 10},  // direction taken modulo 5
    };
    CMaze maze;
    SetRings(maze, 23);
    for (const Case& c : cases) {
        // Step changes its arguments in place, so it gets copies and the case stays intact for the
        // messages.
        int slot = c.slot;
        int ring = c.ring;
        maze.Step(slot, ring, c.dir);
        EXPECT_EQ(slot, c.wantSlot) << c.slot << "," << c.ring << " dir " << c.dir;
        EXPECT_EQ(ring, c.wantRing) << c.slot << "," << c.ring << " dir " << c.dir;
    }
}

TEST(Grid, CanMoveRefusesOutwardClockwiseFromAPlainCell) {
    CMaze maze;
    SetRings(maze, 23);
    for (int r = 0; r < 23; r++) {
        for (int s = 0; s < 128; s++) {
            // With each cell marked unvisited, a refusal below can come only from the geometry.
            maze.m_cell[r][s] = 0x3ff;  // every flag set, UNVISITED included
        }
    }
    EXPECT_EQ(maze.CanMove(8, 3, DIR_OUT_CW), 0);  // span 8 inside span 8
    EXPECT_EQ(maze.CanMove(8, 3, DIR_OUT_CCW), 1);
    EXPECT_EQ(maze.CanMove(8, 4, DIR_OUT_CW), 1);  // span 8 over span 4: split
    // Slot 8 is the cell's first slot, and clearing the flag there is enough to make CanMove treat
    // the whole cell as visited.
    maze.m_cell[4][8] &= ~UNVISITED;
    EXPECT_EQ(maze.CanMove(8, 3, DIR_OUT_CCW), 0);
    EXPECT_EQ(maze.HasMove(8, 3), 1);
    // From slot 8 of ring 3 the five directions reach four cells: slots 16 and 0 of ring 3, and
    // slot 8 of rings 4 and 2. Both outward steps meet, so once these are visited no move is left.
    for (int d = 0; d < 5; d++) {
        int s = 8, r = 3;
        maze.Step(s, r, d);
        maze.m_cell[r][s] &= ~UNVISITED;
    }
    EXPECT_EQ(maze.HasMove(8, 3), 0);
}

TEST(Grid, BlankBoardHasOnlyTheOuterWallOpenOverTheExit) {
    struct Case {
        int nRings, openSlots;
    };
    for (const Case c : {Case{23, 1}, Case{11, 2}, Case{7, 4}}) {
        CMaze maze;
        SetRings(maze, c.nRings);
        const int boundary = c.nRings - 1;
        for (int r = 0; r < c.nRings; r++) {
            for (int s = 0; s < 128; s++) {
                // The opening is as wide as a boundary cell: with 11 rings, slots 0 and 1 of ring
                // 10 are open and slot 2 onwards is walled.
                const int wantIn = (r == boundary && s >= c.openSlots) ? 1 : 0;
                EXPECT_EQ(maze.HasWallIn(s, r), wantIn) << s << "," << r;
                EXPECT_EQ(maze.HasWallCcw(s, r), 0) << s << "," << r;
                EXPECT_EQ(maze.m_cell[r][s] & 0x3e0u, 0u) << "no shut bits";
            }
        }
    }
}

}  // namespace
