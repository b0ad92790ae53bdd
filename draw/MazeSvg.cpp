#include "MazeSvg.h"

#include <cstdio>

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

}  // namespace

template <class M>
bool WriteMazeSvg(const M& maze, BOOL bHaveMaze, const SolutionShown& shown, const MazeInk& ink,
                  const char* lpszPathName, const char* lpszTitle, std::string& error,
                  CAtomicFileGroup* group) {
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
        CSvgCanvas canvas(out, maze.m_nSlots, SlotAngle(maze), side / 2.0);
        DrawMazePicture(canvas, maze, shown, ink);
    }
    std::fputs("</svg>\n", out);
    return FinishFile(file, group, error);
}

template bool WriteMazeSvg(const CMaze&, BOOL, const SolutionShown&, const MazeInk&, const char*,
                           const char*, std::string&, CAtomicFileGroup*);
template bool WriteMazeSvg(const CBigMaze&, BOOL, const SolutionShown&, const MazeInk&, const char*,
                           const char*, std::string&, CAtomicFileGroup*);
