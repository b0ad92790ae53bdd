// SPDX-License-Identifier: MIT
// A trail a person draws through a maze, from the centre disc toward the
// exit: cell by cell through open passages, never through a wall. Going back
// over it takes it back, like a pencil and an eraser. No allocation.
#pragma once

#include "Maze.h"

class CMazeTrail {
public:
    // Back in the centre disc, with no trail.
    void Reset() { m_nLen = 0; }
    int Length() const { return m_nLen; }
    // The trail's cells from the first, each with the direction it was
    // entered by and, but for the last, the direction it was left by.
    const PathStep& At(int i) const { return m_steps[i]; }

    // One step from the trail's end in a direction: through an open passage
    // onward, or back over the trail's last step. From the centre disc the
    // only way is out, into the maze's first cell. Returns whether it moved.
    bool Move(const CMaze& maze, int dir);
    // The keys: Up steps outward, Down inward, Right clockwise and Left
    // anticlockwise round the ring; with Shift, Right and Left step out into
    // the outer cell on that side. So every open way of every cell is one
    // key away. Where Up has two open outer cells it takes the one ahead in
    // the trail's sense of travel; where Right or Left meet a wall they take
    // the outer cell on their side, if that is open. Returns whether it moved.
    enum class Key { Out, In, Clockwise, Anticlockwise, OutClockwise, OutAnticlockwise };
    bool Press(const CMaze& maze, Key key);
    // Toward the cell holding (slot, ring): erased back to it if it is on
    // the trail, or drawn on to it if it is at most kMostReach open steps
    // beyond the trail's end. Ring -1 is the centre disc. Returns whether
    // the trail changed.
    bool MoveTo(const CMaze& maze, int slot, int ring);
    static constexpr int kMostReach = 4;

    // The ways open from the trail's end, as bits 1 << DIR_...: from the
    // centre disc only out, and from the first cell in goes back to the disc.
    // Where a cell has one outer cell, both outward bits stand for it.
    unsigned OpenWays(const CMaze& maze) const;

    // Whether the trail ends in the exit's cell.
    bool ReachedExit(const CMaze& maze) const;

private:
    void Push(int slot, int ring, int entryDir);
    bool Open(const CMaze& maze, int slot, int ring, int dir) const;
    bool Reach(const CMaze& maze, int slot, int ring, int goalSlot, int goalRing, int cameFrom,
               int depth, int* dirs);

    PathStep m_steps[MAZE_MAX_STEPS];
    int m_nLen = 0;
};
