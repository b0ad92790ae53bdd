// SPDX-License-Identifier: MIT
// The generator and solver read word for word, kept as the reference that
// the model's faster ones must match flag for flag and record for record.
#pragma once

#include "Maze.h"

// Generates into the maze's current geometry with srand(seed) and rand().
void LiteralGenerate(CMaze& m, uint32_t seed);
void LiteralSolve(CMaze& m);
