#include "MazeOfRings.h"

#include "MazeSizes.h"

CMazeOfRings::CMazeOfRings(int mazeRings) : m_mazeRings(mazeRings) {
    if (GridRingsOf(mazeRings) <= MAZE_MAX_RINGS) {
        m_window = std::make_unique<CMaze>();
        m_window->UseOwnRandom(true);
    } else {
        m_poster = std::make_unique<CBigMaze>();
        m_poster->UseOwnRandom(true);
    }
}

const MazeFace& CMazeOfRings::Make(uint32_t seed) {
    if (m_window) {
        MakeSolvedMaze(*m_window, m_mazeRings, seed);
        return *m_window;
    }
    MakeSolvedMaze(*m_poster, m_mazeRings, seed);
    return *m_poster;
}

uint32_t CMazeOfRings::LastSeed() const {
    return m_window ? m_window->LastSeed() : m_poster->LastSeed();
}
