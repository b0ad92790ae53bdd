// SPDX-License-Identifier: MIT
#include "GradedMazes.h"

#include "MazesOfDifficulty.h"
#include "Translate.h"

// Plans a batch as recipes, by one of two paths. Without a difficulty, each maze takes the rings
// and kind in the options and its level stays 0; with one, FindMazesOfDifficulty picks the recipes
// and supplies their levels. The list is emptied first, so a failed search leaves it empty.
bool PlanMazes(const CliOptions& o, uint32_t (*freshSeed)(), BatchMazes& mazes,
               std::string& error) {
    mazes.clear();
    if (!o.difficulty) {
        for (int k = 0; k < o.count; k++) {
            // A given seed counts up and wraps at 32 bits: 4294967295 is followed by 0. Otherwise
            // freshSeed runs once per maze.
            const uint32_t seed = o.seed ? *o.seed + static_cast<uint32_t>(k) : freshSeed();
            mazes.push_back({{o.mazeRings, o.kind, seed}, 0});
        }
        return true;
    }
    MazesOfDifficultyAsked asked;
    asked.levels = *o.difficulty;
    asked.count = o.count;
    asked.seed = o.seed ? *o.seed : freshSeed();
    asked.loopsPercent = o.kind.loopsPercent;
    // mazeRings holds a default even when no size was given, so copying it unchecked would pin the
    // search to that size.
    if (o.sizeGiven) {
        asked.rings = o.mazeRings;
    }
    if (o.styleGiven) {
        asked.style = o.kind.style;
    }
    std::vector<MazeOfLevel> found;
    int least = 0, most = 0;
    if (!FindMazesOfDifficulty(asked, found, least, most)) {
        const std::string levels =
            least == most ? std::to_string(least) : AfxFormat(AfxTr(N_("%d to %d")), least, most);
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
    for (const MazeOfLevel& maze : found) {
        mazes.push_back({maze.recipe, maze.level});
    }
    return true;
}
