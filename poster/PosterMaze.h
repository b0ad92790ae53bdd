// SPDX-License-Identifier: MIT
// A poster's maze: any number of rings, its grid sized when it is set up. It
// keeps no flag word a slot, only its cells (so its memory grows with the
// cells, not with rings times slots), and a drawing reads its millions of
// walls from the cells eight to a word.
#pragma once

#include "Maze.h"

class CBigMaze final : public BasicMaze<GrowingGrid> {
public:
    uint64_t WallsIn(int ring, int first, int count) const override;
    uint64_t WallsCcw(int ring, int first, int count) const override;
    // A ring's cells lie thousands of bytes from the next one's, which are
    // asked for from memory before they are needed.
    void WallsCcw(int fromRing, int toRing, int first, int count, uint64_t rows[]) const override;

private:
    // Whether walls from slot `first` on can be read from whole cells of the
    // ring, from ring `lowest` to the boundary's inside.
    bool InWholeCells(int ring, int first, int lowest) const;
};
