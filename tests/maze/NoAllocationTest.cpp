// SPDX-License-Identifier: MIT
// The model never allocates: generating and solving run inside the object.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <new>

#include "Maze.h"
#include "MazeSizes.h"

namespace {
// Replaces the program's global operator new with one that counts, then compares the count before
// and after generating and solving every size. The maze itself is made before the first reading,
// so its own allocation isn't counted.
int g_allocations = 0;
}  // namespace

void* operator new(std::size_t size) {
    g_allocations++;
    // malloc may return null for zero bytes, while operator new must not.
    if (void* p = std::malloc(size ? size : 1)) {
        return p;
    }
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
    std::free(p);
}

namespace {

TEST(Allocation, GeneratingAndSolvingAllocateNothing) {
    auto maze = std::make_unique<CMaze>();
    const int before = g_allocations;
    for (int size = 1; size <= 9; size++) {
        SetUpGrid(*maze, MazeRingsOfSize(size));
        maze->Generate();
        maze->Solve();
    }
    EXPECT_EQ(g_allocations, before);
    EXPECT_GT(maze->m_nPathLen, 2);
}

}  // namespace
