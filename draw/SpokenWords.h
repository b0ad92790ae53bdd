// SPDX-License-Identifier: MIT
// What a player who cannot see the maze hears, in the reader's language:
// where the trail's end is and which ways are open, a new maze, the exit.
// The window and the web page say the same words. They carry no colons or
// semicolons, which screen readers read out.
#pragma once

#include <string>

#include "Maze.h"
#include "MazeTrail.h"

// "ring 2 of 4, 9 o'clock", with the cell's number where a ring has more
// cells than the clock has hours.
std::string CellWords(const CMaze& maze, int slot, int ring);
// The trail's end, or the centre, and the ways open from it.
std::string PlaceWords(const CMaze& maze, const CMazeTrail& trail);
// A key that met a wall, or Up at the exit's cell, which leads out.
std::string WallWords(bool exit);
// A step back along the trail, then where it now ends.
std::string BackWords(const std::string& place);
// ", difficulty 6 of 10".
std::string SpokenDifficulty(int level);
// "Size 3 maze, number 7, 208 rooms, long corridors, difficulty 4 of 10".
std::string NewMazeWords(const CMaze& maze, int size, int level);
// Where am I: the place, the steps taken, and the steps on to the exit
// where they are known (`toGo` not negative).
std::string WhereWords(const std::string& place, int taken, int toGo);
// Steps along the passages from the trail's end to the exit's cell, of a
// solved maze; -1 where the maze has no route.
int StepsOnToExit(const CMaze& maze, const CMazeTrail& trail);
// "Solved! 1 min 5 s, 150 steps".
std::string SolvedWords(int seconds, int steps);
