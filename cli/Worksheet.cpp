// SPDX-License-Identifier: MIT
// The worksheet: the mazes of the batch so many a page, each numbered, and
// with --answers their solutions after them, drawn as the window's
// Worksheet dialog draws them.
#include "Batch.h"
#include "BatchParts.h"
#include "Documents.h"
#include "MazeOfRings.h"
#include "PosterSheetPictures.h"
#include "Translate.h"
#include "WorksheetPages.h"

namespace {

// A batch's mazes, on the window's grid or a poster's.
class BatchMazeMaker : public WorksheetMazeMaker {
public:
    const MazeFace& Make(const MazeRecipe& recipe) override { return m_mazes.Make(recipe); }

private:
    CMazeOfRings m_mazes;
};

// "size 7", "30 rings" in the reader's language, as a page names a maze.
std::string DescribedOnPage(const CliOptions& o, const MazeRecipe& recipe) {
    return (o.asRings ? AfxFormat(AfxTr(N_("%d rings")), recipe.mazeRings)
                      : AfxFormat(AfxTr(N_("size %d")), SizeOfMazeRings(recipe.mazeRings))) +
           KindText(recipe.kind);
}

WorksheetChoices ChoicesOf(const CliOptions& o) {
    WorksheetChoices c;
    c.paper = o.paper;
    c.gutter = o.gutter;
    c.perPage = o.perPage;
    c.answersPerPage = o.answersPerPage;
    c.answers = o.answers;
    c.title = o.title;
    c.instructions = o.instructions;
    c.nameLine = o.nameLine;
    c.caption = o.caption;
    c.solution = o.solution;
    if (o.inkGiven) {
        c.ink = InkOf(o);
    }
    c.wallFraction = WallFractionOf(o);
    c.routeFraction = o.routeWidth;
    return c;
}

bool WriteWorksheet(const CliOptions& o, const BatchMazes& batch, std::string& error,
                    volatile std::sig_atomic_t* finished) {
    CPdfDocument pdf;
    if (!pdf.Open(o.worksheet.c_str(), o.paper, AfxTr("Round mazes"), error)) {
        return false;
    }
    std::vector<WorksheetMaze> mazes;
    for (const BatchMaze& made : batch) {
        mazes.push_back({made.recipe, DescribedOnPage(o, made.recipe)});
    }
    BatchMazeMaker maker;
    if (!DrawWorksheet(ChoicesOf(o), mazes, maker, pdf, error)) {
        return false;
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
const BatchWriters kDrawnWriters = {NewDrawnPictures, NewPosterSheetPictures, WriteWorksheet,
                                    AfxPrepareImageFormats};
