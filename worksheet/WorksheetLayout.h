// SPDX-License-Identifier: MIT
// Where everything goes on a worksheet's page, in hundredths of an inch from
// the top left of the printable area, which is already inside the page's
// margins: the title, the instruction and name
// lines at the top, the page number at the foot, and a grid of boxes that
// fills the rest, one maze to a box with its number above it.
#pragma once

#include <vector>

struct PageBox {
    int left, top, width, height;
};

struct PageFurniture {
    bool title = false;
    bool instructions = false;
    bool nameLine = false;
};

struct WorksheetPage {
    PageBox title, instructions, nameLine, pageNumber;  // height 0: none
    std::vector<PageBox> labels;                        // a maze's number, just above its square
    std::vector<PageBox> mazes;                         // in reading order
};

// The mazes a page may hold: 1, 2, 4, 6 or 9.
bool IsMazesAPage(int perPage);

// The page for `perPage` mazes on a printable area of that size, each maze's
// box `tallness` times as tall as it is wide (a maze with room above it).
WorksheetPage LayOutPage(int width, int height, int perPage, const PageFurniture& furniture,
                         double tallness = 1);
