// The worksheet: every maze of the batch a page, placed as the window prints
// it, and with --answers a page of each one's solution after them.
#include <memory>

#include "Batch.h"
#include "BatchParts.h"
#include "Documents.h"
#include "MazeOfRings.h"
#include "MazePainter.h"
#include "MazeSizes.h"

namespace {

bool WriteWorksheet(const CliOptions& o, const BatchMazes& batch, std::string& error,
                    volatile std::sig_atomic_t* finished) {
    CMazeOfRings mazes;  // rand's draws, without its lock and calls
    CPdfDocument pdf;
    if (!pdf.Open(o.worksheet.c_str(), o.paper, "Round mazes", error)) {
        return false;
    }
    const int passes = o.answers ? 2 : 1;
    for (int pass = 0; pass < passes; pass++) {
        const bool answer = pass == 1;
        for (size_t k = 0; k < batch.size(); k++) {
            const MazeRecipe& recipe = batch[k].recipe;
            const MazeFace& maze = mazes.Make(recipe);
            CDC* dc = pdf.StartPage();
            if (!dc) {
                error = "the worksheet could not be started";
                return false;
            }
            const int side = PictureSideOf(maze);
            SetPaperMapping(dc, side);
            PaintMaze(dc, maze, TRUE, Shown(maze, answer || o.solution), 0, 0, InkFor(o, maze));
            // The caption a little below the maze, in the picture's own units.
            const int captionY = -385 * side / kPictureSide;
            const int captionHeight = 16 * side / kPictureSide;
            const std::string which = std::to_string(k + 1);
            const int level = LevelOf(maze);
            const std::string details =
                Describe(o, recipe) + ", seed " + std::to_string(recipe.seed) +
                (level > 0 ? ", difficulty " + std::to_string(level) : std::string());
            if (answer) {
                const std::string text = "Solution to maze " + which + " (" + details + ")";
                dc->DrawCentredText(0, captionY, text.c_str(), captionHeight, RGB(0, 0, 0));
            } else if (o.caption) {
                const std::string text = "Maze " + which + "  \u00b7  " + details;
                dc->DrawCentredText(0, captionY, text.c_str(), captionHeight, RGB(0, 0, 0));
            }
        }
    }
    const SignalsHeld held;
    if (!pdf.Close(error)) {
        return false;
    }
    Count(finished);
    return true;
}

}  // namespace

// The drawing tool's writers: pictures of every format, and worksheets.
const BatchWriters kDrawnWriters = {NewDrawnPictures, WriteWorksheet, AfxPrepareImageFormats};
