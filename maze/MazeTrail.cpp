// SPDX-License-Identifier: MIT
#include "MazeTrail.h"

namespace {

// Keeps the trail as a stack of cells, each with the side it was entered by and the way it was
// left by; an empty stack stands for the centre disc. Press and MoveTo turn a key or a target cell
// into calls of Move, which pushes a cell, or pops one when the step leads back. A refused Move
// leaves the stack as it was, so Press can try one direction after another.
bool SameCell(const PathStep& step, int slot, int ring) {
    return step.slot == slot && step.ring == ring;
}

}  // namespace

void CMazeTrail::Push(int slot, int ring, int entryDir) {
    m_steps[m_nLen++] = PathStep{static_cast<int16_t>(slot), static_cast<int16_t>(ring),
                                 static_cast<int8_t>(DIR_NONE), static_cast<int8_t>(entryDir)};
}

// A passage the generator carved, between two cells of the maze's rings.
bool CMazeTrail::Open(const CMaze& maze, int slot, int ring, int dir) const {
    // The shut bits follow the order of the directions, so shifting by dir picks the right one.
    if (maze.m_cell[ring][slot] & (SHUT_CW << dir)) {
        return false;
    }
    int s = slot;
    int r = ring;
    maze.Step(s, r, dir);
    // Even where no wall bit is set, a step into the disc or past ring m_nRings - 2 is refused.
    return r >= maze.m_startRing && r <= maze.m_nRings - 2;
}

bool CMazeTrail::Move(const CMaze& maze, int dir) {
    if (m_nLen == 0) {
        if (dir != DIR_OUT_CW && dir != DIR_OUT_CCW) {
            return false;
        }
        Push(maze.m_startSlot, maze.m_startRing, DIR_IN);
        return true;
    }
    PathStep& end = m_steps[m_nLen - 1];
    // Must come before the general step, as Open refuses rings inside m_startRing.
    if (m_nLen == 1 && dir == DIR_IN) {
        m_nLen = 0;  // back out through the entrance into the disc
        return true;
    }
    if (dir < DIR_CW || dir > DIR_IN) {
        return false;
    }
    int s = end.slot;
    int r = end.ring;
    maze.Step(s, r, dir);
    // Tested before the length limit, so a full trail can still be taken back.
    if (m_nLen >= 2 && SameCell(m_steps[m_nLen - 2], s, r)) {
        m_nLen--;
        m_steps[m_nLen - 1].exitDir = DIR_NONE;
        return true;
    }
    if (!Open(maze, end.slot, end.ring, dir) || m_nLen >= MAZE_MAX_STEPS) {
        return false;
    }
    end.exitDir = static_cast<int8_t>(dir);
    Push(s, r, EntryDirFor(dir, s, end.slot));
    return true;
}

namespace {

// Reading ring + 1 stays in bounds as long as trail cells lie no further out than m_nRings - 2.
bool HasTwoOuter(const CMaze& maze, const PathStep& step) {
    return maze.m_span[step.ring + 1] != maze.m_span[step.ring];
}

}  // namespace

bool CMazeTrail::Press(const CMaze& maze, Key key) {
    const bool twoOuter = m_nLen > 0 && HasTwoOuter(maze, m_steps[m_nLen - 1]);
    switch (key) {
        case Key::Out:
            // Entered from the anticlockwise side means travelling clockwise, so the clockwise
            // outer cell is the one ahead.
            if (twoOuter && m_steps[m_nLen - 1].entryDir == DIR_CCW) {
                return Move(maze, DIR_OUT_CW) || Move(maze, DIR_OUT_CCW);
            }
            return Move(maze, DIR_OUT_CCW) || Move(maze, DIR_OUT_CW);
        case Key::In:
            return Move(maze, DIR_IN);
        case Key::Clockwise:
            return Move(maze, DIR_CW) || (twoOuter && Move(maze, DIR_OUT_CW));
        case Key::Anticlockwise:
            return Move(maze, DIR_CCW) || (twoOuter && Move(maze, DIR_OUT_CCW));
        case Key::OutClockwise:
            return twoOuter ? Move(maze, DIR_OUT_CW) : Press(maze, Key::Out);
        case Key::OutAnticlockwise:
            return twoOuter ? Move(maze, DIR_OUT_CCW) : Press(maze, Key::Out);
    }
    return false;
}

// Looks up to `depth` open steps beyond (slot, ring) for the goal, never
// straight back; true when it is found, with dirs holding the steps there and
// DIR_NONE after the last.
bool CMazeTrail::Reach(const CMaze& maze, int slot, int ring, int goalSlot, int goalRing,
                       int cameFrom, int depth, int* dirs) {
    // Searches depth first in the order of the directions, so the first way found wins. A failed
    // branch's entries in dirs are overwritten by the next; dirs needs room for depth + 1 entries.
    if (depth == 0) {
        return false;
    }
    for (int dir = DIR_CW; dir <= DIR_IN; dir++) {
        if (dir == cameFrom || !Open(maze, slot, ring, dir)) {
            continue;
        }
        int s = slot;
        int r = ring;
        maze.Step(s, r, dir);
        dirs[0] = dir;
        if (s == goalSlot && r == goalRing) {
            dirs[1] = DIR_NONE;
            return true;
        }
        if (Reach(maze, s, r, goalSlot, goalRing, EntryDirFor(dir, s, slot), depth - 1, dirs + 1)) {
            return true;
        }
    }
    return false;
}

bool CMazeTrail::MoveTo(const CMaze& maze, int slot, int ring) {
    if (ring < maze.m_startRing) {
        // The centre disc: the whole trail is taken back.
        const bool changed = m_nLen > 0;
        m_nLen = 0;
        return changed;
    }
    if (ring > maze.m_nRings - 2 || slot < 0 || slot >= maze.m_nSlots) {
        return false;
    }
    // Rounds down to the cell's first slot, for a span that is a power of two: with span 4, slot 7
    // becomes 4.
    slot &= -maze.m_span[ring];
    for (int i = 0; i < m_nLen; i++) {
        if (SameCell(m_steps[i], slot, ring)) {
            // False when the target is already the trail's last cell, as nothing is erased.
            const bool changed = i + 1 < m_nLen;
            m_nLen = i + 1;
            m_steps[i].exitDir = DIR_NONE;
            return changed;
        }
    }
    int dirs[kMostReach + 1];
    if (m_nLen == 0) {
        Push(maze.m_startSlot, maze.m_startRing, DIR_IN);
        if (SameCell(m_steps[0], slot, ring)) {
            return true;
        }
        // Entering the first cell uses up one of the kMostReach steps, so 3 of the 4 remain.
        if (!Reach(maze, m_steps[0].slot, m_steps[0].ring, slot, ring, DIR_IN, kMostReach - 1,
                   dirs)) {
            // Takes the first cell off again, so a failed search leaves the trail empty.
            m_nLen = 0;
            return false;
        }
    } else {
        const PathStep& end = m_steps[m_nLen - 1];
        if (!Reach(maze, end.slot, end.ring, slot, ring, end.entryDir, kMostReach, dirs)) {
            return false;
        }
    }
    for (int k = 0; dirs[k] != DIR_NONE; k++) {
        Move(maze, dirs[k]);
    }
    return true;
}

bool CMazeTrail::ReachedExit(const CMaze& maze) const {
    return m_nLen > 0 && SameCell(m_steps[m_nLen - 1], 0, maze.m_nRings - 2);
}

unsigned CMazeTrail::OpenWays(const CMaze& maze) const {
    if (m_nLen == 0) {
        return 1u << DIR_OUT_CW | 1u << DIR_OUT_CCW;
    }
    const PathStep& end = m_steps[m_nLen - 1];
    // Open refuses the way into the disc, so the first cell gets that bit here.
    unsigned ways = m_nLen == 1 ? 1u << DIR_IN : 0u;
    for (int dir = DIR_CW; dir <= DIR_IN; dir++) {
        if (Open(maze, end.slot, end.ring, dir)) {
            ways |= 1u << dir;
        }
    }
    if (!HasTwoOuter(maze, end) && (ways & (1u << DIR_OUT_CW | 1u << DIR_OUT_CCW))) {
        ways |= 1u << DIR_OUT_CW | 1u << DIR_OUT_CCW;
    }
    return ways;
}
