// SPDX-License-Identifier: MIT
// The sizes a person picks and the grid a number of maze rings needs: one
// rule for the window, the batch tool, the tests and the benchmarks.
#pragma once

#include "Maze.h"

constexpr int kSmallestSize = 1;
constexpr int kLargestSize = 9;

// Size N has 2N + 2 maze rings: 4 for size 1, 20 for size 9.
constexpr int MazeRingsOfSize(int size) {
    return 2 * size + 2;
}

// The grid's rings: the maze rings, the two rings of the centre disc and the
// boundary ring around them.
constexpr int GridRingsOf(int mazeRings) {
    return mazeRings + 3;
}

// The other way round: a grid's maze rings, and the size that has them.
constexpr int MazeRingsOfGrid(int gridRings) {
    return gridRings - GridRingsOf(0);
}
constexpr int SizeOfMazeRings(int mazeRings) {
    return (mazeRings - 2) / 2;
}

// The most maze rings a grid holds.
constexpr int kMostMazeRings = MAZE_MAX_RINGS - GridRingsOf(0);

// The slots of a grid: the smallest power of two that is at least 128 and
// at least pi times its rings, so that every cell's outer arc stays at least
// one and under two ring widths. 128 for every grid the window makes.
constexpr int SlotsOfGrid(int gridRings) {
    int n = MAZE_MAX_SLOTS;
    // pi x rings in whole numbers: 355/113 is pi to 7 digits.
    while (static_cast<long long>(n) * 113 < static_cast<long long>(gridRings) * 355) {
        n *= 2;
    }
    return n;
}
static_assert(SlotsOfGrid(40) == 128 && SlotsOfGrid(41) == 256 && SlotsOfGrid(1003) == 4096);

// The most maze rings a poster's grid is made with.
constexpr int kMostPosterRings = 3000;

// Sizes the grid for a maze of that many maze rings.
template <class Grid>
void SizeGridFor(BasicMaze<Grid>& maze, int mazeRings) {
    const int rings = GridRingsOf(mazeRings);
    maze.SizeGrid(rings, SlotsOfGrid(rings));
}

// Empties the grid for a new maze of that many maze rings.
template <class Grid>
void SetUpGrid(BasicMaze<Grid>& maze, int mazeRings) {
    SizeGridFor(maze, mazeRings);
    maze.Clear();
}

// The maze a seed gives, solved, grown as the maze's kind says: the same
// seed, the same maze and route.
template <class Grid>
void MakeSolvedMaze(BasicMaze<Grid>& maze, int mazeRings, uint32_t seed) {
    SizeGridFor(maze, mazeRings);  // generating lays out the whole board itself
    maze.GenerateFromSeed(seed);
    maze.SolveGenerated();
}

// Everything that makes a maze: its rings, how it is grown and its number.
struct MazeRecipe {
    int mazeRings = MazeRingsOfSize(5);
    MazeKind kind;
    uint32_t seed = 0;
};

template <class Grid>
void MakeSolvedMaze(BasicMaze<Grid>& maze, const MazeRecipe& recipe) {
    maze.SetKind(recipe.kind);
    MakeSolvedMaze(maze, recipe.mazeRings, recipe.seed);
}
