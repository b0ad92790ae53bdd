// SPDX-License-Identifier: MIT
#include "MazeDifficulty.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "DifficultyScale.h"
#include "Maze.h"

// Turns a maze's graph into measures, and those into a predicted step count and a level. A
// breadth-first search from the entrance finds the shortest route and marks its cells; sizing the
// parts off the route and counting the ways into them both rely on those marks. Dead ends and
// corridors are read from the cells' degrees alone. DifficultyOf then places the steps from
// PredictedSteps on a logarithmic scale.
MazeMeasures MeasureMaze(const CMazeGraph& graph) {
    MazeMeasures m;
    const int cells = graph.Cells();
    m.cells = cells;
    if (cells == 0) {
        return m;
    }
    // The shortest way from the entrance: a breadth-first search.
    std::vector<int> from(static_cast<size_t>(cells), -2);
    std::vector<int> queue;
    queue.reserve(static_cast<size_t>(cells));
    queue.push_back(graph.Entrance());
    // -1 ends the walk back from the exit; -2 marks cells not reached.
    from[static_cast<size_t>(graph.Entrance())] = -1;
    long long passageEnds = 0;
    for (size_t i = 0; i < queue.size(); i++) {
        const int n = graph.Degree(queue[i]);
        const int32_t* ways = graph.WaysOf(queue[i]);
        passageEnds += n;
        for (int w = 0; w < n; w++) {
            if (from[static_cast<size_t>(ways[w])] == -2) {
                from[static_cast<size_t>(ways[w])] = queue[i];
                queue.push_back(ways[w]);
            }
        }
    }
    // Each passage was counted from both its cells. A tree over the reached cells has one passage
    // fewer than cells: 100 cells with 101 passages give 2 loops.
    const long long passages = passageEnds / 2;
    m.loops = static_cast<int>(passages - (static_cast<long long>(queue.size()) - 1));
    std::vector<char> onRoute(static_cast<size_t>(cells), 0);
    if (from[static_cast<size_t>(graph.Exit())] != -2) {
        for (int c = graph.Exit(); c >= 0; c = from[static_cast<size_t>(c)]) {
            onRoute[static_cast<size_t>(c)] = 1;
            m.routeCells++;
        }
    }

    // The parts of the maze off the route, and how many cells each has.
    std::vector<int> part(static_cast<size_t>(cells), -1);
    std::vector<int> partCells;
    for (int start = 0; start < cells; start++) {
        if (onRoute[static_cast<size_t>(start)] || part[static_cast<size_t>(start)] >= 0) {
            continue;
        }
        // Taken before the push below, so a part's id is its index in partCells.
        const int id = static_cast<int>(partCells.size());
        queue.clear();
        queue.push_back(start);
        part[static_cast<size_t>(start)] = id;
        for (size_t i = 0; i < queue.size(); i++) {
            const int n = graph.Degree(queue[i]);
            const int32_t* ways = graph.WaysOf(queue[i]);
            for (int w = 0; w < n; w++) {
                const int next = ways[w];
                if (!onRoute[static_cast<size_t>(next)] && part[static_cast<size_t>(next)] < 0) {
                    part[static_cast<size_t>(next)] = id;
                    queue.push_back(next);
                }
            }
        }
        partCells.push_back(static_cast<int>(queue.size()));
    }
    for (int c = 0; c < cells; c++) {
        if (!onRoute[static_cast<size_t>(c)]) {
            continue;
        }
        const int n = graph.Degree(c);
        const int32_t* ways = graph.WaysOf(c);
        for (int w = 0; w < n; w++) {
            if (!onRoute[static_cast<size_t>(ways[w])]) {
                m.decisions++;
                // A part joined to the route in two places counts at each: 12 cells add 24 here
                // and 2 decisions.
                m.wrongCells += partCells[static_cast<size_t>(part[static_cast<size_t>(ways[w])])];
            }
        }
    }

    // Dead ends and corridors: runs of cells with two ways, between cells
    // with any other number. The entrance and the exit are ends of the
    // route, not dead ends.
    long long deadEndCells = 0;
    long long segmentEnds = 0;
    for (int c = 0; c < cells; c++) {
        const int degree = graph.Degree(c);
        if (degree != 2) {
            // Each corridor has two ends at such cells, so half this sum is the number of
            // corridors.
            segmentEnds += degree;
        }
        if (degree != 1 || c == graph.Entrance() || c == graph.Exit()) {
            continue;
        }
        m.deadEnds++;
        int previous = c;
        int here = c;
        int length = 1;
        for (;;) {
            const int32_t* ways = graph.WaysOf(here);
            // A dead end has a single way, so ways[1] is read only where the degree allows it.
            const int next = ways[0] == previous && graph.Degree(here) > 1 ? ways[1] : ways[0];
            if (graph.Degree(next) != 2 || next == c) {
                break;
            }
            previous = here;
            here = next;
            // The junction is not counted: a dead end, two cells with two ways, then a junction
            // make 3.
            length++;
        }
        deadEndCells += length;
    }
    if (m.deadEnds > 0) {
        m.meanDeadEnd = static_cast<double>(deadEndCells) / m.deadEnds;
    }
    // Three arms of 4 passages from one junction: 12 passages, 3 + 1 + 1 + 1 = 6 ends, so 12 / 3 =
    // 4. With no ends, as in a closed ring, all passages are one corridor.
    m.meanCorridor = segmentEnds > 0 ? static_cast<double>(passages) / (segmentEnds / 2.0)
                                     : static_cast<double>(passages);
    return m;
}

MazeMeasures MeasureMaze(const MazeFace& maze) {
    return MeasureMaze(CMazeGraph(maze));
}

double PredictedSteps(const MazeMeasures& m) {
    const DifficultyWeights& w = kDifficultyWeights;
    // The route is held to at least 1, as the logarithm of 0 is infinite; log1p lets the other
    // measures be 0.
    const double logSteps =
        w.constant + w.route * std::log(std::max(1, m.routeCells)) +
        w.wrong * std::log1p(m.wrongCells) + w.decisions * std::log1p(m.decisions) +
        w.deadEnds * std::log1p(m.deadEnds) + w.deadEndLength * std::log1p(m.meanDeadEnd) +
        w.corridor * std::log1p(m.meanCorridor);
    return std::exp(logSteps);
}

int DifficultyOf(const MazeMeasures& m) {
    const double steps = PredictedSteps(m);
    // Steps at kStepsOfEasiest times kStepsRatio to the power 2.5 give 3.5, so level 3; the clamp
    // holds results beyond either end.
    const double level = 1 + std::log(steps / kStepsOfEasiest) / std::log(kStepsRatio);
    return std::clamp(static_cast<int>(std::floor(level)), kEasiest, kHardest);
}

int DifficultyOf(const MazeFace& maze) {
    return DifficultyOf(MeasureMaze(maze));
}

int LevelOf(const MazeFace& maze) {
    // The rings are tested first, so no graph is built for a larger maze.
    return maze.Rings() <= MAZE_MAX_RINGS ? DifficultyOf(maze) : 0;
}

std::string DifficultyWords(int level) {
    return level > 0 ? ", difficulty " + std::to_string(level) : std::string();
}
