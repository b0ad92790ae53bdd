// SPDX-License-Identifier: MIT
// How hard a maze is, from its graph alone: what the route asks of a solver
// and what the rest of the maze offers to lose them in, and one score from 1
// to 10 made of it (docs/DIFFICULTY.md says how it was calibrated).
#pragma once

#include <string>

#include "MazeFace.h"
#include "MazeGraph.h"

struct MazeMeasures {
    int cells = 0;
    int routeCells = 0;  // on the shortest way from the entrance to the exit
    // Along the route, the ways off it a solver can take, and the cells
    // behind all of them together: a wrong way into a large branch costs
    // more than one into a short dead end.
    int decisions = 0;
    double wrongCells = 0;
    int deadEnds = 0;
    double meanDeadEnd = 0;   // cells from a dead end to the first junction
    double meanCorridor = 0;  // cells between junctions, dead ends included
    int loops = 0;            // passages more than a tree has
};

MazeMeasures MeasureMaze(const CMazeGraph& graph);
MazeMeasures MeasureMaze(const MazeFace& maze);

// The steps a simulated solver is expected to take, as the measures predict
// them.
double PredictedSteps(const MazeMeasures& measures);

constexpr int kEasiest = 1;
constexpr int kHardest = 10;
// From kEasiest to kHardest: each step up, about 1.7 times the steps a
// simulated solver takes.
int DifficultyOf(const MazeMeasures& measures);
int DifficultyOf(const MazeFace& maze);
// The difficulty of a maze of the window's grid; 0 for a poster's, whose
// millions of cells are not measured.
int LevelOf(const MazeFace& maze);
// ", difficulty 6" where the difficulty was measured, else nothing.
std::string DifficultyWords(int level);
