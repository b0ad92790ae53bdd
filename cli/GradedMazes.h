// SPDX-License-Identifier: MIT
// The mazes of a batch, planned before any is made: each one's recipe,
// and its difficulty once it is made.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "MazeSizes.h"

struct BatchMaze {
    MazeRecipe recipe;
    int level = 0;  // its difficulty, once made; 0 for a poster's
};
using BatchMazes = std::vector<BatchMaze>;

// The recipes of the batch's mazes: the rings and kind asked for, maze k
// with seed S + k - 1; or with --difficulty, sizes, styles and seeds drawn
// until each maze has the difficulty asked for (a size or style given stays
// as given), the draws seeded by --seed so that the same command makes the
// same mazes. Seeds not given come from freshSeed. False with the reason in
// error when no maze of a difficulty asked for is found.
bool PlanMazes(const CliOptions& o, uint32_t (*freshSeed)(), BatchMazes& mazes, std::string& error);
