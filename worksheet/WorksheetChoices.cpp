// SPDX-License-Identifier: MIT
#include "WorksheetChoices.h"

#include "Translate.h"

const char* const kDefaultInstructions = N_("Find the way from the centre to the exit.");

MazeInk WorksheetInkFor(const WorksheetChoices& choices, const MazeFace& maze) {
    const MazeInk& chosen = choices.ink ? *choices.ink : kWorksheetInk;
    MazeInk ink =
        choices.wallFraction ? WithWallWidth(chosen, maze, *choices.wallFraction) : chosen;
    // A route fraction given wins over the ink's own width. An ink given without one keeps its
    // width, and only when neither is given does the default fraction apply.
    if (choices.routeFraction) {
        ink.pathWidth = WallUnitsFor(*choices.routeFraction, RingWidth(maze));
    } else if (!choices.ink) {
        ink.pathWidth = WallUnitsFor(kWorksheetRouteFraction, RingWidth(maze));
    }
    // Set last, so that a chosen ink gets its marks too.
    ink.marks = true;
    return ink;
}

// Maze 3 of level 4 without a caption reads "Maze 3, difficulty 4". An answer always carries the
// description and seed, and a level of 0 leaves the difficulty out.
std::string WorksheetLabel(bool answer, int number, bool caption, const std::string& description,
                           uint32_t seed, int level) {
    std::string label = AfxFormat(answer ? AfxTr(N_("Answer %d")) : AfxTr(N_("Maze %d")), number);
    if (caption || answer) {
        label += "  \u00b7  " + description + AfxFormat(AfxTr(N_(", seed %u")), seed);
    }
    if (level > 0) {
        label += AfxFormat(AfxTr(N_(", difficulty %d")), level);
    }
    return label;
}

int WorksheetPageCount(const WorksheetChoices& choices, size_t mazes) {
    const auto pages = [&](int perPage) {
        // Rounds up: 10 mazes at 4 a page take (10 + 3) / 4 = 3 pages, and no mazes take none.
        // perPage must not be 0.
        return static_cast<int>((mazes + static_cast<size_t>(perPage) - 1) /
                                static_cast<size_t>(perPage));
    };
    return pages(choices.perPage) + (choices.answers ? pages(choices.answersPerPage) : 0);
}
