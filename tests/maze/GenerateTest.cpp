/*
 * Checks finished mazes against the rules a board must keep, then how a maze depends on its seed
 * and on its source of draws. MakeMaze sets up a grid and generates on it; ExpectValidMaze only
 * reads the board, through the same cell helpers for both grid types. It sits outside the unnamed
 * namespaces so that other test files can link to it. The clock and rand tests lean on state
 * shared by the whole process, the generation counter and rand's sequence, so the order of their
 * calls matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <vector>

#include "Maze.h"
#include "MazeChecks.h"
#include "MazeSizes.h"
#include "OwnRandom.h"

namespace {

// Keeps a log of the seeds it is handed, so a test can read which seed Generate picked, and lets
// that seed have no effect on the draws.
class ZeroRandom : public CMazeRandom {
public:
    void Seed(uint32_t seed) override { seeds.push_back(seed); }
    int Next() override { return 0; }
    std::vector<uint32_t> seeds;
};

// The grid must be set up before generating, since the generator fills the grid the maze already
// has. No route is solved here.
std::unique_ptr<CMaze> MakeMaze(int size, uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    SetUpGrid(*maze, MazeRingsOfSize(size));
    maze->GenerateFromSeed(seed);
    return maze;
}

}  // namespace

// Everything a generated board must satisfy, whatever the random draws.
template <class M>
void ExpectValidMaze(const M& m) {
    const int boundary = m.m_nRings - 1;
    ASSERT_EQ(m.m_nVisited, m.m_nCellsToVisit);
    const std::vector<Cell> cells = MazeCells(m);
    ASSERT_EQ(static_cast<int>(cells.size()), m.m_nCellsToVisit);

    int passages = 0;
    for (const Cell& c : cells) {
        // The shut bits of a cell are read at its first slot, but UNVISITED has to be gone from
        // every slot the cell spans.
        const uint32_t first = m.SlotFlags(c.slot, c.ring);
        const int sp = m.m_span[c.ring];
        for (int j = c.slot; j < c.slot + sp; j++) {
            ASSERT_EQ(m.SlotFlags(j, c.ring) & UNVISITED, 0u);
        }
        // Both outward steps of a plain cell lead to the same neighbour, so only the out-ccw one
        // may open; otherwise one passage would be counted twice below.
        if (!IsSplit(m, c.ring)) {
            EXPECT_TRUE(first & SHUT_OUT_CW) << "plain cell opened out-cw";
        }
        for (int d = 0; d < 5; d++) {
            if (m.IsShut(c.slot, c.ring, d)) {
                continue;
            }
            Cell n = c;
            m.Step(n.slot, n.ring, d);
            ASSERT_GE(n.ring, 2) << "passage into the centre disc";
            ASSERT_LT(n.ring, boundary) << "passage into the boundary ring";
            // The neighbour must be open back towards this cell, or a walk could go one way and
            // not return.
            EXPECT_EQ(m.IsShut(n.slot, n.ring, ReverseDir(d, c, n)), 0) << "one-sided passage";
            // Counting only the clockwise and outward directions takes each passage once: its
            // other end sees it as counterclockwise or inward.
            if (d == DIR_CW || d == DIR_OUT_CW || d == DIR_OUT_CCW) {
                passages++;
            }
        }
        // The wall pictured between two cells is open exactly where the
        // passage is.
        const int last = c.slot + sp - 1;
        // The pictured wall lies on the cell's last slot and the shut bit on its first, so with a
        // span above 1 two different slots must agree.
        EXPECT_EQ((m.SlotFlags(last, c.ring) & WALL_CW) != 0,
                  m.IsShut(c.slot, c.ring, DIR_CW) == 1);
        // The entrance cell is left out because its inner wall is taken away while its inward
        // passage stays shut.
        const bool entrance = c.ring == 2 && c.slot == m.m_startSlot;
        for (int j = c.slot; j < c.slot + sp && !entrance; j++) {
            EXPECT_EQ((m.SlotFlags(j, c.ring) & WALL_IN) != 0,
                      m.IsShut(c.slot, c.ring, DIR_IN) == 1);
        }
    }
    // With 80 cells there must be 79 passages; together with the search below, which must reach
    // all 80, that rules out loops.
    EXPECT_EQ(passages, m.m_nCellsToVisit - 1);

    // A tree: as many passages as cells less one, and every cell reached.
    std::vector<bool> reached(cells.size(), false);
    std::vector<Cell> queue{Cell{m.m_startSlot, 2}};
    reached[CellIndex(m, queue[0])] = true;
    // The loop goes by index because push_back lengthens the queue while it is being walked and
    // may move its storage.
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
        // The remainder takes the cell after the ring's last one back to slot 0: with 128 slots,
        // 124 + 4 becomes 0.
        const int next = (c.slot + m.m_span[c.ring]) % m.m_nSlots;
        EXPECT_EQ(m.SlotFlags(last, c.ring) & WALL_CW ? 1 : 0, m.HasWallCcw(next, c.ring));
    }

    // Entrance and exit.
    EXPECT_EQ(m.m_startRing, 2);
    EXPECT_EQ(m.m_startSlot % m.m_span[2], 0);
    // The way into the centre stays shut although the wall is gone, so a route cannot leave
    // through the entrance.
    EXPECT_EQ(m.IsShut(m.m_startSlot, 2, DIR_IN), 1);
    for (int j = m.m_startSlot; j < m.m_startSlot + m.m_span[2]; j++) {
        EXPECT_EQ(m.HasWallIn(j, 2), 0);
        EXPECT_EQ(m.SlotFlags(j, 1) & WALL_OUT, 0u);
    }
    for (int s = 0; s < m.m_nSlots; s++) {
        EXPECT_EQ(m.HasWallIn(s, boundary), s >= m.m_span[boundary] ? 1 : 0);
    }
}

// The template's body is in this file alone, so both grid types are instantiated here for callers
// in other files. A new grid type needs its own line.
template void ExpectValidMaze(const CMaze&);
template void ExpectValidMaze(const CBigMaze&);

namespace {

TEST(Generate, ManySeedsOfEverySizeGiveValidMazes) {
    for (int size = 1; size <= 9; size++) {
        for (uint32_t seed = 1; seed <= 40; seed++) {
            SCOPED_TRACE(testing::Message() << "size " << size << " seed " << seed);
            // A failed ASSERT leaves only ExpectValidMaze, so the remaining seeds still run. The
            // temporary maze lives until the call returns.
            ExpectValidMaze(*MakeMaze(size, seed * 7919u));
        }
    }
}

TEST(Generate, ExitOpeningIsTheBoundaryRingsFirstCell) {
    // Size 3: the exit cell covers slots 0-3 but the opening only 0-1;
    // size 8: the opening is slot 0 alone.
    struct Case {
        int size, opening, exitCellSpan;
    };
    for (const Case c : {Case{3, 2, 4}, Case{8, 1, 2}, Case{9, 1, 1}, Case{1, 4, 4}}) {
        auto m = MakeMaze(c.size, 5);
        const int outer = m->m_nRings - 2;
        EXPECT_EQ(m->m_span[outer], c.exitCellSpan);
        for (int s = 0; s < c.exitCellSpan; s++) {
            EXPECT_EQ(m->m_cell[outer][s] & WALL_OUT ? 1 : 0, s < c.opening ? 0 : 1)
                << "size " << c.size << " slot " << s;
        }
    }
}

TEST(Generate, SameSeedSameMazeDifferentSeedDifferentMaze) {
    auto a = MakeMaze(9, 42);
    auto b = MakeMaze(9, 42);
    auto c = MakeMaze(9, 43);
    // The whole table is compared, rows beyond the grid's rings included, so those rows must come
    // out the same in every new maze too.
    EXPECT_EQ(0, memcmp(a->m_cell, b->m_cell, sizeof a->m_cell));
    EXPECT_EQ(a->m_startSlot, b->m_startSlot);
    EXPECT_NE(0, memcmp(a->m_cell, c->m_cell, sizeof a->m_cell));
}

TEST(Generate, ClockSeededGenerationCanBeMadeAgainFromItsSeed) {
    auto a = std::make_unique<CMaze>();
    SetUpGrid(*a, MazeRingsOfSize(7));
    a->Generate();
    auto b = MakeMaze(7, a->LastSeed());
    EXPECT_EQ(0, memcmp(a->m_cell, b->m_cell, sizeof a->m_cell));
}

// The seed is the clock's second plus the count of generations so far: with 7 made before second
// T, the two seeds are T + 7 and T + 8. The sum is unsigned, so it wraps instead of overflowing.
TEST(Generate, TwoGenerationsInOneSecondGetSeedsOneApart) {
    ZeroRandom source;
    auto maze = std::make_unique<CMaze>();
    maze->SetRandomSource(&source);
    bool checked = false;
    for (int attempt = 0; attempt < 5 && !checked; attempt++) {
        source.seeds.clear();
        const std::time_t before = std::time(nullptr);
        const int32_t generations = CMaze::s_nGenerations;
        maze->Generate();
        maze->Generate();
        // A tick between the calls would put the seeds two apart, so that attempt is dropped and
        // the log is emptied for the next one.
        if (std::time(nullptr) != before) {
            continue;  // the second ticked over between the two
        }
        ASSERT_EQ(source.seeds.size(), 2u);
        EXPECT_EQ(source.seeds[1], source.seeds[0] + 1);
        EXPECT_EQ(source.seeds[0],
                  static_cast<uint32_t>(before) + static_cast<uint32_t>(generations));
        EXPECT_EQ(CMaze::s_nGenerations, generations + 2);
        checked = true;
    }
    EXPECT_TRUE(checked) << "every attempt straddled a second";
}

// Generation must end by covering every cell, not by lucky draws: here each hunt and each step
// gets the same number.
TEST(Generate, AZeroRandomSourceStillCompletes) {
    ZeroRandom source;
    for (int size = 1; size <= 9; size++) {
        auto maze = std::make_unique<CMaze>();
        maze->SetRandomSource(&source);
        SetUpGrid(*maze, MazeRingsOfSize(size));
        maze->GenerateFromSeed(0);
        SCOPED_TRACE(testing::Message() << "size " << size);
        ExpectValidMaze(*maze);
        EXPECT_EQ(maze->m_startSlot, 0);
    }
}

}  // namespace

namespace {

// rand's draws from a state of the maze's own are rand's draws, for seeds
// on both sides of 2^31 (rand takes its seed as a signed number), and a
// maze drawing them is the maze srand and rand make for the seed, flag for
// flag.
TEST(OwnRandom, DrawsWhatRandDrawsForEverySeed) {
    for (uint32_t seed :
         {0u, 1u, 77u, 127773u, 1734270912u, 2147483647u, 2147483648u, 3000000000u, 4294967295u}) {
        COwnRandom own;
        own.Seed(seed);
        // The two sequences are compared draw by draw, so nothing else may call rand inside the
        // loop below.
        std::srand(seed);
        for (int i = 0; i < 1000; i++) {
            ASSERT_EQ(own.Next(), std::rand()) << seed << " draw " << i;
        }
        auto shared = std::make_unique<CMaze>();
        auto separate = std::make_unique<CMaze>();
        // Set before the maze is made, so that the seeding and the draws both go to the maze's own
        // state.
        separate->UseOwnRandom(true);
        MakeSolvedMaze(*shared, 20, seed);
        MakeSolvedMaze(*separate, 20, seed);
        EXPECT_EQ(std::memcmp(shared->m_cell, separate->m_cell, sizeof shared->m_cell), 0);
        EXPECT_EQ(shared->m_nPathLen, separate->m_nPathLen);
    }
}

}  // namespace
