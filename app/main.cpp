#include <cstdio>

#include "Maze.h"

int main() {
    static CMaze maze;
    maze.m_nRings = 23;
    maze.Clear();
    maze.Generate();
    maze.Solve();
    std::printf("Quenmar: a %d-ring maze of %d cells, solved in %d steps\n", maze.m_nRings,
                maze.m_nCellsToVisit, maze.m_nPathLen);
    return 0;
}
