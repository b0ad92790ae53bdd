// SPDX-License-Identifier: MIT
#include "SimulatedSolvers.h"

#include "OwnRandom.h"

double RandomWalkerSteps(const CMazeGraph& graph, uint32_t seed, int walks, long most) {
    COwnRandom random;
    random.Seed(seed);
    double total = 0;
    int ways[CMazeGraph::kSides];
    for (int walk = 0; walk < walks; walk++) {
        int previous = -1;
        int here = graph.Entrance();
        long steps = 0;
        while (here != graph.Exit() && steps < most) {
            const int n = graph.Ways(here, ways);
            int choices[CMazeGraph::kSides];
            int k = 0;
            for (int w = 0; w < n; w++) {
                if (ways[w] != previous) {
                    choices[k++] = ways[w];
                }
            }
            const int next = k == 0 ? previous : choices[random.Next() % k];
            if (next < 0) {
                break;  // a lone cell: nowhere to go
            }
            previous = here;
            here = next;
            steps++;
        }
        total += static_cast<double>(steps);
    }
    return walks > 0 ? total / walks : 0;
}

long WallFollowerSteps(const CMazeGraph& graph, bool leftHand, long most) {
    // The side a step arrives by, as the cell reached sees it.
    const auto arrivedBy = [&graph](int from, int to) {
        for (int side = 0; side < CMazeGraph::kSides; side++) {
            if (graph.Through(to, side) == from) {
                return side;
            }
        }
        return static_cast<int>(CMazeGraph::kIn);
    };
    const int turn = leftHand ? CMazeGraph::kSides - 1 : 1;
    int here = graph.Entrance();
    int entry = CMazeGraph::kIn;  // from the centre disc
    long steps = 0;
    while (here != graph.Exit()) {
        int next = -1;
        for (int k = 1; k <= CMazeGraph::kSides && next < 0; k++) {
            const int side = (entry + k * turn) % CMazeGraph::kSides;
            next = graph.Through(here, side);
        }
        // A hand on a wall passes each passage at most once each way
        // before it comes round again: beyond that it circles a wall the
        // exit is not on.
        if (next < 0 || ++steps > most || steps > 10L * graph.Cells()) {
            return -1;
        }
        entry = arrivedBy(here, next);
        here = next;
    }
    return steps;
}
