// SPDX-License-Identifier: MIT
#include "MazesOfDifficulty.h"

#include <cmath>
#include <memory>

#include "Maze.h"
#include "MazeDifficulty.h"
#include "OwnRandom.h"

namespace {

// A size and style, and the mean difficulty of a few of its mazes.
struct Choice {
    int size;
    MazeStyle style;
    double meanLevel;
};

// Seeds 1 to 6 judge each size and style pair, so the mean is a rough guide and not a bound on
// what other seeds give.
constexpr int kMazesToJudgeAChoice = 6;
// The limit is for one maze of the request, not for the whole request, and makes the search end
// when a level can't be reached.
constexpr int kMostTries = 20000;

// The caller's maze is scratch space here, remade for every sample. The means are taken with the
// loops asked for.
std::vector<Choice> ChoicesFor(const MazesOfDifficultyAsked& asked, CMaze& maze) {
    std::vector<Choice> choices;
    for (int size = kSmallestSize; size <= kLargestSize; size++) {
        if (asked.rings && MazeRingsOfSize(size) != *asked.rings) {
            continue;
        }
        for (const MazeStyle style : kMazeStyles) {
            if (asked.style && style != *asked.style) {
                continue;
            }
            double levels = 0;
            for (uint32_t seed = 1; seed <= kMazesToJudgeAChoice; seed++) {
                MakeSolvedMaze(maze, {MazeRingsOfSize(size), {style, asked.loopsPercent}, seed});
                levels += DifficultyOf(maze);
            }
            choices.push_back({size, style, levels / kMazesToJudgeAChoice});
        }
    }
    return choices;
}

// The levels maze k of n may have.
void LevelsFor(const DifficultyAsked& asked, int k, int n, int& least, int& most) {
    // A single maze has no first and last to grade between, and n - 1 would be a division by zero
    // below.
    if (!asked.graded || n == 1) {
        least = asked.least;
        most = asked.most;
        return;
    }
    // Even steps with halves rounded up: levels 2 to 5 over three mazes give 2, 2 + lround(1.5) =
    // 4, and 5.
    least = most =
        asked.least +
        static_cast<int>(std::lround(static_cast<double>(asked.most - asked.least) * k / (n - 1)));
}

}  // namespace

bool FindMazesOfDifficulty(const MazesOfDifficultyAsked& asked, std::vector<MazeOfLevel>& mazes,
                           int& least, int& most) {
    mazes.clear();
    auto maze = std::make_unique<CMaze>();
    maze->UseOwnRandom(true);
    const std::vector<Choice> choices = ChoicesFor(asked, *maze);
    // One generator runs through the whole request, so the tries spent on one maze shift the draws
    // of those after it.
    COwnRandom draws;
    draws.Seed(asked.seed);
    for (int k = 0; k < asked.count; k++) {
        LevelsFor(asked.levels, k, asked.count, least, most);
        // The sizes and styles whose mazes are near the levels asked for;
        // all of them where none is.
        std::vector<const Choice*> near;
        for (const Choice& choice : choices) {
            // For level 4 alone, means from 2.5 to 5.5 pass, as single mazes stray from their
            // mean.
            if (choice.meanLevel >= least - 1.5 && choice.meanLevel <= most + 1.5) {
                near.push_back(&choice);
            }
        }
        if (near.empty()) {
            for (const Choice& choice : choices) {
                near.push_back(&choice);
            }
        }
        bool found = false;
        for (int tries = 0; tries < kMostTries && !found; tries++) {
            const Choice& choice = *near[static_cast<size_t>(draws.Next()) % near.size()];
            const uint32_t seed =
                static_cast<uint32_t>(draws.Next()) << 1 ^ static_cast<uint32_t>(draws.Next());
            const MazeRecipe recipe{
                MazeRingsOfSize(choice.size), {choice.style, asked.loopsPercent}, seed};
            MakeSolvedMaze(*maze, recipe);
            const int level = DifficultyOf(*maze);
            // The mean only narrowed the draw; the maze's own level decides.
            if (level >= least && level <= most) {
                mazes.push_back({recipe, level});
                found = true;
            }
        }
        if (!found) {
            // The mazes found before this one stay in the list, so a caller who wants all or none
            // must clear it.
            return false;
        }
    }
    return true;
}
