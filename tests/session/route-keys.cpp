// SPDX-License-Identifier: MIT
// For the screen reader session: a size-9 maze whose route runs at least ten
// cells clockwise along the outer ring, and the keys that walk its route up
// to that run and then along it. Prints the maze's number, then the keys as
// xdotool names them, one per line.
#include <cstdio>

#include "Maze.h"
#include "MazeSizes.h"

namespace {

const char* KeyAlongRoute(const CMaze& maze, int i) {
    const PathStep& here = maze.m_path[i];
    switch (here.exitDir) {
        case DIR_CW:
            return "Right";
        case DIR_CCW:
            return "Left";
        case DIR_IN:
            return "Down";
        default:
            if (maze.m_span[here.ring + 1] == maze.m_span[here.ring]) {
                return "Up";
            }
            return here.exitDir == DIR_OUT_CW ? "shift+Right" : "shift+Left";
    }
}

}  // namespace

int main() {
    static CMaze maze;
    constexpr int kRun = 10;
    for (uint32_t seed = 1; seed < 100000; seed++) {
        SetUpGrid(maze, MazeRingsOfSize(9));
        maze.GenerateFromSeed(seed);
        maze.Solve();
        const int outer = maze.m_nRings - 2;
        // The first cell of a run of ten clockwise steps in the outer ring.
        for (int start = 0; start + kRun < maze.m_nPathLen; start++) {
            bool run = true;
            for (int k = 0; run && k < kRun; k++) {
                run = maze.m_path[start + k].ring == outer &&
                      maze.m_path[start + k].exitDir == DIR_CW;
            }
            if (!run) {
                continue;
            }
            std::printf("%u\nUp\n", seed);
            for (int i = 0; i < start + kRun; i++) {
                std::printf("%s\n", KeyAlongRoute(maze, i));
            }
            return 0;
        }
    }
    return 1;
}
