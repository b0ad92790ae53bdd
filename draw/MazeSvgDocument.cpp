// SPDX-License-Identifier: MIT
#include "MazeSvgDocument.h"

#include "MazeDrawing.h"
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
                // Quotes pass as they are, which element text allows but an attribute value would
                // not. Other bytes pass unchanged too, so the title must already be UTF-8, as the
                // XML declaration says.
                std::fputc(*c, out);
        }
    }
}

void DrawSvg(CSvgCanvas& canvas, const MazeFace& maze, const SolutionShown& shown,
             const MazeInk& ink, SvgWallsAhead ahead) {
    // With no `ahead`, or after it returns false, no walls are on the canvas yet, so the whole
    // picture is drawn; after true, drawing it whole would put the walls down twice.
    if (ahead && ahead(canvas, maze, {ink.wall, ink.wallWidth})) {
        DrawOverWalls(canvas, maze, shown, ink);
    } else {
        DrawMazePicture(canvas, maze, shown, ink);
    }
}

}  // namespace

void WriteMazeSvgDocument(std::FILE* out, const MazeFace& maze, bool haveMaze,
                          const SolutionShown& shown, const MazeInk& ink, const char* lpszTitle,
                          SvgWallsAhead ahead) {
    // Shown 700 across, as the window's picture; a poster's units are finer.
    const int side = PictureSideOf(maze, ink);
    // Only the viewBox follows `side`: marks on a 700-unit picture add 42 units at each edge, so
    // it spans 784 units, still shown 700 across.
    std::fprintf(out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                 "viewBox=\"0 0 %d %d\">\n<title>",
                 kPictureSide, kPictureSide, side, side);
    WriteEscaped(out, lpszTitle);
    std::fprintf(out, "</title>\n<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", side,
                 side);
    if (haveMaze) {
        // Half of `side`, the marks' room included, keeps the maze centred in the viewBox.
        CSvgCanvas canvas(out, maze.Slots(), SlotAngle(maze), side / 2.0);
        DrawSvg(canvas, maze, shown, ink, ahead);
    }
    std::fputs("</svg>\n", out);
}
