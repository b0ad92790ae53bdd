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

// Empties the grid for a new maze of that many maze rings.
inline void SetUpGrid(CMaze& maze, int mazeRings) {
    maze.m_nSlots = MAZE_MAX_SLOTS;
    maze.m_nRings = GridRingsOf(mazeRings);
    maze.Clear();
}

// The maze a seed gives, solved: the same seed, the same maze and route.
inline void MakeSolvedMaze(CMaze& maze, int mazeRings, uint32_t seed) {
    SetUpGrid(maze, mazeRings);
    maze.GenerateFromSeed(seed);
    maze.Solve();
}
