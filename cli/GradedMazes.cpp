// SPDX-License-Identifier: MIT
#include "GradedMazes.h"

#include <cmath>
#include <memory>

#include "MazeDifficulty.h"
#include "OwnRandom.h"
#include "Translate.h"

namespace {

// A size and style, and the mean difficulty of a few of its mazes.
struct Choice {
    int size;
    MazeStyle style;
    double meanLevel;
};

constexpr int kMazesToJudgeAChoice = 6;
constexpr int kMostTries = 20000;

std::vector<Choice> ChoicesFor(const CliOptions& o, CMaze& maze) {
    std::vector<Choice> choices;
    for (int size = kSmallestSize; size <= kLargestSize; size++) {
        if (o.sizeGiven && MazeRingsOfSize(size) != o.mazeRings) {
            continue;
        }
        for (const MazeStyle style : kMazeStyles) {
            if (o.styleGiven && style != o.kind.style) {
                continue;
            }
            double levels = 0;
            for (uint32_t seed = 1; seed <= kMazesToJudgeAChoice; seed++) {
                MakeSolvedMaze(maze, {MazeRingsOfSize(size), {style, o.kind.loopsPercent}, seed});
                levels += DifficultyOf(maze);
            }
            choices.push_back({size, style, levels / kMazesToJudgeAChoice});
        }
    }
    return choices;
}

// The levels maze k of n may have.
void LevelsFor(const DifficultyAsked& asked, int k, int n, int& least, int& most) {
    if (!asked.graded || n == 1) {
        least = asked.least;
        most = asked.most;
        return;
    }
    least = most =
        asked.least +
        static_cast<int>(std::lround(static_cast<double>(asked.most - asked.least) * k / (n - 1)));
}

}  // namespace

bool PlanMazes(const CliOptions& o, uint32_t (*freshSeed)(), BatchMazes& mazes,
               std::string& error) {
    mazes.clear();
    if (!o.difficulty) {
        for (int k = 0; k < o.count; k++) {
            const uint32_t seed = o.seed ? *o.seed + static_cast<uint32_t>(k) : freshSeed();
            mazes.push_back({{o.mazeRings, o.kind, seed}, 0});
        }
        return true;
    }
    auto maze = std::make_unique<CMaze>();
    maze->UseOwnRandom(true);
    const std::vector<Choice> choices = ChoicesFor(o, *maze);
    COwnRandom draws;
    draws.Seed(o.seed ? *o.seed : freshSeed());
    for (int k = 0; k < o.count; k++) {
        int least = 0, most = 0;
        LevelsFor(*o.difficulty, k, o.count, least, most);
        // The sizes and styles whose mazes are near the levels asked for;
        // all of them where none is.
        std::vector<const Choice*> near;
        for (const Choice& choice : choices) {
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
                MazeRingsOfSize(choice.size), {choice.style, o.kind.loopsPercent}, seed};
            MakeSolvedMaze(*maze, recipe);
            const int level = DifficultyOf(*maze);
            if (level >= least && level <= most) {
                mazes.push_back({recipe, level});
                found = true;
            }
        }
        if (!found) {
            const std::string levels = least == most
                                           ? std::to_string(least)
                                           : AfxFormat(AfxTr(N_("%d to %d")), least, most);
            // TRANSLATORS: the levels asked for, and whether a size or a
            // style was given too.
            const char* sentence =
                o.sizeGiven && o.styleGiven
                    ? N_("no maze of difficulty %s was found at that size in that style: try "
                         "another")
                : o.sizeGiven  ? N_("no maze of difficulty %s was found at that size: try another")
                : o.styleGiven ? N_("no maze of difficulty %s was found in that style: try another")
                               : N_("no maze of difficulty %s was found: try another");
            error = AfxFormat(AfxTr(sentence), levels.c_str());
            return false;
        }
    }
    return true;
}
