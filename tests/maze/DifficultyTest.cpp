// SPDX-License-Identifier: MIT
// The difficulty: the measures of hand-made mazes, the simulated solvers'
// steps where they can be worked out, and levels that rise with the steps
// the solvers take, on a ladder of hand-made mazes and on generated ones.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <vector>

#include "Maze.h"
#include "MazeDifficulty.h"
#include "MazeGraph.h"
#include "MazeSizes.h"
#include "MazeStyle.h"
#include "SimulatedSolvers.h"

namespace {

// A maze drawn by hand on a size's grid: every wall up until a passage is
// opened. The entrance is at slot 0 of ring 2, the exit where every maze's is.
class HandMadeMaze : public MazeFace {
public:
    explicit HandMadeMaze(int size) {
        SetUpGrid(m_grid, MazeRingsOfSize(size));
        m_grid.InitSpans();
        m_in.assign(static_cast<size_t>(Rings()), std::vector<bool>(Slots(), true));
        m_ccw.assign(static_cast<size_t>(Rings()), std::vector<bool>(Slots(), false));
        for (int r = 2; r < Rings() - 1; r++) {
            for (int s = 0; s < Slots(); s += Span(r)) {
                m_ccw[r][s] = true;
            }
        }
        for (int s = 0; s < Span(2); s++) {
            m_in[2][s] = false;  // the entrance
        }
    }
    int Rings() const override { return m_grid.m_nRings; }
    int Slots() const override { return m_grid.m_nSlots; }
    const int32_t* Spans() const override { return m_grid.Spans(); }
    int CellsToVisit() const override { return m_grid.m_nCellsToVisit; }
    uint64_t WallsIn(int ring, int first, int count) const override {
        return Bits(m_in[ring], first, count);
    }
    uint64_t WallsCcw(int ring, int first, int count) const override {
        return Bits(m_ccw[ring], first, count);
    }
    void WallsCcw(int fromRing, int toRing, int first, int count, uint64_t rows[]) const override {
        for (int r = fromRing; r < toRing; r++) {
            rows[r - fromRing] = WallsCcw(r, first, count);
        }
    }
    int RouteLength() const override { return 0; }
    const PathStep* Route() const override { return nullptr; }

    // Opens the way from a cell in each direction in turn; returns where it
    // ends.
    std::pair<int, int> Walk(int slot, int ring, const std::vector<int>& dirs) {
        for (const int dir : dirs) {
            int s = slot, r = ring;
            m_grid.Step(s, r, dir);
            switch (dir) {
                case DIR_CW:
                    m_ccw[r][s] = false;
                    break;
                case DIR_CCW:
                    m_ccw[ring][slot] = false;
                    break;
                case DIR_IN:
                    Unwall(slot, ring);
                    break;
                default:
                    Unwall(s, r);
                    break;
            }
            slot = s;
            ring = r;
        }
        return {slot, ring};
    }

private:
    void Unwall(int slot, int ring) {
        for (int j = slot; j < slot + Span(ring); j++) {
            m_in[ring][j] = false;
        }
    }
    static uint64_t Bits(const std::vector<bool>& row, int first, int count) {
        uint64_t bits = 0;
        for (int i = 0; i < count; i++) {
            bits |= uint64_t{row[first + i]} << i;
        }
        return bits;
    }
    CMaze m_grid;
    std::vector<std::vector<bool>> m_in, m_ccw;
};

// Size 1: four maze rings, three of 16 cells eight slots wide, the outer one
// of 32.
std::vector<int> Out(int n) {
    return std::vector<int>(n, DIR_OUT_CCW);
}

TEST(Difficulty, MeasuresOfHandMadeMazes) {
    HandMadeMaze maze(1);
    ASSERT_EQ(maze.Span(2), 8);
    ASSERT_EQ(maze.Span(4), 8);
    // The route straight out from the entrance to the exit at slot 0.
    maze.Walk(0, 2, Out(3));
    // A dead end of two cells off ring 3, and a branch of three cells off
    // ring 4 that forks into two dead ends of one cell.
    maze.Walk(0, 3, {DIR_CW, DIR_CW});
    const auto fork = maze.Walk(0, 4, {DIR_CCW});
    maze.Walk(fork.first, fork.second, {DIR_CCW});
    maze.Walk(fork.first, fork.second, {DIR_OUT_CCW});
    const CMazeGraph graph(maze);
    const MazeMeasures m = MeasureMaze(graph);
    EXPECT_EQ(m.cells, 16 + 16 + 16 + 32);
    EXPECT_EQ(m.routeCells, 4);
    EXPECT_EQ(m.decisions, 2);
    EXPECT_EQ(m.wrongCells, 2 + 3);
    EXPECT_EQ(m.deadEnds, 3);
    EXPECT_DOUBLE_EQ(m.meanDeadEnd, (2 + 1 + 1) / 3.0);
    EXPECT_EQ(m.loops, 0);

    // The solvers: a hand on the wall goes into the branches on its side
    // and out again; both hands together, every branch once, in and out.
    const long left = WallFollowerSteps(graph, true, 10000);
    const long right = WallFollowerSteps(graph, false, 10000);
    EXPECT_EQ(left + right, 2 * 3 + 2 * (2 + 3));
    EXPECT_GE(RandomWalkerSteps(graph, 1, 50, 10000), 3.0);
}

TEST(Difficulty, AStraightWayIsWalkedStraightAndScoresLowest) {
    HandMadeMaze maze(1);
    maze.Walk(0, 2, Out(3));
    const CMazeGraph graph(maze);
    EXPECT_DOUBLE_EQ(RandomWalkerSteps(graph, 7, 10, 1000), 3.0);
    EXPECT_EQ(WallFollowerSteps(graph, true, 1000), 3);
    EXPECT_EQ(WallFollowerSteps(graph, false, 1000), 3);
    EXPECT_EQ(DifficultyOf(maze), kEasiest);
}

// A ladder of hand-made mazes on size 9: the route straight out from the
// centre, and on each rung more and longer wrong ways off it (a dead end
// round a ring from each of the first route cells). Each rung's level is at
// least the one before and the walker's steps grow.
TEST(Difficulty, ALadderOfHandMadeMazesClimbsWithTheSolversSteps) {
    struct Rung {
        int branches, length;
    };
    const Rung rungs[] = {{0, 0}, {2, 2}, {4, 4}, {6, 8}, {10, 12}, {14, 15}};
    int lastLevel = 0;
    double lastSteps = 0;
    for (const Rung& rung : rungs) {
        SCOPED_TRACE(testing::Message() << rung.branches << " branches of " << rung.length);
        HandMadeMaze maze(9);
        maze.Walk(0, 2, Out(maze.Rings() - 4));
        for (int b = 0; b < rung.branches; b++) {
            const int dir = b % 2 == 0 ? DIR_CW : DIR_CCW;
            maze.Walk(0, 3 + b, std::vector<int>(rung.length, dir));
        }
        const CMazeGraph graph(maze);
        const MazeMeasures measures = MeasureMaze(graph);
        ASSERT_EQ(measures.routeCells, maze.Rings() - 3);
        ASSERT_EQ(measures.wrongCells, rung.branches * rung.length);
        const int level = DifficultyOf(measures);
        const double steps = RandomWalkerSteps(graph, 3, 2000, 1000000);
        EXPECT_GE(level, lastLevel);
        EXPECT_GT(steps, 1.2 * lastSteps);
        std::printf("%2d branches of %2d: level %d, walker %.0f steps\n", rung.branches,
                    rung.length, level, steps);
        lastLevel = level;
        lastSteps = steps;
    }
    EXPECT_GE(lastLevel, kEasiest + 3);
}

TEST(Difficulty, TheMeasuresOfGeneratedMazesAddUp) {
    auto maze = std::make_unique<CMaze>();
    maze->UseOwnRandom(true);
    for (const MazeStyle style : kMazeStyles) {
        for (const int loops : {0, 40}) {
            for (int size = kSmallestSize; size <= kLargestSize; size++) {
                for (uint32_t seed = 1; seed <= 10; seed++) {
                    SCOPED_TRACE(testing::Message() << StyleName(style) << " loops " << loops
                                                    << " size " << size << " seed " << seed);
                    maze->SetKind({style, loops});
                    MakeSolvedMaze(*maze, MazeRingsOfSize(size), seed);
                    const MazeMeasures m = MeasureMaze(*maze);
                    EXPECT_EQ(m.cells, maze->m_nCellsToVisit);
                    EXPECT_EQ(m.routeCells, maze->m_nPathLen - 1);  // the boundary's record aside
                    if (loops == 0) {
                        // In a tree everything off the route hangs from it once.
                        EXPECT_EQ(m.wrongCells, m.cells - m.routeCells);
                        EXPECT_EQ(m.loops, 0);
                    } else {
                        EXPECT_GT(m.loops, 0);
                    }
                    const int level = DifficultyOf(m);
                    EXPECT_GE(level, kEasiest);
                    EXPECT_LE(level, kHardest);
                }
            }
        }
    }
}

// Over mazes the calibration never saw: the mean steps of the simulated
// solvers at each level are clearly above the level below's.
TEST(Difficulty, LevelsRiseWithTheSimulatedSolversSteps) {
    struct Steps {
        double walker = 0, follower = 0;
        int mazes = 0, followed = 0;
    };
    std::map<int, Steps> byLevel;
    auto maze = std::make_unique<CMaze>();
    maze->UseOwnRandom(true);
    for (const MazeStyle style : kMazeStyles) {
        for (const int loops : {0, 30}) {
            for (int size = kSmallestSize; size <= kLargestSize; size++) {
                for (uint32_t seed = 50001; seed <= 50025; seed++) {
                    maze->SetKind({style, loops});
                    MakeSolvedMaze(*maze, MazeRingsOfSize(size), seed);
                    const CMazeGraph graph(*maze);
                    Steps& steps = byLevel[DifficultyOf(MeasureMaze(graph))];
                    const long most = 400L * graph.Cells();
                    steps.walker += RandomWalkerSteps(graph, seed, 16, most);
                    steps.mazes++;
                    const long left = WallFollowerSteps(graph, true, most);
                    const long right = WallFollowerSteps(graph, false, most);
                    if (left > 0 && right > 0) {
                        steps.follower += (left + right) / 2.0;
                        steps.followed++;
                    }
                }
            }
        }
    }
    const Steps* below = nullptr;
    for (const auto& [level, steps] : byLevel) {
        std::printf("level %2d: %4d mazes, walker %6.0f steps, wall follower %5.0f\n", level,
                    steps.mazes, steps.walker / steps.mazes,
                    steps.followed ? steps.follower / steps.followed : 0.0);
        if (steps.mazes < 20) {
            continue;  // too few to say
        }
        if (below) {
            SCOPED_TRACE(testing::Message() << "level " << level);
            EXPECT_GT(steps.walker / steps.mazes, 1.3 * below->walker / below->mazes);
            EXPECT_GT(steps.follower / steps.followed, below->follower / below->followed);
        }
        below = &steps;
    }
    EXPECT_GE(byLevel.size(), 8u) << "the window's mazes span the scale";
}

}  // namespace
