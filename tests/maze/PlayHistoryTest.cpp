// SPDX-License-Identifier: MIT
// Undo's moments: a trail taken and drawn again is the same trail, and the
// history keeps the newest moments in order, forgetting undone ones.
#include <gtest/gtest.h>

#include "MazeSizes.h"
#include "PlayHistory.h"

namespace {

CMaze g_maze;

TEST(PlayMoment, ATrailTakenIsDrawnAgainCellForCell) {
    SetUpGrid(g_maze, MazeRingsOfSize(5));
    for (uint32_t seed = 1; seed <= 50; seed++) {
        g_maze.GenerateFromSeed(seed);
        g_maze.Solve();
        // The route and a trail that wanders off it at the end.
        CMazeTrail trail;
        // On an empty trail this steps out of the disc into the entrance cell, where the first
        // record's exitDir applies.
        trail.Move(g_maze, DIR_OUT_CCW);
        // The last record is the boundary and the one before it the exit cell, so the moves stop
        // two short: with 10 records, 8 moves lead from the entrance to the exit cell, 9 cells in
        // all.
        for (int i = 0; i + 2 < g_maze.m_nPathLen; i++) {
            trail.Move(g_maze, g_maze.m_path[i].exitDir);
        }
        for (int dir = DIR_CW; dir <= DIR_IN; dir++) {
            trail.Move(g_maze, dir);
        }
        // One moment serves all 50 seeds, so Take must leave nothing of the previous trail in it.
        static PlayMoment moment;
        moment.Take(MazeRingsOfSize(5), seed, trail, 7);
        CMazeTrail again;
        again.Move(g_maze, DIR_OUT_CCW);  // whatever was there goes
        moment.DrawTrail(g_maze, again);
        ASSERT_EQ(again.Length(), trail.Length()) << seed;
        for (int i = 0; i < trail.Length(); i++) {
            EXPECT_EQ(again.At(i).slot, trail.At(i).slot) << seed << " cell " << i;
            EXPECT_EQ(again.At(i).ring, trail.At(i).ring) << seed << " cell " << i;
        }
        EXPECT_EQ(moment.moves, 7);
    }
}

TEST(PlayHistory, UndoAndRedoWalkTheMomentsAndANewOneForgetsWhatWasUndone) {
    static CPlayHistory history;
    EXPECT_TRUE(history.Empty());
    EXPECT_FALSE(history.CanUndo());
    const int total = CPlayHistory::kDepth + 30;  // the oldest 30 go
    for (int i = 0; i < total; i++) {
        history.Next().moves = i;
    }
    int undone = 0;
    while (history.CanUndo()) {
        // The newest moment, total - 1, is the current one, so the first Undo gives total - 2.
        EXPECT_EQ(history.Undo().moves, total - 2 - undone);
        undone++;
    }
    // One of the kDepth moments kept is the current one, which leaves one fewer to undo.
    EXPECT_EQ(undone, CPlayHistory::kDepth - 1);
    EXPECT_EQ(history.Current().moves, total - CPlayHistory::kDepth);
    EXPECT_EQ(history.Redo().moves, total - CPlayHistory::kDepth + 1);
    // Written while the current moment is the second oldest, so it takes the place of all the
    // later ones.
    history.Next().moves = -1;
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo().moves, total - CPlayHistory::kDepth + 1);
    EXPECT_EQ(history.Redo().moves, -1);
}

TEST(MomentStack, KeepsTheNewestAndPopsThemNewestFirst) {
    static CMomentStack<3> stack;
    for (int i = 0; i < 5; i++) {
        stack.Push().moves = i;
    }
    // Five pushes into three places drop 0 and 1.
    ASSERT_EQ(stack.Count(), 3);
    for (int expected : {4, 3, 2}) {
        EXPECT_EQ(stack.Pop().moves, expected);
    }
    EXPECT_EQ(stack.Count(), 0);
}

}  // namespace
