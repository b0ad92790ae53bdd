// SPDX-License-Identifier: MIT
// The maze code's face to the web page. Any maze drawn from its size and
// number, the very bytes `quenmar-cli --size N --seed S --out x.svg` writes;
// and the game on show, as the window plays it: the route drawn or taken
// back, a trail by keys or pointer with the window's spoken words, Undo and
// Redo through every change.
#include <emscripten/emscripten.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <string>
#include <vector>

#include "KindWords.h"
#include "Maze.h"
#include "MazeDifficulty.h"
#include "MazeGeometry.h"
#include "MazeOfRings.h"
#include "MazeSizes.h"
#include "MazeSvgDocument.h"
#include "MazeTrail.h"
#include "MazesOfDifficulty.h"
#include "PlayHistory.h"
#include "SpokenWords.h"
#include "TrailPointer.h"
#include "Translate.h"
#include "WorksheetChoices.h"
#include "WorksheetLayout.h"

namespace {

// The page's one game, and a maze of its own for drawing any other; the
// texts handed to the page stay until the next call.
struct Game {
    CMaze maze;
    int size = 0;
    unsigned seed = 0;
    MazeKind kind;
    // Every step drawn or taken back counts until the exit is reached, and
    // the time runs from the first.
    CMazeTrail trail;
    int moves = 0;
    bool won = false;
    int wonSeconds = -1;  // the time to the exit, once reached in this game
    std::chrono::steady_clock::time_point started;
    bool dragging = false;
    CPlayHistory play;
};
Game g_game;
CMaze g_other;
// The inks asked for: the usual colours, or for those who ask for more
// contrast the batch tool's contrast ink (dark walls, a blue and a vermilion
// route that every eye tells apart).
bool g_contrast = false;
std::string g_svg;
std::string g_said;

// The standard library's very draws, from the maze's own state: the
// browser's rand is another generator.
void MakeMaze(CMaze& maze, int size, unsigned seed, MazeKind kind) {
    maze.UseOwnRandom(true);
    MakeSolvedMaze(maze, {MazeRingsOfSize(size), kind, seed});
}

bool IsSize(int size) {
    return size >= 1 && size <= kLargestSize;
}

// A style by its number in the window's order, and loops from 0 to 100 in
// a hundred; false for any other.
bool KindOf(int style, int loopsPercent, MazeKind& kind) {
    if (style < 0 || style >= static_cast<int>(std::size(kMazeStyles)) || loopsPercent < 0 ||
        loopsPercent > 100) {
        return false;
    }
    kind = {kMazeStyles[style], loopsPercent};
    return true;
}

// The drawing as the text handed to the page, in the inks asked for.
const char* Drawing(const MazeFace& maze, const SolutionShown& shown, const MazeInk& ink) {
    char* data = nullptr;
    size_t length = 0;
    g_svg.clear();
    if (std::FILE* out = open_memstream(&data, &length)) {
        WriteMazeSvgDocument(out, maze, true, shown, ink, "Round maze");
        std::fclose(out);
        g_svg.assign(data, length);
    }
    std::free(data);
    return g_svg.c_str();
}

const char* Drawing(const CMaze& maze, const SolutionShown& shown) {
    return Drawing(maze, shown, g_contrast ? kContrastInk : kColourInk);
}

const char* Said(std::string text) {
    g_said = std::move(text);
    return g_said.c_str();
}

void Record() {
    if (g_game.play.Empty()) {
        g_game.play.Next() = PlayMoment();  // before the first maze: none
    }
    g_game.play.Next().Take(MazeRingsOfSize(g_game.size), g_game.seed, g_game.trail, g_game.moves,
                            g_game.won, g_game.kind);
}

void StartGame(int size, unsigned seed, MazeKind kind) {
    MakeMaze(g_game.maze, size, seed, kind);
    g_game.size = size;
    g_game.seed = seed;
    g_game.kind = kind;
    g_game.trail.Reset();
    g_game.moves = 0;
    g_game.won = false;
    g_game.wonSeconds = -1;
}

std::string NewMaze() {
    return NewMazeWords(g_game.maze, g_game.size, DifficultyOf(g_game.maze));
}

// After the trail changed: the move counted, the moment kept, and the win's
// words, said once.
std::string Moved() {
    const bool wins = !g_game.won && g_game.trail.ReachedExit(g_game.maze);
    if (!g_game.won) {
        if (g_game.moves == 0) {
            g_game.started = std::chrono::steady_clock::now();
        }
        g_game.moves++;
    }
    g_game.won = g_game.won || wins;
    Record();
    if (!wins) {
        return std::string();
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::steady_clock::now() - g_game.started)
                             .count();
    g_game.wonSeconds = static_cast<int>(seconds);
    return SolvedWords(g_game.wonSeconds, g_game.moves);
}

// A moment of Undo or Redo on show, said as the window says it.
std::string ShowMoment(const PlayMoment& moment) {
    if (moment.mazeRings == 0) {
        return std::string();
    }
    const int size = SizeOfMazeRings(moment.mazeRings);
    const bool sameMaze =
        size == g_game.size && moment.seed == g_game.seed && moment.kind == g_game.kind;
    if (!sameMaze) {
        StartGame(size, moment.seed, moment.kind);
    }
    g_game.trail.Reset();
    moment.DrawTrail(g_game.maze, g_game.trail);
    g_game.moves = moment.moves;
    g_game.won = moment.won;
    const std::string place = PlaceWords(g_game.maze, g_game.trail);
    if (sameMaze) {
        return place;
    }
    return g_game.trail.Length() > 0 ? NewMaze() + ", " + place : NewMaze();
}

// The maze just made as a worksheet's pages print it: black walls, Start
// and Finish marked, and for an answer the route in bold grey.
const char* SheetDrawing(int answer) {
    const MazeInk ink = WorksheetInkFor(WorksheetChoices{}, g_other);
    const SolutionShown shown = answer != 0
                                    ? SolutionShown{true, SolveState::Shown, g_other.RouteLength()}
                                    : SolutionShown{};
    return Drawing(g_other, shown, ink);
}

// The mazes of a worksheet of a difficulty, as the batch tool finds them,
// up to as many as the page's worksheet takes.
std::vector<MazeOfLevel> g_graded;
constexpr int kMostSheetMazes = 100;

}  // namespace

extern "C" {

// The drawing of maze `seed` of size 1 to 9 in a style (0 classic, 1 long
// corridors, 2 many branches, 3 uniform) with loops in a hundred of its dead
// ends, with its route when `solution` is set; an empty text for a size or
// kind out of range. The game is left alone.
EMSCRIPTEN_KEEPALIVE const char* QuenmarSvg(int size, unsigned seed, int solution, int style,
                                            int loopsPercent) {
    MazeKind kind;
    if (!IsSize(size) || !KindOf(style, loopsPercent, kind)) {
        g_svg.clear();
        return g_svg.c_str();
    }
    MakeMaze(g_other, size, seed, kind);
    return Drawing(g_other, solution != 0
                                ? SolutionShown{true, SolveState::Shown, g_other.RouteLength()}
                                : SolutionShown{});
}

// The colours from now on: 1 the contrast ink, 0 the usual.
EMSCRIPTEN_KEEPALIVE void QuenmarUseContrast(int contrast) {
    g_contrast = contrast != 0;
}

// The drawing of a maze of any number of rings from 1 to 3000, as the
// batch tool draws `--rings N`: past the window's sizes on a poster's grid,
// its walls 0.3 of a ring wide.
EMSCRIPTEN_KEEPALIVE const char* QuenmarRingsSvg(int rings, unsigned seed) {
    g_svg.clear();
    if (rings < 1 || rings > kMostPosterRings) {
        return g_svg.c_str();
    }
    static CMazeOfRings mazes;
    const MazeFace& maze = mazes.Make({rings, {}, seed});
    const MazeInk ink = rings > MazeRingsOfSize(kLargestSize)
                            ? WithWallWidth(kColourInk, maze, kLargeMazeWallFraction)
                            : kColourInk;
    return Drawing(maze, SolutionShown{}, ink);
}

// A new game on maze `seed` of a size and kind, as QuenmarSvg takes them;
// what is said as it appears.
EMSCRIPTEN_KEEPALIVE const char* QuenmarShow(int size, unsigned seed, int style, int loopsPercent) {
    MazeKind kind;
    if (!IsSize(size) || !KindOf(style, loopsPercent, kind)) {
        return Said(std::string());
    }
    StartGame(size, seed, kind);
    Record();
    return Said(NewMaze());
}

EMSCRIPTEN_KEEPALIVE int QuenmarShownSize() {
    return g_game.size;
}

EMSCRIPTEN_KEEPALIVE unsigned QuenmarShownNumber() {
    return g_game.seed;
}

// The game's style, as QuenmarSvg numbers them, and its loops.
EMSCRIPTEN_KEEPALIVE int QuenmarShownStyle() {
    for (size_t i = 0; i < std::size(kMazeStyles); i++) {
        if (kMazeStyles[i] == g_game.kind.style) {
            return static_cast<int>(i);
        }
    }
    return 0;
}

EMSCRIPTEN_KEEPALIVE int QuenmarShownLoops() {
    return g_game.kind.loopsPercent;
}

// The game's kind as the window's status bar names it after the size
// (", long corridors, 33% loops"); nothing for the classic style.
EMSCRIPTEN_KEEPALIVE const char* QuenmarShownKindWords() {
    return Said(KindWords(g_game.kind));
}

// The steps of the game's route, which its animation draws one at a time.
EMSCRIPTEN_KEEPALIVE int QuenmarRouteLength() {
    return g_game.size > 0 ? g_game.maze.RouteLength() : 0;
}

// The game's drawing, its trail in it, while the route is hidden (state 0),
// drawn (1) or taken back (2) with its steps up to `step`, as the window
// repaints it, or shown (3).
EMSCRIPTEN_KEEPALIVE const char* QuenmarGameSvg(int state, int step) {
    if (g_game.size == 0 || state < 0 || state > 3) {
        g_svg.clear();
        return g_svg.c_str();
    }
    SolutionShown shown =
        state == 0 ? SolutionShown{} : SolutionShown{true, static_cast<SolveState>(state), step};
    shown.pTrail = g_game.trail.Length() > 0 ? &g_game.trail : nullptr;
    return Drawing(g_game.maze, shown);
}

// A key of the window's rule: 0 Up out, 1 Down in, 2 Right clockwise, 3
// Left anticlockwise, 4 and 5 Shift with Right and Left, out on that side,
// 6 W, where am I. Returns what the window says.
EMSCRIPTEN_KEEPALIVE const char* QuenmarPress(int key) {
    if (g_game.size == 0 || key < 0 || key > 6) {
        return Said(std::string());
    }
    const CMaze& maze = g_game.maze;
    if (key == 6) {
        return Said(WhereWords(PlaceWords(maze, g_game.trail), g_game.moves,
                               StepsOnToExit(maze, g_game.trail)));
    }
    using Key = CMazeTrail::Key;
    constexpr Key kKeys[] = {Key::Out,           Key::In,           Key::Clockwise,
                             Key::Anticlockwise, Key::OutClockwise, Key::OutAnticlockwise};
    const int before = g_game.trail.Length();
    if (!g_game.trail.Press(maze, kKeys[key])) {
        // Up at the exit's cell leads out through the exit, not into a wall.
        return Said(WallWords(kKeys[key] == Key::Out && g_game.trail.ReachedExit(maze)));
    }
    std::string win = Moved();
    if (!win.empty()) {
        return Said(std::move(win));
    }
    const std::string place = PlaceWords(maze, g_game.trail);
    return Said(g_game.trail.Length() < before ? BackWords(place) : place);
}

// A pointer pressed (1), dragged (0) or let go (-1) at (x, y) in the
// picture's units from its top left corner: pressing in the centre disc or
// on the trail picks up the pencil, and while it is held the trail follows
// to the cell under it, as in the window. Returns the win's words when the
// trail reaches the exit.
EMSCRIPTEN_KEEPALIVE const char* QuenmarPointer(double x, double y, int pressed) {
    if (g_game.size == 0 || pressed < 0) {
        g_game.dragging = false;
        return Said(std::string());
    }
    const double half = kPictureSide / 2.0;
    int slot = 0, ring = 0;
    CellAtPoint(g_game.maze, x - half, half - y, slot, ring);
    if (pressed) {
        g_game.dragging = ring != -2;
    }
    const bool moved = g_game.dragging && ring != -2 && (ring >= 0 || !pressed) &&
                       g_game.trail.MoveTo(g_game.maze, slot, ring);
    return Said(moved ? Moved() : std::string());
}

// Undo (`back` set) or Redo, through every step and new maze; what is said,
// or nothing where there is nothing to undo or redo.
EMSCRIPTEN_KEEPALIVE const char* QuenmarUndo(int back) {
    CPlayHistory& play = g_game.play;
    if (back ? !play.CanUndo() : !play.CanRedo()) {
        return Said(std::string());
    }
    return Said(ShowMoment(back ? play.Undo() : play.Redo()));
}

// The middle of the route's cell `i`, its x (axis 0) or y (1) in the
// picture's units from the top left corner: where a finger goes to follow
// the route, as a test of the page does.
EMSCRIPTEN_KEEPALIVE double QuenmarRoutePoint(int i, int axis) {
    const CMaze& maze = g_game.maze;
    if (g_game.size == 0 || i < 0 || i >= maze.m_nPathLen) {
        return -1;
    }
    const PathStep& cell = maze.m_path[i];
    const double radius = (cell.ring + 0.5) * RingWidth(maze);
    const double angle = (cell.slot + maze.m_span[cell.ring] / 2.0) * SlotAngle(maze);
    const double half = kPictureSide / 2.0;
    return axis == 0 ? half + radius * std::sin(angle) : half - radius * std::cos(angle);
}

// A worksheet's maze, of the game's kind.
EMSCRIPTEN_KEEPALIVE const char* QuenmarSheetSvg(int size, unsigned seed, int answer) {
    if (!IsSize(size)) {
        g_svg.clear();
        return g_svg.c_str();
    }
    MakeMaze(g_other, size, seed, g_game.kind);
    return SheetDrawing(answer);
}

// Finds `count` mazes of a difficulty from `least` to `most` (graded: the
// first at least, the last at most), their sizes and styles chosen to fit,
// as `quenmar-cli --difficulty least-most --count count --seed seed` does;
// how many were found, 0 when a level has none.
EMSCRIPTEN_KEEPALIVE int QuenmarFindGraded(int count, int least, int most, int graded,
                                           int loopsPercent, unsigned seed) {
    g_graded.clear();
    if (count < 1 || count > kMostSheetMazes || least < 1 || most > 10 || least > most ||
        loopsPercent < 0 || loopsPercent > 100) {
        return 0;
    }
    MazesOfDifficultyAsked asked;
    asked.levels = {least, most, graded != 0};
    asked.count = count;
    asked.seed = seed;
    asked.loopsPercent = loopsPercent;
    int missedLeast = 0, missedMost = 0;
    if (!FindMazesOfDifficulty(asked, g_graded, missedLeast, missedMost)) {
        g_graded.clear();
    }
    return static_cast<int>(g_graded.size());
}

// The k-th maze QuenmarFindGraded found, from 0.
EMSCRIPTEN_KEEPALIVE const char* QuenmarGradedSvg(int k, int answer) {
    if (k < 0 || static_cast<size_t>(k) >= g_graded.size()) {
        g_svg.clear();
        return g_svg.c_str();
    }
    g_other.UseOwnRandom(true);
    MakeSolvedMaze(g_other, g_graded[static_cast<size_t>(k)].recipe);
    return SheetDrawing(answer);
}

// What a worksheet writes above the maze QuenmarSheetSvg drew last, the
// `number`-th of the sheet, as the batch tool and the window write it.
EMSCRIPTEN_KEEPALIVE const char* QuenmarSheetLabel(int answer, int number) {
    const std::string description =
        AfxFormat(AfxTr(N_("size %d")), SizeOfMazeRings(MazeRingsOfGrid(g_other.m_nRings))) +
        KindWords(g_other.Kind());
    return Said(WorksheetLabel(answer != 0, number, false, description, g_other.LastSeed(),
                               LevelOf(g_other)));
}

// A worksheet page's boxes for `perPage` mazes on a printable area of that
// size in hundredths of an inch, as the batch tool lays it out, as JSON:
// each box [left, top, width, height] from the area's top left.
EMSCRIPTEN_KEEPALIVE const char* QuenmarSheetPage(int perPage, int width, int height, int title,
                                                  int instructions, int nameLine) {
    g_svg.clear();
    if (!IsMazesAPage(perPage) || width <= 0 || height <= 0) {
        return g_svg.c_str();
    }
    const double tallness =
        static_cast<double>(kPictureSide + MarkRoomOf(kPictureSide)) / kPictureSide;
    const WorksheetPage page = LayOutPage(width, height, perPage,
                                          {title != 0, instructions != 0, nameLine != 0}, tallness);
    auto box = [](const PageBox& b) {
        return "[" + std::to_string(b.left) + "," + std::to_string(b.top) + "," +
               std::to_string(b.width) + "," + std::to_string(b.height) + "]";
    };
    auto boxes = [&](const std::vector<PageBox>& list) {
        std::string text = "[";
        for (size_t i = 0; i < list.size(); i++) {
            text += (i ? "," : "") + box(list[i]);
        }
        return text + "]";
    };
    g_svg = "{\"title\":" + box(page.title) + ",\"instructions\":" + box(page.instructions) +
            ",\"nameLine\":" + box(page.nameLine) + ",\"pageNumber\":" + box(page.pageNumber) +
            ",\"labels\":" + boxes(page.labels) + ",\"mazes\":" + boxes(page.mazes) + "}";
    return g_svg.c_str();
}

// The win's words again, in the language now chosen; empty unless the game
// on show was won since its maze was made.
EMSCRIPTEN_KEEPALIVE const char* QuenmarWinWords() {
    return Said(g_game.won && g_game.wonSeconds >= 0 ? SolvedWords(g_game.wonSeconds, g_game.moves)
                                                     : std::string());
}

// The steps of the game, negative until the exit is reached.
EMSCRIPTEN_KEEPALIVE int QuenmarTrailMoves() {
    return g_game.won ? g_game.moves : -g_game.moves;
}

}  // extern "C"
