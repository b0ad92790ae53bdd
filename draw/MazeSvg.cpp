#include "MazeSvg.h"

#include <cstdio>
#include <thread>

#include "AtomicFileGroup.h"
#include "MazeDrawing.h"
#include "MazePictures.h"
#include "SvgCanvas.h"

namespace {

// Text for inside an element: the few characters XML reserves, escaped.
void WriteEscaped(std::FILE* out, const char* text) {
    for (const char* c = text; *c; c++) {
        switch (*c) {
            case '<':
                std::fputs("&lt;", out);
                break;
            case '>':
                std::fputs("&gt;", out);
                break;
            case '&':
                std::fputs("&amp;", out);
                break;
            default:
                std::fputc(*c, out);
        }
    }
}

// A poster's radial walls are drawn on another core while its ring walls are
// written, where it has one: a poster of a million cells has 8 MB of them.
constexpr int kCellsDrawnAhead = 1 << 16;
constexpr size_t kTextAhead = size_t{16} << 20;

struct RadialWallsAhead {
    const MazeFace& maze;
    CSvgCanvas canvas;

    static void Draw(void* self) {
        auto& ahead = *static_cast<RadialWallsAhead*>(self);
        drawing::DrawRadialWalls(ahead.canvas, ahead.maze);
        ahead.canvas.Finish();
    }
};

// The window's maze is written in a moment.
bool DrawsAhead(const MazeFace& maze) {
    return maze.CellsToVisit() >= kCellsDrawnAhead && std::thread::hardware_concurrency() >= 2;
}

void DrawSvg(CSvgCanvas& canvas, const MazeFace& maze, const SolutionShown& shown,
             const MazeInk& ink) {
    if (DrawsAhead(maze) && DrawWallsAhead(canvas, maze, {ink.wall, ink.wallWidth}, kTextAhead)) {
        DrawOverWalls(canvas, maze, shown, ink);
    } else {
        DrawMazePicture(canvas, maze, shown, ink);
    }
}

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
    canvas.TakeIn(text);
    return true;
}

bool WriteMazeSvg(const MazeFace& maze, BOOL bHaveMaze, const SolutionShown& shown,
                  const MazeInk& ink, const char* lpszPathName, const char* lpszTitle,
                  std::string& error, CAtomicFileGroup* group) {
    CAtomicFile file;
    std::FILE* out = file.OpenStream(lpszPathName, error);
    if (!out) {
        return false;
    }
    // Shown 700 across, as the window's picture; a poster's units are finer.
    const int side = PictureSideOf(maze);
    std::fprintf(out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                 "viewBox=\"0 0 %d %d\">\n<title>",
                 kPictureSide, kPictureSide, side, side);
    WriteEscaped(out, lpszTitle);
    std::fprintf(out, "</title>\n<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", side,
                 side);
    if (!bHaveMaze) {
        std::fputs("</svg>\n", out);
        return FinishFile(file, group, error);
    }
    {
        CSvgCanvas canvas(out, maze.Slots(), SlotAngle(maze), side / 2.0);
        DrawSvg(canvas, maze, shown, ink);
    }
    std::fputs("</svg>\n", out);
    return FinishFile(file, group, error);
}
