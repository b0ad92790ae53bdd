// SPDX-License-Identifier: MIT
// The maze code's face to the web page: a maze made from its size and its
// number, as the window and the batch tool make it, and its SVG drawing, the
// very bytes `quenmar-cli --size N --seed S --out x.svg` writes; while its
// route is drawn or taken back, the picture a repaint of the window shows.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Maze.h"
#include "MazeDifficulty.h"
#include "MazeGeometry.h"
#include "MazeSizes.h"
#include "MazeSvgDocument.h"
#include "MazeTrail.h"
#include "SpokenWords.h"

namespace {

// The page shows one maze at a time: it is made again only for another
// size or number, and its drawing stays until the next call.
CMaze g_maze;
int g_size = 0;
unsigned g_seed = 0;
std::string g_svg;
// The player's trail on the maze on show, as the window keeps it: every step
// drawn or taken back counts until the exit is reached, and the time runs
// from the first.
CMazeTrail g_trail;
int g_moves = 0;
bool g_won = false;
std::chrono::steady_clock::time_point g_started;
std::string g_said;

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
        g_trail.Reset();
        g_moves = 0;
        g_won = false;
    }
    return true;
}

const char* Said(std::string text) {
    g_said = std::move(text);
    return g_said.c_str();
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
    SolutionShown shown =
        state == 0 ? SolutionShown{} : SolutionShown{true, static_cast<SolveState>(state), step};
    shown.pTrail = g_trail.Length() > 0 ? &g_trail : nullptr;
    return Drawing(shown);
}

// What is said as the maze on show appears: its size, number, rooms and
// difficulty.
EMSCRIPTEN_KEEPALIVE const char* QuenmarNewMazeWords() {
    return Said(g_size > 0 ? NewMazeWords(g_maze, g_size, DifficultyOf(g_maze)) : std::string());
}

// A key of the window's rule on the maze on show: 0 Up out, 1 Down in, 2
// Right clockwise, 3 Left anticlockwise, 4 and 5 Shift with Right and Left,
// out on that side, 6 W, where am I. Returns what the window says.
EMSCRIPTEN_KEEPALIVE const char* QuenmarPress(int key) {
    if (g_size == 0 || key < 0 || key > 6) {
        return Said(std::string());
    }
    if (key == 6) {
        return Said(
            WhereWords(PlaceWords(g_maze, g_trail), g_moves, StepsOnToExit(g_maze, g_trail)));
    }
    using Key = CMazeTrail::Key;
    constexpr Key kKeys[] = {Key::Out,           Key::In,           Key::Clockwise,
                             Key::Anticlockwise, Key::OutClockwise, Key::OutAnticlockwise};
    const int before = g_trail.Length();
    if (!g_trail.Press(g_maze, kKeys[key])) {
        // Up at the exit's cell leads out through the exit, not into a wall.
        const bool exit = kKeys[key] == Key::Out && g_trail.ReachedExit(g_maze);
        return Said(WallWords(exit));
    }
    const bool wins = !g_won && g_trail.ReachedExit(g_maze);
    if (!g_won) {
        if (g_moves == 0) {
            g_started = std::chrono::steady_clock::now();
        }
        g_moves++;
    }
    g_won = g_won || wins;
    if (wins) {
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                                 std::chrono::steady_clock::now() - g_started)
                                 .count();
        return Said(SolvedWords(static_cast<int>(seconds), g_moves));
    }
    const std::string place = PlaceWords(g_maze, g_trail);
    return Said(g_trail.Length() < before ? BackWords(place) : place);
}

// Whether the player has reached the exit, and in how many steps.
EMSCRIPTEN_KEEPALIVE int QuenmarTrailMoves() {
    return g_won ? g_moves : -g_moves;
}

}  // extern "C"
