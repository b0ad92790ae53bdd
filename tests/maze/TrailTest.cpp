// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>

#include "MazeChecks.h"
#include "MazeSizes.h"
#include "MazeTrail.h"

namespace {

// Whether the walls as drawn leave a way from a to its neighbour b: a radial
// line at the slot between them, or arcs over every slot the two share.
bool DrawnOpening(const CMaze& m, const Cell& a, int dir, const Cell& b) {
    switch (dir) {
        case DIR_CW:
            return !m.HasWallCcw(b.slot, a.ring);
        case DIR_CCW:
            return !m.HasWallCcw(a.slot, a.ring);
        default: {
            const Cell& outer = b.ring > a.ring ? b : a;
            const Cell& inner = b.ring > a.ring ? a : b;
            const int from = std::max(outer.slot, inner.slot);
            const int to =
                std::min(outer.slot + m.m_span[outer.ring], inner.slot + m.m_span[inner.ring]);
            for (int s = from; s < to; s++) {
                if (!m.HasWallIn(s, outer.ring)) {
                    return true;
                }
            }
            return false;
        }
    }
}

Cell End(const CMazeTrail& t) {
    return {t.At(t.Length() - 1).slot, t.At(t.Length() - 1).ring};
}

struct Board {
    int mazeRings;
    uint32_t seed;
};
const Board kBoards[] = {{4, 1}, {4, 77}, {10, 5}, {20, 1734270912}, {37, 9}};

class Trail : public ::testing::TestWithParam<Board> {
protected:
    void SetUp() override { MakeSolvedMaze(maze, GetParam().mazeRings, GetParam().seed); }
    CMaze maze;
    CMazeTrail trail;
};

TEST_P(Trail, FollowingTheRouteReachesTheExitCellByCell) {
    ASSERT_TRUE(trail.Move(maze, DIR_OUT_CCW)) << "out of the disc into the first cell";
    const int last = maze.m_nPathLen - 2;  // the exit's cell; the boundary follows
    for (int i = 0; i < last; i++) {
        EXPECT_FALSE(trail.ReachedExit(maze));
        ASSERT_TRUE(trail.Move(maze, maze.m_path[i].exitDir)) << i;
    }
    EXPECT_TRUE(trail.ReachedExit(maze));
    ASSERT_EQ(trail.Length(), last + 1);
    for (int i = 0; i <= last; i++) {
        EXPECT_EQ(trail.At(i).slot, maze.m_path[i].slot);
        EXPECT_EQ(trail.At(i).ring, maze.m_path[i].ring);
        EXPECT_EQ(trail.At(i).entryDir, maze.m_path[i].entryDir);
        EXPECT_EQ(trail.At(i).exitDir, i < last ? int{maze.m_path[i].exitDir} : int{DIR_NONE});
    }
    // Going back over it takes it back, step by step, into the disc.
    while (trail.Length() > 0) {
        const int before = trail.Length();
        ASSERT_TRUE(trail.Move(maze, trail.At(before - 1).entryDir));
        EXPECT_EQ(trail.Length(), before - 1);
        if (trail.Length() > 0) {
            EXPECT_EQ(trail.At(trail.Length() - 1).exitDir, DIR_NONE);
        }
    }
}

// A random scribble by arrow keys: every step taken goes through a gap in the
// walls as drawn, every step refused meets a wall, and the trail never holds
// a cell twice.
TEST_P(Trail, AScribbleNeverCrossesAWall) {
    std::mt19937 random(GetParam().seed);
    trail.Move(maze, DIR_OUT_CCW);
    int taken = 0, refused = 0;
    for (int k = 0; k < 3000; k++) {
        const int dir = static_cast<int>(random() % 5);
        const Cell from = End(trail);
        const int before = trail.Length();
        Cell to = from;
        maze.Step(to.slot, to.ring, dir);
        const bool inside = to.ring >= 2 && to.ring <= maze.m_nRings - 2;
        const bool moved = trail.Move(maze, dir);
        if (before == 1 && dir == DIR_IN) {
            EXPECT_TRUE(moved);
            EXPECT_EQ(trail.Length(), 0);
            trail.Move(maze, DIR_OUT_CCW);
            continue;
        }
        const bool plainOut = dir == DIR_OUT_CW && !IsSplit(maze, from.ring);
        if (moved) {
            taken++;
            ASSERT_TRUE(inside);
            EXPECT_TRUE(DrawnOpening(maze, from, dir, to)) << from.slot << "," << from.ring;
            EXPECT_EQ(End(trail), to);
        } else {
            refused++;
            EXPECT_EQ(trail.Length(), before);
            EXPECT_TRUE(!inside || plainOut || !DrawnOpening(maze, from, dir, to))
                << "refused an open way at " << from.slot << "," << from.ring << " dir " << dir;
        }
        for (int i = 0; i < trail.Length(); i++) {
            for (int j = i + 1; j < trail.Length(); j++) {
                ASSERT_FALSE(trail.At(i).slot == trail.At(j).slot &&
                             trail.At(i).ring == trail.At(j).ring);
            }
        }
    }
    EXPECT_GT(taken, 100);
    EXPECT_GT(refused, 100);
}

TEST_P(Trail, PointingDrawsOnNearbyAndErasesBack) {
    const std::vector<Cell> route = TreeRoute(maze);
    ASSERT_GE(route.size(), 4u);
    // From the disc, straight to the third cell of the route.
    ASSERT_TRUE(trail.MoveTo(maze, route[2].slot, route[2].ring));
    EXPECT_EQ(trail.Length(), 3);
    EXPECT_EQ(End(trail), route[2]);
    // Any slot of a cell points at that cell.
    const Cell next = route[3];
    EXPECT_TRUE(trail.MoveTo(maze, next.slot + maze.m_span[next.ring] - 1, next.ring));
    EXPECT_EQ(End(trail), next);
    // Back onto the trail erases to there; the disc erases all of it.
    EXPECT_TRUE(trail.MoveTo(maze, route[1].slot, route[1].ring));
    EXPECT_EQ(trail.Length(), 2);
    EXPECT_FALSE(trail.MoveTo(maze, route[1].slot, route[1].ring)) << "nothing changes";
    EXPECT_TRUE(trail.MoveTo(maze, 0, 1));
    EXPECT_EQ(trail.Length(), 0);
    // Too far for one stroke: nothing drawn.
    if (route.size() > CMazeTrail::kMostReach + 2) {
        const Cell far = route[CMazeTrail::kMostReach + 1];
        EXPECT_FALSE(trail.MoveTo(maze, far.slot, far.ring));
        EXPECT_EQ(trail.Length(), 0);
    }
}

TEST_P(Trail, ADeadEndStopsTheTrail) {
    // Along the route to its first side passage, then down that passage to
    // its end, a cell at a time.
    const std::vector<Cell> route = TreeRoute(maze);
    Cell previous{-1, -1};
    Cell here{-1, -1};
    for (size_t i = 0; i < route.size() && here.ring < 0; i++) {
        ASSERT_TRUE(trail.MoveTo(maze, route[i].slot, route[i].ring));
        for (const Cell& n : OpenNeighbours(maze, route[i])) {
            if (std::find(route.begin(), route.end(), n) == route.end()) {
                previous = route[i];
                here = n;
                break;
            }
        }
    }
    if (here.ring < 0) {
        GTEST_SKIP() << "a maze without side passages";
    }
    for (;;) {
        ASSERT_TRUE(trail.MoveTo(maze, here.slot, here.ring));
        const std::vector<Cell> ways = OpenNeighbours(maze, here);
        auto onward =
            std::find_if(ways.begin(), ways.end(), [&](const Cell& n) { return !(n == previous); });
        if (onward == ways.end()) {
            break;
        }
        previous = here;
        here = *onward;
    }
    const int length = trail.Length();
    int moved = 0;
    for (int dir = 0; dir < 5; dir++) {
        CMazeTrail copy = trail;
        if (copy.Move(maze, dir)) {
            moved++;
            EXPECT_EQ(copy.Length(), length - 1) << "only back";
        }
    }
    EXPECT_EQ(moved, 1);
    EXPECT_FALSE(trail.ReachedExit(maze));
}

INSTANTIATE_TEST_SUITE_P(Boards, Trail, ::testing::ValuesIn(kBoards));

// Every open way of every cell is one key away, and the keys alone follow
// the route to the exit: over 2,000 mazes of each size and a few larger ones.
using Key = CMazeTrail::Key;
constexpr Key kKeys[] = {Key::Out,           Key::In,           Key::Clockwise,
                         Key::Anticlockwise, Key::OutClockwise, Key::OutAnticlockwise};

// Takes back the one step a key made: a step drawn is erased, a step
// erased is drawn again by `redo`, the way the trail's last step went.
void TakeBack(const CMaze& maze, CMazeTrail& trail, int before, int redo) {
    if (trail.Length() > before) {
        trail.Move(maze, trail.At(trail.Length() - 1).entryDir);
    } else {
        trail.Move(maze, redo);
    }
}

int RedoDir(const CMazeTrail& trail) {
    return trail.Length() > 1 ? int{trail.At(trail.Length() - 2).exitDir} : int{DIR_OUT_CCW};
}

// Presses the one key, if any, that takes the trail's end into `next` (ring
// below 2: the centre disc); otherwise leaves the trail as it was.
bool PressToward(const CMaze& maze, CMazeTrail& trail, const Cell& next) {
    const int before = trail.Length();
    const int redo = RedoDir(trail);
    for (Key key : kKeys) {
        if (!trail.Press(maze, key)) {
            continue;
        }
        if (next.ring < 2 ? trail.Length() == 0 : trail.Length() > 0 && End(trail) == next) {
            return true;
        }
        TakeBack(maze, trail, before, redo);
        EXPECT_EQ(trail.Length(), before);
    }
    return false;
}

// Visits every cell beyond the trail's end depth first, checking each open
// way of each cell; counts the ways no key takes.
void CheckEveryWay(const CMaze& maze, CMazeTrail& trail, int& missed) {
    const int before = trail.Length();
    const int redo = RedoDir(trail);
    for (const Cell& next : OpenNeighbours(maze, End(trail))) {
        if (!PressToward(maze, trail, next)) {
            missed++;
            continue;
        }
        if (trail.Length() > before) {
            CheckEveryWay(maze, trail, missed);
        }
        TakeBack(maze, trail, before, redo);
    }
}

TEST(TrailKeys, EveryOpenWayIsOneKeyAwayAndTheKeysReachTheExit) {
    auto maze = std::make_unique<CMaze>();
    auto trail = std::make_unique<CMazeTrail>();
    struct Run {
        int mazeRings;
        uint32_t mazes;
    };
    std::vector<Run> runs;
    for (int size = kSmallestSize; size <= kLargestSize; size++) {
        runs.push_back({MazeRingsOfSize(size), 2000});
    }
    runs.push_back({30, 20});
    runs.push_back({kMostMazeRings, 20});
    for (const Run& run : runs) {
        int missed = 0;
        int unfinished = 0;
        for (uint32_t seed = 1; seed <= run.mazes; seed++) {
            MakeSolvedMaze(*maze, run.mazeRings, seed);
            trail->Reset();
            ASSERT_TRUE(trail->Press(*maze, Key::Out));
            CheckEveryWay(*maze, *trail, missed);

            // The solver's route, by keys alone.
            trail->Reset();
            for (int i = 0; i < maze->m_nPathLen - 1; i++) {
                const Cell next{maze->m_path[i].slot, maze->m_path[i].ring};
                if (!PressToward(*maze, *trail, next)) {
                    break;
                }
            }
            if (!trail->ReachedExit(*maze)) {
                unfinished++;
            }
        }
        EXPECT_EQ(missed, 0) << run.mazeRings << " rings";
        EXPECT_EQ(unfinished, 0) << run.mazeRings << " rings";
    }
}

}  // namespace
