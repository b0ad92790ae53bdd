// SPDX-License-Identifier: MIT
#include "SvgWallsAhead.h"

#include <thread>

#include "MazeDrawing.h"
#include "SvgCanvas.h"
#include "SvgTextAhead.h"

namespace {

// Splits a maze's walls between two threads: a helper draws the radial walls on a canvas of its
// own over a CSvgTextAhead, while the calling thread draws the ring walls on the given canvas and
// then takes in the waiting text.
constexpr int kCellsDrawnAhead = 1 << 16;
constexpr size_t kTextAhead = size_t{16} << 20;

struct RadialWallsAhead {
    const MazeFace& maze;
    CSvgCanvas canvas;

    static void Draw(void* self) {
        auto& ahead = *static_cast<RadialWallsAhead*>(self);
        drawing::DrawRadialWalls(ahead.canvas, ahead.maze);
        // Has to come before Draw returns, as the text counts as complete from then on.
        ahead.canvas.Finish();
    }
};

}  // namespace

bool DrawWallsAhead(CSvgCanvas& canvas, const MazeFace& maze, const Pen& wallPen, size_t ahead) {
    CSvgTextAhead text(ahead);
    RadialWallsAhead radial{maze, CSvgCanvas(text, canvas)};
    // The drawing's thread is done with its canvas before the canvas goes.
    struct Joined {
        CSvgTextAhead& text;
        ~Joined() { text.Stop(); }
    } joined{text};
    if (!text.Start(RadialWallsAhead::Draw, &radial)) {
        return false;
    }
    canvas.SetPen(wallPen);
    drawing::DrawRingWalls(canvas, maze);
    // Follows the ring walls, so the order of the text doesn't depend on which thread is faster.
    canvas.TakeIn(text);
    return true;
}

bool DrawPosterWalls(CSvgCanvas& canvas, const MazeFace& maze, const Pen& wallPen) {
    // hardware_concurrency may give 0 for an unknown count, which is treated like a single core.
    if (maze.CellsToVisit() < kCellsDrawnAhead || std::thread::hardware_concurrency() < 2) {
        return false;
    }
    return DrawWallsAhead(canvas, maze, wallPen, kTextAhead);
}
