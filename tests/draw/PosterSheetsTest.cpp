// SPDX-License-Identifier: MIT
// How a poster is shared out among sheets: the picture as large as the grid
// holds, the fewest sheets for a width, names as a spreadsheet's, and the
// refusal of passages a pencil cannot follow, with a grid that works.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "PosterSheets.h"

namespace {

TEST(PosterSheets, AGridHoldsTheLargestSquareItCanCentredInIt) {
    struct Case {
        PaperSize paper;
        SheetGrid grid;
    };
    const Case cases[] = {
        {kA4Paper, {3, 3}}, {kA4Paper, {4, 2}}, {kLetterPaper, {2, 5}}, {kLetterPaper, {1, 2}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.grid.columns << "x" << c.grid.rows);
        const SheetPlan plan = PlanPoster(c.paper, c.grid, 0);
        EXPECT_EQ(plan.grid.columns, c.grid.columns);
        EXPECT_EQ(plan.grid.rows, c.grid.rows);
        // Each sheet's share is the paper less its margin and band each side.
        const double across = plan.paper.width - 2 * (kSheetMargin + kSheetBand);
        EXPECT_NEAR(plan.shareWidth, across, 1e-9);
        EXPECT_NEAR(plan.advanceX, across - kSheetOverlap, 1e-9);
        // The joined shares, and the square: as wide as the narrower way.
        const double width = c.grid.columns * plan.advanceX + kSheetOverlap;
        const double height = c.grid.rows * plan.advanceY + kSheetOverlap;
        EXPECT_NEAR(plan.side, std::min(width, height), 1e-9);
        EXPECT_NEAR(2 * plan.left + plan.side, width, 1e-9);
        EXPECT_NEAR(2 * plan.top + plan.side, height, 1e-9);
        // Turned paper is taken only where it holds more.
        const PaperSize turned{c.paper.height, c.paper.width, 0};
        EXPECT_GE(plan.side, PlanSheets(turned, c.grid).side - 1e-9);
        EXPECT_GE(plan.side, PlanSheets(c.paper, c.grid).side - 1e-9);
    }
}

TEST(PosterSheets, AWidthTakesTheFewestSheetsThatHoldIt) {
    for (const double metres : {0.2, 0.5, 1.2, 3.0}) {
        SCOPED_TRACE(metres);
        const double width = metres * 1000 * kPointsPerMm;
        const SheetPlan plan = PlanPoster(kA4Paper, {}, width);
        EXPECT_DOUBLE_EQ(plan.side, width);
        const auto holds = [&](SheetGrid g) {
            return g.columns * plan.advanceX + kSheetOverlap >= width - 1e-6 &&
                   g.rows * plan.advanceY + kSheetOverlap >= width - 1e-6;
        };
        EXPECT_TRUE(holds(plan.grid));
        EXPECT_FALSE(holds({plan.grid.columns - 1, plan.grid.rows}));
        EXPECT_FALSE(holds({plan.grid.columns, plan.grid.rows - 1}));
    }
}

TEST(PosterSheets, SheetsAreNamedByColumnLetterAndRowNumber) {
    EXPECT_EQ(SheetName(0, 0, {4, 4}), "A1 of 4 \u00d7 4");
    EXPECT_EQ(SheetName(1, 2, {4, 4}), "B3 of 4 \u00d7 4");
    EXPECT_EQ(SheetName(25, 0, {30, 2}), "Z1 of 30 \u00d7 2");
    EXPECT_EQ(SheetName(26, 1, {30, 2}), "AA2 of 30 \u00d7 2");
}

// Units as a big maze's: 40 a ring across, 20 a ring's width, walls of 6.
TEST(PosterSheets, PassagesNarrowerThanAPencilAreRefusedWithAGridThatWorks) {
    for (const int rings : {70, 80, 300, 1000}) {
        SCOPED_TRACE(rings);
        const int side = 40 * rings;
        const SheetPlan plan = PlanPoster(kA4Paper, {3, 3}, 0);
        std::string error;
        const bool fits = PassagesFit(kA4Paper, plan, side, 20, 6, error);
        EXPECT_EQ(fits, PassageOnPaper(plan, side, 20, 6) >= kNarrowestPosterPassage);
        EXPECT_EQ(fits, rings <= 80) << error;
        if (fits) {
            continue;
        }
        std::smatch m;
        ASSERT_TRUE(std::regex_search(error, m, std::regex(R"(--poster-sheets (\d+)x(\d+))")))
            << error;
        const SheetGrid said{std::stoi(m[1]), std::stoi(m[2])};
        std::string again;
        EXPECT_TRUE(PassagesFit(kA4Paper, PlanPoster(kA4Paper, said, 0), side, 20, 6, again))
            << error << "\n"
            << again;
        // And one sheet fewer either way is not enough.
        for (const SheetGrid fewer :
             {SheetGrid{said.columns - 1, said.rows}, SheetGrid{said.columns, said.rows - 1}}) {
            if (fewer.columns > 0 && fewer.rows > 0) {
                EXPECT_FALSE(
                    PassagesFit(kA4Paper, PlanPoster(kA4Paper, fewer, 0), side, 20, 6, again))
                    << error << " " << fewer.columns << "x" << fewer.rows;
            }
        }
    }
}

}  // namespace
