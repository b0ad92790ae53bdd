// SPDX-License-Identifier: MIT
// Mazes found for a difficulty: sizes, styles and seeds drawn until each
// maze has a level asked for, the draws seeded so that the same request
// finds the same mazes. The batch tool's --difficulty and the web page's
// graded worksheets both ask here.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "MazeSizes.h"
#include "MazeStyle.h"

// The difficulty asked for: any level from least to most, or graded, the
// first maze at least and the last at most.
struct DifficultyAsked {
    int least = 1;
    int most = 10;
    bool graded = false;
};

struct MazesOfDifficultyAsked {
    DifficultyAsked levels;
    int count = 1;
    uint32_t seed = 0;  // seeds the draws
    int loopsPercent = 0;
    std::optional<int> rings;        // a size given stays as given
    std::optional<MazeStyle> style;  // and a style
};

struct MazeOfLevel {
    MazeRecipe recipe;
    int level = 0;
};

// The mazes asked for, in order; false where none of the levels maze k may
// have was found, with those levels in least and most.
bool FindMazesOfDifficulty(const MazesOfDifficultyAsked& asked, std::vector<MazeOfLevel>& mazes,
                           int& least, int& most);
