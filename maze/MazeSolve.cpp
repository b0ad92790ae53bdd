// SPDX-License-Identifier: MIT
// The route from the entrance to the exit: a depth-first search using m_path
// as its stack, or, for a maze just generated, read from the tree it grew.
#include "Maze.h"

namespace {

PathStep MakeStep(int slot, int ring, int exitDir, int entryDir) {
    return PathStep{static_cast<int16_t>(slot), static_cast<int16_t>(ring),
                    static_cast<int8_t>(exitDir), static_cast<int8_t>(entryDir)};
}

}  // namespace

template <class Grid>
void BasicMaze<Grid>::Solve() {
    if (m_kind.loopsPercent > 0 && !m_bBlank) {
        // A search would find a way, not the shortest: the tree generation
        // rooted at the entrance has it.
        SolveGenerated();
        return;
    }
    int n = 0;
    m_path[0] = MakeStep(m_startSlot, m_startRing, DIR_CW, DIR_IN);
    const int exitRing = m_nRings - 2;

    for (;;) {
        PathStep& rec = m_path[n];
        const int s = rec.slot;
        const int r = rec.ring;
        if (s == 0 && r == exitRing) {
            break;
        }
        // The open directions not yet tried, lowest first, leaving out the
        // ones that lead straight back to the record below: its entry
        // direction, and from a plain cell both outward directions together.
        unsigned open = ~(SlotFlags(s, r) >> 5) & (0x1fu << rec.exitDir) & 0x1fu;
        if (n > 0) {
            unsigned back = 1u << rec.entryDir;
            if (rec.entryDir == DIR_OUT_CCW && m_span[r] == m_span[r + 1]) {
                back |= 1u << DIR_OUT_CW;
            }
            open &= ~back;
        }
        if (!open) {
            if (n == 0) {
                break;
            }
            n--;
            m_path[n].exitDir++;
            continue;
        }
        const int d = __builtin_ctz(open);
        rec.exitDir = static_cast<int8_t>(d);
        // Only a board with loops can grow a trail this long; leave room for
        // the boundary record and give up rather than run past the table.
        if (n + 2 >= PathCapacity()) {
            m_nPathLen = 0;
            return;
        }
        int s2 = s;
        int r2 = r;
        Step(s2, r2, d);
        n++;
        m_path[n] = MakeStep(s2, r2, DIR_CW, EntryDirFor(d, s2, s));
    }

    m_path[n].exitDir = DIR_OUT_CCW;
    m_path[n + 1] = MakeStep(0, m_nRings - 1, DIR_NONE, DIR_IN);
    m_nPathLen = n + 2;
}

template <class Grid>
bool BasicMaze<Grid>::Parent(int& slot, int& ring, int& dir) const {
    const int back = (m_passages[static_cast<size_t>(CellOf(slot, ring))] >> PARENT_SHIFT) - 1;
    if (back < 0) {
        return false;
    }
    dir = back;
    Step(slot, ring, back);
    return true;
}

// A generated maze is a tree grown from one cell, each cell noting the one
// it was entered from: the route runs up from the entrance to the first
// cell it shares with the exit's way up, then down to the exit.
template <class Grid>
void BasicMaze<Grid>::SolveGenerated() {
    auto depth = [this](int s, int r) {
        int d = 0;
        int dir = 0;
        while (Parent(s, r, dir)) {
            d++;
        }
        return d;
    };
    const int exitRing = m_nRings - 2;
    int upSlot = m_startSlot, upRing = m_startRing, upDepth = depth(upSlot, upRing);
    int downSlot = 0, downRing = exitRing, downDepth = depth(downSlot, downRing);
    const int startDepth = upDepth;
    const int exitDepth = downDepth;
    int dir = 0;
    while (upDepth > downDepth) {
        Parent(upSlot, upRing, dir);
        upDepth--;
    }
    while (downDepth > upDepth) {
        Parent(downSlot, downRing, dir);
        downDepth--;
    }
    while (upSlot != downSlot || upRing != downRing) {
        if (!Parent(upSlot, upRing, dir) || !Parent(downSlot, downRing, dir)) {
            m_nPathLen = 0;  // not a maze this generator grew: no route to read
            return;
        }
        upDepth--;
    }
    const int up = startDepth - upDepth;
    const int n = up + exitDepth - upDepth;  // the exit's record
    if (n + 2 > PathCapacity()) {
        m_nPathLen = 0;
        return;
    }

    // Up from the entrance, each record leaving by its way back.
    int s = m_startSlot;
    int r = m_startRing;
    for (int i = 0; i < up; i++) {
        const int slot = s;
        const int ring = r;
        Parent(s, r, dir);
        m_path[i] = MakeStep(slot, ring, dir, DIR_IN);
    }
    // Down to the exit, written from the exit back: each record leaves
    // toward the cell the one after it was entered from.
    m_path[n] = MakeStep(0, exitRing, DIR_OUT_CCW, DIR_IN);
    s = 0;
    r = exitRing;
    for (int i = n; i > up; i--) {
        const int slot = s;
        Parent(s, r, dir);
        m_path[i - 1] = MakeStep(s, r, EntryDirFor(dir, s, slot), DIR_IN);
    }
    for (int i = 1; i <= n; i++) {
        m_path[i].entryDir = static_cast<int8_t>(
            EntryDirFor(m_path[i - 1].exitDir, m_path[i].slot, m_path[i - 1].slot));
    }
    m_path[n + 1] = MakeStep(0, m_nRings - 1, DIR_NONE, DIR_IN);
    m_nPathLen = n + 2;
}

template class BasicMaze<FixedGrid>;
template class BasicMaze<GrowingGrid>;
