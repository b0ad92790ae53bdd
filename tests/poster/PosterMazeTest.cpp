// SPDX-License-Identifier: MIT
// Mazes of any number of rings, on a grid sized when it is set up: the same
// generator and solver as the window's fixed grid.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "MazeChecks.h"
#include "MazeSizes.h"
#include "PosterMaze.h"

namespace {

// Every flag of every slot, and the walls a drawing asks for, the same on
// both grids: the window's table against a poster's cells.
void ExpectTheSameFlags(const CBigMaze& big, const CMaze& fixed) {
    ASSERT_EQ(big.m_nRings, fixed.m_nRings);
    ASSERT_EQ(big.m_nSlots, fixed.m_nSlots);
    for (int r = 0; r < fixed.m_nRings; r++) {
        ASSERT_EQ(big.m_span[r], fixed.m_span[r]);
        for (int s = 0; s < fixed.m_nSlots; s++) {
            ASSERT_EQ(big.SlotFlags(s, r), fixed.m_cell[r][s]) << s << "," << r;
            ASSERT_EQ(big.HasWallIn(s, r), fixed.HasWallIn(s, r)) << s << "," << r;
            ASSERT_EQ(big.HasWallCcw(s, r), fixed.HasWallCcw(s, r)) << s << "," << r;
        }
    }
}

// Up to the window's largest grid both grids make the same maze for a seed:
// the same draws, flag for flag, and the same route; and the same empty
// board, new or emptied after a maze.
TEST(PosterMaze, UpToTheWindowsLargestGridBothGridsMakeTheSameMaze) {
    for (int rings : {1, 4, 20, 37}) {
        auto fixed = std::make_unique<CMaze>();
        auto big = std::make_unique<CBigMaze>();
        SetUpGrid(*fixed, rings);
        SetUpGrid(*big, rings);
        {
            SCOPED_TRACE(std::to_string(rings) + " rings, a new board");
            ExpectTheSameFlags(*big, *fixed);
        }
        for (uint32_t seed : {1u, 77u, 1734270912u}) {
            SCOPED_TRACE(std::to_string(rings) + " rings, seed " + std::to_string(seed));
            MakeSolvedMaze(*fixed, rings, seed);
            MakeSolvedMaze(*big, rings, seed);
            ExpectTheSameFlags(*big, *fixed);
            ASSERT_EQ(big->m_nPathLen, fixed->m_nPathLen);
            for (int i = 0; i < fixed->m_nPathLen; i++) {
                EXPECT_EQ(big->m_path[i].slot, fixed->m_path[i].slot);
                EXPECT_EQ(big->m_path[i].ring, fixed->m_path[i].ring);
                EXPECT_EQ(big->m_path[i].exitDir, fixed->m_path[i].exitDir);
            }
        }
        // The start moved after the maze was made moves no wall.
        fixed->m_startSlot = big->m_startSlot = (fixed->m_startSlot + 64) % fixed->m_nSlots;
        ExpectTheSameFlags(*big, *fixed);
        SetUpGrid(*fixed, rings);
        SetUpGrid(*big, rings);
        SCOPED_TRACE(std::to_string(rings) + " rings, emptied after a maze");
        ExpectTheSameFlags(*big, *fixed);
    }
}

// A drawing reads a poster's walls as bits, up to 64 slots at once: the
// very walls asked for slot by slot, on every ring of grids whose inner
// cells span up to 128 slots, from a ring's first slot (where the cell
// before is the ring's last) and from any other, for a whole word or a few
// slots, on a maze and on an empty board.
TEST(PosterMaze, WallsReadManySlotsAtOnceAreTheWallsOfEachSlot) {
    auto bitsOf = [](int first, int count, auto has) {
        uint64_t bits = 0;
        for (int i = 0; i < count; i++) {
            bits |= static_cast<uint64_t>(has(first + i)) << i;
        }
        return bits;
    };
    for (int rings : {6, 37, 100, 250}) {
        auto m = std::make_unique<CBigMaze>();
        for (const bool generated : {false, true}) {
            if (generated) {
                MakeSolvedMaze(*m, rings, 4242);
            } else {
                SetUpGrid(*m, rings);
            }
            SCOPED_TRACE(std::to_string(rings) + (generated ? " rings, a maze" : " rings, empty"));
            const int slots = m->m_nSlots;
            for (int r = 0; r < m->m_nRings; r++) {
                for (int first = 0; first < slots; first++) {
                    for (const int count : {64, 1, 2, 5, 31, 63}) {
                        if (first + count > slots || (first % 64 != 0 && first % 29 != 3)) {
                            continue;
                        }
                        ASSERT_EQ(m->WallsIn(r, first, count),
                                  bitsOf(first, count, [&](int s) { return m->HasWallIn(s, r); }))
                            << "ring " << r << ", " << count << " from " << first;
                        ASSERT_EQ(m->WallsCcw(r, first, count),
                                  bitsOf(first, count, [&](int s) { return m->HasWallCcw(s, r); }))
                            << "ring " << r << ", " << count << " from " << first;
                    }
                }
            }
            // Many rings at once, a word each.
            for (int first = 0; first < slots; first += 64) {
                std::vector<uint64_t> rows(static_cast<size_t>(m->m_nRings));
                m->WallsCcw(1, m->m_nRings, first, 64, rows.data());
                for (int r = 1; r < m->m_nRings; r++) {
                    ASSERT_EQ(rows[static_cast<size_t>(r - 1)], m->WallsCcw(r, first, 64))
                        << "ring " << r << " from " << first;
                }
            }
        }
    }
}

// Larger grids: more slots by the rule, every cell's outer arc between one
// and two ring widths, a valid tree, and a route through it from the
// entrance to the exit.
TEST(PosterMaze, AnyNumberOfRingsMakesATreeAndItsRoute) {
    struct Board {
        int rings;
        int slots;
    };
    for (const Board b : {Board{38, 256}, Board{100, 512}, Board{250, 1024}}) {
        SCOPED_TRACE(std::to_string(b.rings) + " rings");
        auto m = std::make_unique<CBigMaze>();
        MakeSolvedMaze(*m, b.rings, 99);
        ASSERT_EQ(m->m_nRings, GridRingsOf(b.rings));
        ASSERT_EQ(m->m_nSlots, b.slots);
        const double pi = std::acos(-1.0);
        for (int r = 2; r <= m->m_nRings - 2; r++) {
            const double arc = 2 * pi * (r + 1) * m->m_span[r] / m->m_nSlots;
            EXPECT_GE(arc, 1.0) << r;
            EXPECT_LT(arc, 2.0) << r;
        }
        ExpectValidMaze<BasicMaze<GrowingGrid>>(*m);

        // The route: the entrance, steps through open passages, the exit's
        // cell, then the boundary.
        const int n = m->m_nPathLen;
        ASSERT_GE(n, 3);
        EXPECT_EQ(m->m_path[0].slot, m->m_startSlot);
        EXPECT_EQ(m->m_path[0].ring, m->m_startRing);
        EXPECT_EQ(m->m_path[n - 2].slot, 0);
        EXPECT_EQ(m->m_path[n - 2].ring, m->m_nRings - 2);
        EXPECT_EQ(m->m_path[n - 1].ring, m->m_nRings - 1);
        for (int i = 0; i + 2 < n; i++) {
            const PathStep& a = m->m_path[i];
            ASSERT_EQ(m->IsShut(a.slot, a.ring, a.exitDir), 0) << i;
            int s = a.slot, r = a.ring;
            m->Step(s, r, a.exitDir);
            ASSERT_EQ(s, m->m_path[i + 1].slot) << i;
            ASSERT_EQ(r, m->m_path[i + 1].ring) << i;
        }
        const std::vector<Cell> route = TreeRoute(*m);
        ASSERT_EQ(static_cast<int>(route.size()), n - 1) << "the one route through the tree";
    }
}

// A poster's maze for a seed is the same maze tomorrow: its cells and route,
// fingerprinted when posters were first made.
TEST(PosterMaze, APostersMazeForASeedStaysTheSame) {
    struct Print {
        int rings;
        uint64_t fingerprint;
    };
    for (const Print p : {Print{100, 13782380314751654108ull}, Print{250, 16299015726528426718ull},
                          Print{690, 2733467104393459667ull}}) {
        auto m = std::make_unique<CBigMaze>();
        MakeSolvedMaze(*m, p.rings, 99);
        uint64_t h = 1469598103934665603ull;  // FNV-1a
        for (int r = 0; r < m->m_nRings; r++) {
            for (int s = 0; s < m->m_nSlots; s++) {
                h = (h ^ m->SlotFlags(s, r)) * 1099511628211ull;
            }
        }
        for (int i = 0; i < m->m_nPathLen; i++) {
            h = (h ^ static_cast<uint32_t>(m->m_path[i].slot * 65536 + m->m_path[i].ring)) *
                1099511628211ull;
        }
        EXPECT_EQ(h, p.fingerprint) << p.rings << " rings";
    }
}

// A generated maze's route read from the tree it grew is the route the
// search finds, record for record, on both grids and for seeds on both
// sides of 2^31.
template <class M>
void ExpectTheTreesRouteIsTheSearchedRoute(int rings, uint32_t seed) {
    SCOPED_TRACE(std::to_string(rings) + " rings, seed " + std::to_string(seed));
    auto m = std::make_unique<M>();
    MakeSolvedMaze(*m, rings, seed);
    const std::vector<PathStep> read(&m->m_path[0], &m->m_path[0] + m->m_nPathLen);
    m->Solve();
    ASSERT_EQ(static_cast<int>(read.size()), m->m_nPathLen);
    for (size_t i = 0; i < read.size(); i++) {
        const PathStep& searched = m->m_path[i];
        EXPECT_EQ(read[i].slot, searched.slot) << i;
        EXPECT_EQ(read[i].ring, searched.ring) << i;
        EXPECT_EQ(read[i].exitDir, searched.exitDir) << i;
        EXPECT_EQ(read[i].entryDir, searched.entryDir) << i;
    }
}

TEST(PosterMaze, TheRouteReadFromTheTreeIsTheRouteTheSearchFinds) {
    for (uint32_t seed : {1u, 5u, 77u, 1734270912u, 2147483648u, 4294967295u}) {
        for (int rings : {1, 2, 3, 9, 20, 37}) {
            ExpectTheTreesRouteIsTheSearchedRoute<CMaze>(rings, seed);
        }
        for (int rings : {1, 38, 120, 300}) {
            ExpectTheTreesRouteIsTheSearchedRoute<CBigMaze>(rings, seed);
        }
    }
}

// A board the generator did not grow has no tree to read a route from: no
// route, rather than a search up a tree that is not there.
TEST(PosterMaze, ABoardNotGeneratedHasNoRouteToRead) {
    auto m = std::make_unique<CMaze>();
    for (bool generatedBefore : {false, true}) {
        if (generatedBefore) {
            MakeSolvedMaze(*m, 9, 5);
        }
        SetUpGrid(*m, 9);
        m->m_startRing = 2;
        m->m_startSlot = 8;
        m->SolveGenerated();
        EXPECT_EQ(m->m_nPathLen, 0) << (generatedBefore ? "after a maze" : "new");
    }
}

// The largest poster: its slots and rings still fit a route's records, and
// the route runs through open passages from the entrance to the exit.
TEST(PosterMaze, TheLargestPosterHasItsWholeRoute) {
    auto m = std::make_unique<CBigMaze>();
    MakeSolvedMaze(*m, kMostPosterRings, 7);
    ASSERT_EQ(m->m_nRings, GridRingsOf(kMostPosterRings));
    const int n = m->m_nPathLen;
    ASSERT_GE(n, m->m_nRings - 2);
    EXPECT_EQ(m->m_path[0].slot, m->m_startSlot);
    EXPECT_EQ(m->m_path[0].ring, m->m_startRing);
    EXPECT_EQ(m->m_path[n - 2].slot, 0);
    EXPECT_EQ(m->m_path[n - 2].ring, m->m_nRings - 2);
    for (int i = 0; i + 2 < n; i++) {
        const PathStep& a = m->m_path[i];
        ASSERT_GE(a.slot, 0) << i;
        ASSERT_LT(a.slot, m->m_nSlots) << i;
        ASSERT_EQ(m->IsShut(a.slot, a.ring, a.exitDir), 0) << i;
        int s = a.slot, r = a.ring;
        m->Step(s, r, a.exitDir);
        ASSERT_EQ(s, m->m_path[i + 1].slot) << i;
        ASSERT_EQ(r, m->m_path[i + 1].ring) << i;
    }
}

}  // namespace
