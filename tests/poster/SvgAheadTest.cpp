// SPDX-License-Identifier: MIT
// A poster's SVG has its radial walls drawn on another core while its ring
// walls are written: the file is the one drawn in turn on one canvas, byte
// for byte, its paths broken at the very same moves.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "MazeDrawing.h"
#include "MazeSizes.h"
#include "MazeSvg.h"
#include "PosterMaze.h"
#include "SvgCanvas.h"
#include "SvgWallsAhead.h"

namespace {

std::string Contents(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text a drawing writes.
template <class Draw>
std::string Text(Draw draw) {
    char* text = nullptr;
    size_t length = 0;
    std::FILE* out = open_memstream(&text, &length);
    draw(out);
    std::fclose(out);
    std::string drawn(text, length);
    std::free(text);
    return drawn;
}

// The picture drawn in turn on one canvas, from its first path to the end.
std::string DrawnInTurn(const CBigMaze& maze, const SolutionShown& shown, const MazeInk& ink) {
    return Text([&](std::FILE* out) {
        {
            CSvgCanvas canvas(out, maze.m_nSlots, SlotAngle(maze), PictureSideOf(maze) / 2.0);
            DrawMazePicture(canvas, maze, shown, ink);
        }
        std::fputs("</svg>\n", out);
    });
}

// A maze's walls as SVG text on a canvas with paths of at most `longest`
// characters, the radial walls drawn in turn or ahead through a buffer of
// `ahead` bytes (none: in turn).
std::string Walls(const CBigMaze& maze, long longest, size_t ahead) {
    return Text([&](std::FILE* out) {
        CSvgCanvas canvas(out, maze.m_nSlots, SlotAngle(maze), PictureSideOf(maze) / 2.0, longest);
        const Pen pen = {RGB(0, 0, 0), 3};
        if (ahead == 0) {
            canvas.SetPen(pen);
            drawing::DrawRingWalls(canvas, maze);
            drawing::DrawRadialWalls(canvas, maze);
        } else {
            EXPECT_TRUE(DrawWallsAhead(canvas, maze, pen, ahead));
        }
    });
}

// Wherever the longest path falls in a move's text, the text taken in
// breaks its paths at the moves the canvas itself would have broken them
// at; through a buffer smaller than the text, which the drawing waits on.
TEST(SvgAhead, TextTakenInBreaksItsPathsAtTheSameMoves) {
    auto maze = std::make_unique<CBigMaze>();
    MakeSolvedMaze(*maze, 45, 9);
    for (long longest = 0; longest <= 160; longest++) {
        const std::string inTurn = Walls(*maze, longest, 0);
        ASSERT_EQ(Walls(*maze, longest, 1000 + static_cast<size_t>(longest)), inTurn)
            << "paths of " << longest;
    }
    const std::string whole = Walls(*maze, CSvgCanvas::kLongestPath, 0);
    EXPECT_EQ(Walls(*maze, CSvgCanvas::kLongestPath, size_t{1} << 20), whole);
    EXPECT_GT(whole.size(), 20000u);
}

TEST(SvgAhead, APostersSvgIsTheSvgDrawnInTurn) {
    char folder[] = "/tmp/svg-ahead-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const std::string path = std::string(folder) + "/poster.svg";
    struct Case {
        int rings;
        uint32_t seed;
        bool route;
        const MazeInk* ink;
    };
    // Thousands of path breaks between them, each falling anywhere in a
    // move's text.
    for (const Case c : {Case{180, 1, true, &kColourInk}, Case{180, 2, false, &kBlackInk},
                         Case{260, 3, true, &kContrastInk}, Case{400, 4, true, &kColourInk},
                         Case{690, 5, true, &kBlackInk}}) {
        SCOPED_TRACE(std::to_string(c.rings) + " rings, seed " + std::to_string(c.seed));
        auto maze = std::make_unique<CBigMaze>();
        MakeSolvedMaze(*maze, c.rings, c.seed);
        const SolutionShown shown =
            c.route ? SolutionShown{true, SolveState::Shown, maze->m_nPathLen} : SolutionShown{};
        const MazeInk ink = WithWallWidth(*c.ink, *maze, 0.25);
        std::string error;
        ASSERT_TRUE(WriteMazeSvg(*maze, TRUE, shown, ink, path.c_str(), "Poster", error, nullptr,
                                 DrawPosterWalls))
            << error;
        const std::string file = Contents(path);
        const std::string drawn = DrawnInTurn(*maze, shown, ink);
        const size_t paths = file.find("<path");
        ASSERT_NE(paths, std::string::npos);
        ASSERT_EQ(file.size() - paths, drawn.size());
        EXPECT_TRUE(file.compare(paths, std::string::npos, drawn) == 0);
    }
    unlink(path.c_str());
    rmdir(folder);
}

}  // namespace
