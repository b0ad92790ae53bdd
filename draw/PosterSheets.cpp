// SPDX-License-Identifier: MIT
#include "PosterSheets.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "Translate.h"

namespace {

// Lays a square picture over a grid of overlapping sheets. A margin and a band come off both ends
// of each paper side, leaving the share a sheet carries. PlanSheets joins the shares into one area
// and centres the picture in it, SheetsFor works back from a wanted side to a grid, and PlanPoster
// compares both turns of the paper. PassagesFit judges a finished plan, and goes back to
// PlanPoster for a size that would do.
double ShareOf(double paperSide) {
    return paperSide - 2 * (kSheetMargin + kSheetBand);
}

// Columns A to Z, then AA, AB and on, as a spreadsheet names them.
std::string ColumnLetters(int column) {
    std::string letters;
    // There is no zero digit, so one is taken off before each division: column 27 starts at n =
    // 28, gives B, then n = 1 gives A, making "AB".
    for (int n = column + 1; n > 0; n = (n - 1) / 26) {
        letters.insert(letters.begin(), static_cast<char>('A' + (n - 1) % 26));
    }
    return letters;
}

int Sheets(SheetGrid grid) {
    return grid.columns * grid.rows;
}

}  // namespace

SheetPlan PlanSheets(const PaperSize& paper, SheetGrid grid, double side) {
    SheetPlan plan;
    plan.paper = paper;
    plan.grid = grid;
    plan.shareWidth = ShareOf(paper.width);
    plan.shareHeight = ShareOf(paper.height);
    plan.advanceX = plan.shareWidth - kSheetOverlap;
    plan.advanceY = plan.shareHeight - kSheetOverlap;
    // Each sheet adds its share less the overlap, and the last one's overlap is covered by no
    // neighbour, so it is added back once.
    const double width = grid.columns * plan.advanceX + kSheetOverlap;
    const double height = grid.rows * plan.advanceY + kSheetOverlap;
    // Without a positive side, the picture is the largest square the joined sheets hold.
    plan.side = side > 0 ? side : std::min(width, height);
    plan.left = (width - plan.side) / 2;
    plan.top = (height - plan.side) / 2;
    return plan;
}

SheetGrid SheetsFor(const PaperSize& paper, double side) {
    // Inverts PlanSheets' sum, so the share must exceed the overlap. With a share of 510 and an
    // overlap of 20, a side of 1000 needs 980 / 490 = 2 sheets; the 1e-9 stops rounding from
    // making such an exact fit 3.
    const auto along = [&](double share) {
        return std::max(1, static_cast<int>(
                               std::ceil((side - kSheetOverlap) / (share - kSheetOverlap) - 1e-9)));
    };
    return {along(ShareOf(paper.width)), along(ShareOf(paper.height))};
}

double PassageOnPaper(const SheetPlan& plan, int pictureSide, int ringUnits, int wallUnits) {
    // Units become paper lengths by the ratio of the sides: a ring of 20 units with walls of 6, on
    // a 700-unit picture printed 1400 across, leaves 28.
    return (ringUnits - wallUnits) * plan.side / pictureSide;
}

SheetPlan PlanPoster(const PaperSize& paper, SheetGrid grid, double width) {
    const PaperSize turned{paper.height, paper.width, paper.bleed};
    // A given width fixes the size, so the turn with fewer sheets wins; otherwise the grid is
    // fixed and the larger picture wins. Ties stay upright.
    if (width > 0) {
        const SheetPlan upright = PlanSheets(paper, SheetsFor(paper, width), width);
        const SheetPlan across = PlanSheets(turned, SheetsFor(turned, width), width);
        return Sheets(across.grid) < Sheets(upright.grid) ? across : upright;
    }
    const SheetPlan upright = PlanSheets(paper, grid);
    const SheetPlan across = PlanSheets(turned, grid);
    return across.side > upright.side ? across : upright;
}

bool PassagesFit(const PaperSize& paper, const SheetPlan& plan, int pictureSide, int ringUnits,
                 int wallUnits, std::string& error) {
    const double passage = PassageOnPaper(plan, pictureSide, ringUnits, wallUnits);
    if (passage >= kNarrowestPosterPassage) {
        return true;
    }
    // The side that gives a pencil's width, a little over so that rounding
    // cannot bring it under.
    const double side = plan.side * kNarrowestPosterPassage / std::max(passage, 1e-9) * (1 + 1e-9);
    // The empty grid is ignored, since a positive width makes PlanPoster work out its own.
    const SheetGrid fewest = PlanPoster(paper, {}, side).grid;
    error =
        AfxFormat(AfxTr(N_("its passages would be %.1f mm wide on paper, narrower than the 2 mm "
                           "a pencil needs: it takes at least %d x %d sheets of this paper "
                           "(--poster-sheets %dx%d), a poster %.2f m across")),
                  passage / kPointsPerMm, fewest.columns, fewest.rows, fewest.columns, fewest.rows,
                  side / kPointsPerMm / 1000);
    if (fewest.columns > kMostSheetsAlong || fewest.rows > kMostSheetsAlong) {
        error += AfxFormat(AfxTr(N_(", more than the %d sheets a side a poster may have")),
                           kMostSheetsAlong);
    }
    return false;
}

// Column and row count from zero: 1 and 1 give "B2".
std::string SheetName(int column, int row, SheetGrid grid) {
    // TRANSLATORS: a poster sheet's name: its column's letters and its row,
    // then the sheets across and down ("B2 of 3 x 3").
    return AfxFormat(AfxTr(N_("%s%d of %d \u00d7 %d")), ColumnLetters(column).c_str(), row + 1,
                     grid.columns, grid.rows);
}
