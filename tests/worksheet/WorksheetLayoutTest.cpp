// SPDX-License-Identifier: MIT
// The worksheet's page plan: every box inside the margins, no maze over
// another or over any text, the squares as large as the grid allows.
#include <gtest/gtest.h>

#include <vector>

#include "WorksheetLayout.h"

namespace {

// A page plan is computed for every mix of paper, mazes a page, text and maze shape in the lists
// below, 240 in all, and each plan's boxes are checked against the paper and each other. A box of
// no height stands for something absent and overlaps nothing. The comparisons are strict, so boxes
// that only share an edge pass: one ending at 100 and one starting at 100 do not overlap.
bool Overlap(const PageBox& a, const PageBox& b) {
    return a.height > 0 && b.height > 0 && a.left < b.left + b.width && b.left < a.left + a.width &&
           a.top < b.top + b.height && b.top < a.top + a.height;
}

TEST(WorksheetLayout, EveryLayoutFitsItsPaperAndNothingOverlaps) {
    struct Paper {
        const char* name;
        int width, height;
    };
    // The printable areas: each paper less margins of 0.375 inch.
    const Paper papers[] = {{"a4", 752, 1094},
                            {"letter", 775, 1025},
                            {"6x9in", 525, 825},
                            {"8.5x8.5in", 775, 775},
                            {"8.5x8.5in, a gutter", 750, 775},
                            {"a5", 508, 752}};
    for (const Paper& paper : papers) {
        for (const int perPage : {1, 2, 4, 6, 9}) {
            // Read as three bits, one for each flag of PageFurniture: none, the first, the first
            // two, all three.
            for (const int furniture : {0, 1, 3, 7}) {
                for (const double tallness : {1.0, 1.06}) {
                    SCOPED_TRACE(testing::Message() << paper.name << " " << perPage << " a page, "
                                                    << furniture << ", " << tallness);
                    const PageFurniture f{(furniture & 1) != 0, (furniture & 2) != 0,
                                          (furniture & 4) != 0};
                    const WorksheetPage page =
                        LayOutPage(paper.width, paper.height, perPage, f, tallness);
                    // Fatal, unlike the checks below, because they read mazes[0] and would run
                    // past an empty list.
                    ASSERT_EQ(page.mazes.size(), static_cast<size_t>(perPage));
                    std::vector<PageBox> text = {page.title, page.instructions, page.nameLine,
                                                 page.pageNumber};
                    text.insert(text.end(), page.labels.begin(), page.labels.end());
                    for (const PageBox& box : text) {
                        // Text left off the page has no height, and its position is not checked.
                        if (box.height == 0) {
                            continue;
                        }
                        EXPECT_GE(box.left, 0);
                        EXPECT_GE(box.top, 0);
                        EXPECT_LE(box.left + box.width, paper.width);
                        EXPECT_LE(box.top + box.height, paper.height);
                    }
                    for (size_t i = 0; i < page.mazes.size(); i++) {
                        const PageBox& maze = page.mazes[i];
                        // The height is cut down to a whole unit, not rounded: a width of 210 at
                        // 1.06 gives 222.6, so 222.
                        EXPECT_EQ(maze.height, static_cast<int>(maze.width * tallness));
                        EXPECT_EQ(maze.width, page.mazes[0].width) << "every square the same";
                        EXPECT_GT(maze.width, 100) << "at least an inch";
                        EXPECT_GE(maze.left, 0);
                        EXPECT_LE(maze.left + maze.width, paper.width);
                        // The lower limit is the top of the page number, not the paper's edge,
                        // which keeps the foot of the page clear of mazes.
                        EXPECT_LE(maze.top + maze.height, page.pageNumber.top);
                        for (const PageBox& box : text) {
                            EXPECT_FALSE(Overlap(maze, box)) << "maze " << i;
                        }
                        // Looking only at earlier mazes compares each pair once and lets the same
                        // loop check the order.
                        for (size_t j = 0; j < i; j++) {
                            EXPECT_FALSE(Overlap(maze, page.mazes[j])) << i << " and " << j;
                            // Reading order: left to right, then down.
                            EXPECT_TRUE(
                                page.mazes[j].top < maze.top ||
                                (page.mazes[j].top == maze.top && page.mazes[j].left < maze.left));
                        }
                    }
                }
            }
        }
    }
    // Counts outside the list tried above must be refused.
    EXPECT_FALSE(IsMazesAPage(3));
    EXPECT_FALSE(IsMazesAPage(0));
}

// One maze a page with nothing above it has the whole width.
TEST(WorksheetLayout, OneMazeAPageTakesTheWidth) {
    const WorksheetPage page = LayOutPage(775, 1025, 1, {});
    EXPECT_EQ(page.mazes[0].width, 775 - 12);
    // The 12 units are split evenly: a width of 763 halves to 381, so the left edge must be 6 to
    // reach 387, the middle of 775.
    EXPECT_EQ(page.mazes[0].left + page.mazes[0].width / 2, 387);
}

}  // namespace
