// SPDX-License-Identifier: MIT
#include "MazeOfRings.h"

// Picks the grid by the recipe's ring count and keeps it for later recipes, so the maze returned
// lasts only until the next call that uses the same grid.
const MazeFace& CMazeOfRings::Make(const MazeRecipe& recipe) {
    m_lastSeed = recipe.seed;
    if (GridRingsOf(recipe.mazeRings) <= MAZE_MAX_RINGS) {
        if (!m_window) {
            m_window = std::make_unique<CMaze>();
            m_window->UseOwnRandom(true);
        }
        MakeSolvedMaze(*m_window, recipe);
        return *m_window;
    }
    if (!m_poster) {
        m_poster = std::make_unique<CBigMaze>();
        m_poster->UseOwnRandom(true);
    }
    MakeSolvedMaze(*m_poster, recipe);
    return *m_poster;
}
