// SPDX-License-Identifier: MIT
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

// Builds mazes from chosen seeds and checks their structure, their exit opening and how the seed
// decides the result. MakeMaze sets the grid before it generates, because generation works on the
// geometry already in place. ZeroRandom notes the seeds it is handed and draws zero each time,
// which shows how seeds are made and what a source without variety does. Tests that use it declare
// it before the maze, so it outlives the maze it is given to.
class ZeroRandom : public CMazeRandom {
public:
    void Seed(uint32_t seed) override { seeds.push_back(seed); }
    int Next() override { return 0; }
    std::vector<uint32_t> seeds;
};

std::unique_ptr<CMaze> MakeMaze(int size, uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    SetUpGrid(*maze, MazeRingsOfSize(size));
    maze->GenerateFromSeed(seed);
    return maze;
}

}  // namespace

namespace {

TEST(Generate, ManySeedsOfEverySizeGiveValidMazes) {
    for (int size = 1; size <= 9; size++) {
        for (uint32_t seed = 1; seed <= 40; seed++) {
            SCOPED_TRACE(testing::Message() << "size " << size << " seed " << seed);
            // The trace shows the seed before it is multiplied: a failure at seed 3 is made again
            // with 3 * 7919 = 23757.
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
    // Where the opening equals the span, as in sizes 1 and 9, no slot of the exit cell keeps its
    // outer wall; size 3 must keep it on slots 2 and 3.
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
    EXPECT_EQ(0, memcmp(a->m_cell, b->m_cell, sizeof a->m_cell));
    EXPECT_EQ(a->m_startSlot, b->m_startSlot);
    EXPECT_NE(0, memcmp(a->m_cell, c->m_cell, sizeof a->m_cell));
}

TEST(Generate, ClockSeededGenerationCanBeMadeAgainFromItsSeed) {
    auto a = std::make_unique<CMaze>();
    SetUpGrid(*a, MazeRingsOfSize(7));
    a->Generate();
    auto b = MakeMaze(7, a->LastSeed());
    // The whole array is compared, so the rings beyond the 19 that size 7 uses must match too.
    EXPECT_EQ(0, memcmp(a->m_cell, b->m_cell, sizeof a->m_cell));
}

TEST(Generate, TwoGenerationsInOneSecondGetSeedsOneApart) {
    ZeroRandom source;
    auto maze = std::make_unique<CMaze>();
    maze->SetRandomSource(&source);
    bool checked = false;
    for (int attempt = 0; attempt < 5 && !checked; attempt++) {
        // Seeds of an abandoned attempt must go, or the count of two below would fail.
        source.seeds.clear();
        const std::time_t before = std::time(nullptr);
        // The counter belongs to the class and other mazes may have moved it, so the test reads it
        // instead of assuming zero.
        const int32_t generations = CMaze::s_nGenerations;
        maze->Generate();
        maze->Generate();
        if (std::time(nullptr) != before) {
            continue;  // the second ticked over between the two
        }
        ASSERT_EQ(source.seeds.size(), 2u);
        EXPECT_EQ(source.seeds[1], source.seeds[0] + 1);
        // The first seed is the clock's second plus the count before the call, added unsigned so
        // that a large sum wraps. With a count of 5 the seeds are before + 5 and before + 6.
        EXPECT_EQ(source.seeds[0],
                  static_cast<uint32_t>(before) + static_cast<uint32_t>(generations));
        EXPECT_EQ(CMaze::s_nGenerations, generations + 2);
        checked = true;
    }
    // Without the flag, five straddled attempts would pass with nothing checked.
    EXPECT_TRUE(checked) << "every attempt straddled a second";
}

TEST(Generate, AZeroRandomSourceStillCompletes) {
    ZeroRandom source;
    for (int size = 1; size <= 9; size++) {
        auto maze = std::make_unique<CMaze>();
        maze->SetRandomSource(&source);
        SetUpGrid(*maze, MazeRingsOfSize(size));
        // A search that waited for a different draw would hang here. The start slot is drawn as
        // well, hence slot 0 below.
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
        std::srand(seed);
        for (int i = 0; i < 1000; i++) {
            ASSERT_EQ(own.Next(), std::rand()) << seed << " draw " << i;
        }
        auto shared = std::make_unique<CMaze>();
        auto separate = std::make_unique<CMaze>();
        separate->UseOwnRandom(true);
        MakeSolvedMaze(*shared, 20, seed);
        MakeSolvedMaze(*separate, 20, seed);
        EXPECT_EQ(std::memcmp(shared->m_cell, separate->m_cell, sizeof shared->m_cell), 0);
        EXPECT_EQ(shared->m_nPathLen, separate->m_nPathLen);
    }
}

}  // namespace
