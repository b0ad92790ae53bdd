// SPDX-License-Identifier: MIT
// Solvers that walk a maze as a person without a plan might, counting their
// steps from the entrance to the exit: what the difficulty is calibrated on.
#pragma once

#include <cstdint>

#include "MazeGraph.h"

// A walker who never turns back except at a dead end, choosing evenly
// among the other ways at every cell: its mean steps over `walks` walks,
// each given up at `most` steps (counted as that many).
double RandomWalkerSteps(const CMazeGraph& graph, uint32_t seed, int walks, long most);

// A walker with a hand on the wall, the left or the right, from the
// entrance; -1 when it goes round a wall not joined to the exit's, as
// loops can make, or passes `most` steps.
long WallFollowerSteps(const CMazeGraph& graph, bool leftHand, long most);
