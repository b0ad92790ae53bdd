// The mazes of a batch: one number of rings, made again for each seed, on
// the window's own grid up to its largest and on a poster's grid beyond it.
// Each is the maze the window or a poster makes for that seed.
#pragma once

#include <cstdint>
#include <memory>

#include "Maze.h"
#include "PosterMaze.h"

class CMazeOfRings {
public:
    // Makes room for one maze; rand's draws come from a state of the maze's
    // own, so that mazes can be made on several threads at once.
    explicit CMazeOfRings(int mazeRings);

    // Generates the maze for the seed, and solves it.
    const MazeFace& Make(uint32_t seed);
    // The seed the last one used.
    uint32_t LastSeed() const;

private:
    int m_mazeRings;
    std::unique_ptr<CMaze> m_window;
    std::unique_ptr<CBigMaze> m_poster;
};
