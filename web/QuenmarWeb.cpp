// SPDX-License-Identifier: MIT
// The maze code's face to the web page: a maze made from its size and its
// number, as the window and the batch tool make it, and its SVG drawing, the
// very bytes `quenmar-cli --size N --seed S --out x.svg` writes; while its
// route is drawn or taken back, the picture a repaint of the window shows.
#include <emscripten/emscripten.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "Maze.h"
#include "MazeGeometry.h"
#include "MazeSizes.h"
#include "MazeSvgDocument.h"

namespace {

// The page shows one maze at a time: it is made again only for another
// size or number, and its drawing stays until the next call.
CMaze g_maze;
int g_size = 0;
unsigned g_seed = 0;
std::string g_svg;

bool MakeMaze(int size, unsigned seed) {
    if (size < 1 || size > kLargestSize) {
        return false;
    }
    if (size != g_size || seed != g_seed) {
        // The standard library's very draws, from the maze's own state: the
        // browser's rand is another generator.
        g_maze.UseOwnRandom(true);
        MakeSolvedMaze(g_maze, {MazeRingsOfSize(size), {}, seed});
        g_size = size;
        g_seed = seed;
    }
    return true;
}

const char* Drawing(const SolutionShown& shown) {
    char* data = nullptr;
    size_t length = 0;
    g_svg.clear();
    if (std::FILE* out = open_memstream(&data, &length)) {
        WriteMazeSvgDocument(out, g_maze, true, shown, kColourInk, "Round maze");
        std::fclose(out);
        g_svg.assign(data, length);
    }
    std::free(data);
    return g_svg.c_str();
}

}  // namespace

extern "C" {

// The drawing of maze `seed` of size 1 to 9, with its route when `solution`
// is set; an empty text for a size out of range.
EMSCRIPTEN_KEEPALIVE const char* QuenmarSvg(int size, unsigned seed, int solution) {
    if (!MakeMaze(size, seed)) {
        g_svg.clear();
        return g_svg.c_str();
    }
    return Drawing(solution != 0 ? SolutionShown{true, SolveState::Shown, g_maze.RouteLength()}
                                 : SolutionShown{});
}

// The steps of the maze's route, which its animation draws one at a time.
EMSCRIPTEN_KEEPALIVE int QuenmarRouteLength(int size, unsigned seed) {
    return MakeMaze(size, seed) ? g_maze.RouteLength() : 0;
}

// The drawing while the route is drawn (state 1) or taken back (2), with
// its steps up to `step`, as the window repaints it; 0 hidden, 3 shown.
EMSCRIPTEN_KEEPALIVE const char* QuenmarSvgSolving(int size, unsigned seed, int state, int step) {
    if (!MakeMaze(size, seed) || state < 0 || state > 3) {
        g_svg.clear();
        return g_svg.c_str();
    }
    return Drawing(state == 0 ? SolutionShown{}
                              : SolutionShown{true, static_cast<SolveState>(state), step});
}

}  // extern "C"
