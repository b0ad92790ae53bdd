// SPDX-License-Identifier: MIT
// The generator's set of cells: the next member from any cell, across empty
// stretches of every length, stays right as members come and go.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include "CellSet.h"

namespace {

using GrowingSet = CellSet<std::vector<uint64_t>>;
using FixedSet = CellSet<uint64_t[80]>;

// The answer a plain ordered set gives.
int Expected(const std::set<unsigned>& members, unsigned from, unsigned end) {
    const auto it = members.lower_bound(from);
    return it != members.end() && *it < end ? static_cast<int>(*it) : -1;
}

// Members on both sides of every boundary of the summaries (a word, 64
// words, 4096 words), looked for from just before, at and after each.
TEST(CellSet, FindsTheNextMemberAcrossEverySummaryBoundary) {
    const unsigned cells = 3 * 262144 + 100;
    const std::vector<unsigned> members = {0,      63,     64,          4095,          4096,
                                           262143, 262144, 262144 + 64, 2 * 262144 + 5};
    GrowingSet set;
    set.Resize(cells);
    set.Empty();
    std::set<unsigned> expected;
    for (unsigned m : members) {
        set.Insert(m);
        expected.insert(m);
    }
    for (unsigned end : {cells, 262144u, 4096u, 65u}) {
        for (unsigned m : members) {
            for (unsigned from : {m > 0 ? m - 1 : 0u, m, m + 1}) {
                if (from < end) {
                    EXPECT_EQ(set.Next(from, end), Expected(expected, from, end))
                        << "from " << from << " below " << end;
                }
            }
        }
    }
    // Taking each member away leaves the next one found, however far.
    for (unsigned m : members) {
        set.Erase(m);
        expected.erase(m);
        EXPECT_EQ(set.Next(0, cells), Expected(expected, 0, cells)) << "after " << m;
    }
    EXPECT_EQ(set.Next(0, cells), -1);
}

// Random insertions and removals, one at a time, on a condition, and a
// hunt's run of them up to the first that stays, against the plain set, on
// a poster's size and on the window's fixed table.
template <class Set>
void CheckAgainstAnOrderedSet(Set& set, unsigned cells, uint32_t seed) {
    set.Resize(cells);
    set.Empty();
    std::set<unsigned> expected;
    std::mt19937 random(seed);
    std::uniform_int_distribution<unsigned> anyCell(0, cells - 1);
    for (int i = 0; i < 20000; i++) {
        const unsigned cell = anyCell(random);
        const unsigned from = anyCell(random);
        const unsigned end = from + 1 + anyCell(random) % (cells - from);
        switch (random() % 6) {
            case 0:
                set.Erase(cell);
                expected.erase(cell);
                break;
            case 1:
                if (expected.count(cell)) {
                    const bool out = random() % 2 == 0;
                    set.EraseIf(cell, out);
                    if (out) {
                        expected.erase(cell);
                    }
                }
                break;
            case 2: {
                // Members stay one time in `every`: runs of all lengths go.
                const unsigned every = 1 + random() % 200;
                const auto stays = [every](unsigned c) { return c % every == 0; };
                auto first = expected.lower_bound(from);
                while (first != expected.end() && *first < end && !stays(*first)) {
                    first = expected.erase(first);
                }
                const int want =
                    first != expected.end() && *first < end ? static_cast<int>(*first) : -1;
                ASSERT_EQ(set.EraseUntil(from, end, stays), want)
                    << "step " << i << ", from " << from << " below " << end << ", every " << every;
                break;
            }
            default:
                set.Insert(cell);
                expected.insert(cell);
                break;
        }
        ASSERT_EQ(set.Next(from, end), Expected(expected, from, end))
            << "step " << i << ", from " << from << " below " << end;
        ASSERT_EQ(set.Next(0, cells), Expected(expected, 0, cells)) << "step " << i;
    }
}

TEST(CellSet, AgreesWithAnOrderedSetThroughRandomChanges) {
    GrowingSet growing;
    CheckAgainstAnOrderedSet(growing, 1000000, 7);
    CheckAgainstAnOrderedSet(growing, 5000, 8);  // sparse, then dense
    FixedSet fixed;
    CheckAgainstAnOrderedSet(fixed, 80 * 64, 9);
}

}  // namespace
