// SPDX-License-Identifier: MIT
// The maze code's face to the web page: a maze made from its size and its
// number, as the window and the batch tool make it, and its SVG drawing, the
// very bytes `quenmar-cli --size N --seed S --out x.svg` writes; while its
// route is drawn or taken back, the picture a repaint of the window shows.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cmath>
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
#include "TrailPointer.h"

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
bool g_dragging = false;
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

// After the trail changed: every step counts until the exit is reached,
// the time running from the first; the win's words, said once.
std::string Moved() {
    const bool wins = !g_won && g_trail.ReachedExit(g_maze);
    if (!g_won) {
        if (g_moves == 0) {
            g_started = std::chrono::steady_clock::now();
        }
        g_moves++;
    }
    g_won = g_won || wins;
    if (!wins) {
        return std::string();
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::steady_clock::now() - g_started)
                             .count();
    return SolvedWords(static_cast<int>(seconds), g_moves);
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
    std::string win = Moved();
    if (!win.empty()) {
        return Said(std::move(win));
    }
    const std::string place = PlaceWords(g_maze, g_trail);
    return Said(g_trail.Length() < before ? BackWords(place) : place);
}

// A pointer pressed (1), dragged (0) or let go (-1) at (x, y) in the
// picture's units from its top left corner: pressing in the centre disc or
// on the trail picks up the pencil, and while it is held the trail follows
// to the cell under it, as in the window. Returns the win's words when the
// trail reaches the exit.
EMSCRIPTEN_KEEPALIVE const char* QuenmarPointer(double x, double y, int pressed) {
    if (g_size == 0 || pressed < 0) {
        g_dragging = false;
        return Said(std::string());
    }
    const double half = kPictureSide / 2.0;
    int slot = 0, ring = 0;
    CellAtPoint(g_maze, x - half, half - y, slot, ring);
    if (pressed) {
        g_dragging = ring != -2;
    }
    const bool moved =
        g_dragging && ring != -2 && (ring >= 0 || !pressed) && g_trail.MoveTo(g_maze, slot, ring);
    return Said(moved ? Moved() : std::string());
}

// The middle of the route's cell `i`, its x (axis 0) or y (1) in the
// picture's units from the top left corner: where a finger goes to follow
// the route, as a test of the page does.
EMSCRIPTEN_KEEPALIVE double QuenmarRoutePoint(int i, int axis) {
    if (g_size == 0 || i < 0 || i >= g_maze.m_nPathLen) {
        return -1;
    }
    const PathStep& cell = g_maze.m_path[i];
    const double radius = (cell.ring + 0.5) * RingWidth(g_maze);
    const double angle = (cell.slot + g_maze.m_span[cell.ring] / 2.0) * SlotAngle(g_maze);
    const double half = kPictureSide / 2.0;
    return axis == 0 ? half + radius * std::sin(angle) : half - radius * std::cos(angle);
}

// Whether the player has reached the exit, and in how many steps.
EMSCRIPTEN_KEEPALIVE int QuenmarTrailMoves() {
    return g_won ? g_moves : -g_moves;
}

}  // extern "C"
