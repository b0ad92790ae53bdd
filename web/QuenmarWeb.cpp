// SPDX-License-Identifier: MIT
// The maze code's face to the web page: a maze made from its size and its
// number, as the window and the batch tool make it, and its SVG drawing, the
// very bytes `quenmar-cli --size N --seed S --out x.svg` writes.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Maze.h"
#include "MazeGeometry.h"
#include "MazeSizes.h"
#include "MazeSvgDocument.h"

namespace {

// The page shows one maze at a time; its drawing stays until the next call.
CMaze g_maze;
std::string g_svg;

}  // namespace

extern "C" {

// The drawing of maze `seed` of size 1 to 9, with its route when `solution`
// is set; an empty text for a size out of range.
EMSCRIPTEN_KEEPALIVE const char* QuenmarSvg(int size, unsigned seed, int solution) {
    g_svg.clear();
    if (size < 1 || size > kLargestSize) {
        return g_svg.c_str();
    }
    // The standard library's very draws, from the maze's own state: the
    // browser's rand is another generator.
    g_maze.UseOwnRandom(true);
    MakeSolvedMaze(g_maze, {MazeRingsOfSize(size), {}, seed});
    const SolutionShown shown = solution != 0
                                    ? SolutionShown{true, SolveState::Shown, g_maze.RouteLength()}
                                    : SolutionShown{};
    char* data = nullptr;
    size_t length = 0;
    if (std::FILE* out = open_memstream(&data, &length)) {
        WriteMazeSvgDocument(out, g_maze, true, shown, kColourInk, "Round maze");
        std::fclose(out);
        g_svg.assign(data, length);
    }
    std::free(data);
    return g_svg.c_str();
}

}  // extern "C"
