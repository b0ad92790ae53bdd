// SPDX-License-Identifier: MIT
#include "WorksheetPages.h"

#include <algorithm>

#include "Dc.h"
#include "MazeDifficulty.h"
#include "MazePainter.h"
#include "Translate.h"
#include "WorksheetLayout.h"

namespace {

// Nothing is printed nearer the trim than this, in points: what a printer
// that cuts the sheets, or one that cannot print to the edge, leaves.
constexpr double kSafeMargin = 0.375 * kPointsPerInch;

// A maze's box: its picture with the room above it for the Finish arrow.
constexpr double kMarkedTallness =
    static_cast<double>(kPictureSide + MarkRoomOf(kPictureSide)) / kPictureSide;

// The picture's units onto a box of the page, in hundredths of an inch from
// the printable area's top left: the maze as large as the box holds with
// the room above it that the Finish arrow takes, the two centred in it.
void MapOnto(CDC* dc, const PageBox& box, int pictureSide, int roomAbove) {
    const int dpiX = dc->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = dc->GetDeviceCaps(LOGPIXELSY);
    const double across = std::min<double>(
        box.width, static_cast<double>(box.height) * pictureSide / (pictureSide + roomAbove));
    const double unit = across / pictureSide;  // hundredths of an inch
    dc->SetMapMode(MM_ISOTROPIC);
    dc->SetWindowExt(pictureSide, pictureSide);
    dc->SetViewportExt(static_cast<int>(across * dpiX / 100),
                       -static_cast<int>(across * dpiY / 100));
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(
        static_cast<int>((box.left + box.width / 2.0) * dpiX / 100),
        static_cast<int>((box.top + box.height / 2.0 + unit * roomAbove / 2) * dpiY / 100));
}

// A line of text centred in its box, the page in hundredths of an inch; a
// long one smaller, so that it stays inside its box (a sans face's letters
// are at most about 0.62 of its height wide on average).
void Write(CDC* dc, const PageBox& box, const std::string& text) {
    if (box.height == 0 || text.empty()) {
        return;
    }
    int letters = 0;
    for (const char c : text) {
        letters += (static_cast<unsigned char>(c) & 0xC0) != 0x80;  // UTF-8: a letter's first byte
    }
    const int height = std::min(box.height * 3 / 4, box.width * 100 / (62 * letters));
    dc->SetMapMode(MM_LOENGLISH);
    dc->SetWindowOrg(0, 0);
    dc->SetViewportOrg(0, 0);
    dc->DrawCentredText(box.left + box.width / 2, -box.top, text.c_str(), height, RGB(0, 0, 0));
}

// The margins of a page: everything at least kSafeMargin inside the trim,
// and the gutter on the inner side, the left of a right-hand page (odd
// numbers, the first included) and the right of a left-hand one.
void SetMarginsOf(CPageSink& pdf, const WorksheetChoices& o, int pageNumber) {
    const double edge = o.paper.bleed + kSafeMargin;
    const double inner = edge + o.gutter;
    const bool rightHand = pageNumber % 2 == 1;
    pdf.SetPageMargins(rightHand ? inner : edge, edge, rightHand ? edge : inner, edge);
}

}  // namespace

CWindowGridMazes::CWindowGridMazes() : m_maze(std::make_unique<CMaze>()) {
    m_maze->UseOwnRandom(true);
}

CWindowGridMazes::~CWindowGridMazes() = default;

const MazeFace& CWindowGridMazes::Make(const MazeRecipe& recipe) {
    MakeSolvedMaze(*m_maze, recipe);
    return *m_maze;
}

bool DrawWorksheet(const WorksheetChoices& o, const std::vector<WorksheetMaze>& batch,
                   WorksheetMazeMaker& mazes, CPageSink& pdf, std::string& error) {
    int pageNumber = 0;
    const int passes = o.answers ? 2 : 1;
    for (int pass = 0; pass < passes; pass++) {
        const bool answer = pass == 1;
        const int perPage = answer ? o.answersPerPage : o.perPage;
        for (size_t first = 0; first < batch.size(); first += static_cast<size_t>(perPage)) {
            pageNumber++;
            SetMarginsOf(pdf, o, pageNumber);
            CDC* dc = pdf.StartPage();
            if (!dc) {
                error = "the worksheet could not be started";
                return false;
            }
            const int width = dc->GetDeviceCaps(HORZRES) * 100 / dc->GetDeviceCaps(LOGPIXELSX);
            const int height = dc->GetDeviceCaps(VERTRES) * 100 / dc->GetDeviceCaps(LOGPIXELSY);
            const PageFurniture furniture{!answer && !o.title.empty(),
                                          !answer && !o.instructions.empty(),
                                          !answer && o.nameLine};
            const WorksheetPage page =
                LayOutPage(width, height, perPage, furniture, kMarkedTallness);
            Write(dc, page.title, o.title);
            Write(dc, page.instructions, AfxTr(o.instructions));
            Write(dc, page.nameLine, AfxTr(N_("Name ______________________    Date ____________")));
            for (size_t i = 0; i < page.mazes.size() && first + i < batch.size(); i++) {
                const size_t k = first + i;
                const MazeRecipe& recipe = batch[k].recipe;
                const MazeFace& maze = mazes.Make(recipe);
                const MazeInk ink = WorksheetInkFor(o, maze);
                MapOnto(dc, page.mazes[i], PictureSideOf(maze), MarkRoomOf(PictureSideOf(maze)));
                const SolutionShown shown =
                    answer || o.solution
                        ? SolutionShown{true, SolveState::Shown, maze.RouteLength()}
                        : SolutionShown{};
                PaintMaze(dc, maze, TRUE, shown, 0, 0, ink);
                const std::string label =
                    WorksheetLabel(answer, static_cast<int>(k + 1), o.caption, batch[k].description,
                                   recipe.seed, LevelOf(maze));
                Write(dc, page.labels[i], label);
            }
            Write(dc, page.pageNumber, std::to_string(pageNumber));
        }
    }
    return true;
}
