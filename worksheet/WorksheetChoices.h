// SPDX-License-Identifier: MIT
// What a worksheet is asked for: its paper, its layout, its lines of text,
// its ink and its mazes. The batch tool and the window's Worksheet dialog
// both fill it in, and one drawing makes the pages from it, so the same
// choices and numbers make the same pages.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "MazeGeometry.h"
#include "MazeSizes.h"
#include "PaperSize.h"

struct WorksheetChoices {
    PaperSize paper = kA4Paper;  // the trimmed page and its bleed
    double gutter = 0;           // points more on the inner side, for binding
    int perPage = 1;
    int answersPerPage = 6;
    bool answers = false;  // the solutions after the puzzles
    std::string title;
    std::string instructions;
    bool nameLine = false;
    bool caption = false;   // each puzzle's size and number beside it
    bool solution = false;  // the puzzles drawn solved too
    // The ink asked for, or none: black walls and a bold grey route.
    std::optional<MazeInk> ink;
    // The walls' and the route's thickness as fractions of the ring width,
    // where asked for.
    std::optional<double> wallFraction;
    std::optional<double> routeFraction;
};

struct WorksheetMaze {
    MazeRecipe recipe;
    std::string description;  // "size 5", "30 rings, long corridors"
};

// "Find the way from the centre to the exit.": the instructions under a
// title unless others are given.
extern const char* const kDefaultInstructions;

// A worksheet prints on a teacher's black and white printer: black walls,
// and an answer's route one dark grey, bold enough to follow at a glance
// and still apart from the walls. The ink asked for keeps its look. Every
// maze says where it starts and ends.
inline constexpr MazeInk kWorksheetInk = {RGB(0, 0, 0), RGB(90, 90, 90), RGB(90, 90, 90),
                                          RGB(170, 170, 170)};
constexpr double kWorksheetRouteFraction = 0.4;
MazeInk WorksheetInkFor(const WorksheetChoices& choices, const MazeFace& maze);

// What a worksheet writes above a maze, in the reader's language: "Maze 3",
// "Maze 3, difficulty 4" where it has a measured level (0: none), and with
// its description and number for an answer or a captioned puzzle
// ("Answer 3  ·  size 5, seed 1134, difficulty 4").
std::string WorksheetLabel(bool answer, int number, bool caption, const std::string& description,
                           uint32_t seed, int level);

// The pages the worksheet has.
int WorksheetPageCount(const WorksheetChoices& choices, size_t mazes);
