// SPDX-License-Identifier: MIT
// A maze's kind as people read it after its size, in their language
// (", long corridors, 20% loops"); nothing for the classic style without
// loops. The seed lines scripts read keep KindText's English words.
#pragma once

#include <string>

#include "MazeStyle.h"

std::string KindWords(const MazeKind& kind);
