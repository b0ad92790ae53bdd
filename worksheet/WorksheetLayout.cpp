// SPDX-License-Identifier: MIT
#include "WorksheetLayout.h"

#include <algorithm>

namespace {

// Heights in hundredths of an inch, so the title line takes 0.36 in and the gap after it 0.12 in.
constexpr int kTitleHeight = 36;
constexpr int kLineHeight = 22;
constexpr int kLabelHeight = 18;
constexpr int kGap = 12;

struct Grid {
    int perPage, columns, rows;
};
// Columns times rows must equal perPage, because LayOutPage places perPage cells and finds each
// one's row by division.
constexpr Grid kGrids[] = {{1, 1, 1}, {2, 1, 2}, {4, 2, 2}, {6, 2, 3}, {9, 3, 3}};

const Grid* GridFor(int perPage) {
    for (const Grid& grid : kGrids) {
        if (grid.perPage == perPage) {
            return &grid;
        }
    }
    return nullptr;
}

}  // namespace

bool IsMazesAPage(int perPage) {
    return GridFor(perPage) != nullptr;
}

WorksheetPage LayOutPage(int width, int height, int perPage, const PageFurniture& furniture,
                         double tallness) {
    // Starts zeroed, so an unlisted perPage gives back a page with no boxes at all.
    WorksheetPage page{};
    const Grid* grid = GridFor(perPage);
    if (!grid) {
        return page;
    }
    const int inner = width;
    int y = 0;
    // A line that isn't shown keeps height 0 and leaves y alone, so whatever follows moves up.
    auto line = [&](bool shown, int lineHeight, PageBox& box) {
        if (shown) {
            box = {0, y, inner, lineHeight};
            y += lineHeight + kGap;
        }
    };
    line(furniture.title, kTitleHeight, page.title);
    line(furniture.instructions, kLineHeight, page.instructions);
    line(furniture.nameLine, kLineHeight, page.nameLine);
    const int foot = height - kLineHeight;
    page.pageNumber = {0, foot, inner, kLineHeight};
    // The grid between the top lines and the foot, each cell's box as large
    // as its room allows under its label, centred in the cell.
    const int cellWidth = inner / grid->columns;
    const int cellHeight = (foot - kGap - y) / grid->rows;
    // With 750 by 1000, six mazes, only a title and tallness 1, y is 48, a cell is 375 by 306, and
    // side is min(363, 276) = 276. A cell too small for its label gives 0, not a negative size.
    const int side =
        std::max(0, std::min(cellWidth - kGap,
                             static_cast<int>((cellHeight - kLabelHeight - kGap) / tallness)));
    const int tall = static_cast<int>(side * tallness);
    for (int k = 0; k < perPage; k++) {
        const int column = k % grid->columns;
        const int row = k / grid->columns;
        const int left = column * cellWidth + (cellWidth - side) / 2;
        // Label and maze are centred as one block, so top is the label's.
        const int top = y + row * cellHeight + (cellHeight - tall - kLabelHeight) / 2;
        page.labels.push_back({left, top, side, kLabelHeight});
        page.mazes.push_back({left, top + kLabelHeight, side, tall});
    }
    return page;
}
