// SPDX-License-Identifier: MIT
// The mazes of a batch, each made again from its recipe: on the window's own
// grid up to its largest and on a poster's grid beyond it. Each is the maze
// the window or a poster makes for that recipe.
#pragma once

#include <cstdint>
#include <memory>

#include "Maze.h"
#include "MazeSizes.h"
#include "PosterMaze.h"

class CMazeOfRings {
public:
    // Generates the maze of the recipe, and solves it; rand's draws come
    // from a state of the maze's own, so that mazes can be made on several
    // threads at once. A grid is made when it is first needed.
    const MazeFace& Make(const MazeRecipe& recipe);
    // The seed the last one used.
    uint32_t LastSeed() const { return m_lastSeed; }

private:
    std::unique_ptr<CMaze> m_window;
    std::unique_ptr<CBigMaze> m_poster;
    uint32_t m_lastSeed = 0;
};
