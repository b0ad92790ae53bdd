// SPDX-License-Identifier: MIT
// A wall poster printed on many sheets of ordinary paper: how its picture is
// shared out among them. Each sheet keeps a margin its printer can reach,
// and a band inside it for the marks and the sheet's name; the rest of the
// sheet is its share of the picture, which runs on under the next sheet's
// edge by an overlap, to glue. Lengths in points.
#pragma once

#include <string>

#include "PaperSize.h"

constexpr double kSheetMargin = 0.375 * kPointsPerInch;
constexpr double kSheetBand = 0.3 * kPointsPerInch;
constexpr double kSheetOverlap = 0.5 * kPointsPerInch;
// A pencil needs passages this wide on paper.
constexpr double kNarrowestPosterPassage = 2 * kPointsPerMm;
constexpr int kMostSheetsAlong = 60;

struct SheetGrid {
    int columns = 0, rows = 0;
};

struct SheetPlan {
    PaperSize paper;  // as the sheets lie: turned where that gives more
    SheetGrid grid;
    // Each sheet's share of the picture, and how far the next sheet's share
    // starts from the start of this one's.
    double shareWidth = 0, shareHeight = 0;
    double advanceX = 0, advanceY = 0;
    // The picture's square, from the top left of the first sheet's share.
    double left = 0, top = 0, side = 0;
};

// The sheets' shares for a paper: as large a square picture as the grid
// holds, or one `side` across (then the grid must hold it).
SheetPlan PlanSheets(const PaperSize& paper, SheetGrid grid, double side = 0);
// The fewest sheets across and down that hold a picture this wide.
SheetGrid SheetsFor(const PaperSize& paper, double side);
// How wide a passage is on paper: the ring less its walls, in picture units,
// at the plan's scale for a picture that many units across.
double PassageOnPaper(const SheetPlan& plan, int pictureSide, int ringUnits, int wallUnits);
// The plan a poster asks for: a grid of sheets, or a width (then the fewest
// sheets that hold it), on the paper upright or turned, whichever holds the
// larger picture or needs fewer sheets.
SheetPlan PlanPoster(const PaperSize& paper, SheetGrid grid, double width);
// Whether a plan keeps every passage a pencil's width; if not, says in error
// how much the passages need and the fewest sheets that give it.
bool PassagesFit(const PaperSize& paper, const SheetPlan& plan, int pictureSide, int ringUnits,
                 int wallUnits, std::string& error);
// A sheet's name, its column by letter and its row by number: "B3 of 4 × 4".
std::string SheetName(int column, int row, SheetGrid grid);
