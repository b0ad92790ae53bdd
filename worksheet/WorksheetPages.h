// SPDX-License-Identifier: MIT
// The worksheet's pages drawn on any pages: a PDF file or a printer. The
// puzzles so many a page, then the answers, each maze with its number above
// it, every page numbered, nothing within 0.375 in of the trim.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Maze.h"
#include "MazeFace.h"
#include "PageSink.h"
#include "WorksheetChoices.h"

// Where the mazes come from: made again from their recipes.
class WorksheetMazeMaker {
public:
    virtual ~WorksheetMazeMaker() = default;
    virtual const MazeFace& Make(const MazeRecipe& recipe) = 0;
};

// The window's sizes, made on a grid of their own: the maze on show stays as
// it is.
class CWindowGridMazes : public WorksheetMazeMaker {
public:
    CWindowGridMazes();
    ~CWindowGridMazes() override;
    const MazeFace& Make(const MazeRecipe& recipe) override;

private:
    std::unique_ptr<CMaze> m_maze;
};

// Draws every page; false with the reason in error when a page could not be
// started.
bool DrawWorksheet(const WorksheetChoices& choices, const std::vector<WorksheetMaze>& mazes,
                   WorksheetMazeMaker& maker, CPageSink& pages, std::string& error);
