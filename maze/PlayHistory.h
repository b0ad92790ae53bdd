// SPDX-License-Identifier: MIT
// A game as it stands, and the games a player has had, to go back and
// forward through: Undo and Redo step through every change, Previous and
// Next Maze through the mazes shown. Fixed tables, no allocation.
#pragma once

#include <cstdint>

#include "MazeTrail.h"

// A maze (its rings and number, or none) and the trail drawn in it.
struct PlayMoment {
    int mazeRings = 0;  // 0: no maze
    uint32_t seed = 0;
    MazeKind kind;
    int moves = 0;     // steps drawn or taken back
    bool won = false;  // the exit was reached, and the steps stopped counting
    int trailLength = 0;
    int8_t ways[MAZE_MAX_STEPS];  // the way out of each trail cell but the last

    void Take(int rings, uint32_t number, const CMazeTrail& trail, int moveCount,
              bool hasWon = false, MazeKind grown = {});
    // Draws the trail again in its maze, which must be this moment's.
    void DrawTrail(const CMaze& maze, CMazeTrail& trail) const;
};

// Moments in order, a cursor on the one on show. The oldest goes when full.
class CPlayHistory {
public:
    static constexpr int kDepth = 200;

    // The moment after the one on show, to fill with what is now on show;
    // any moments that were undone are gone.
    PlayMoment& Next();
    bool CanUndo() const { return m_cursor > 0; }
    bool CanRedo() const { return m_cursor + 1 < m_count; }
    const PlayMoment& Undo() { return At(--m_cursor); }
    const PlayMoment& Redo() { return At(++m_cursor); }
    const PlayMoment& Current() const { return At(m_cursor); }
    bool Empty() const { return m_count == 0; }

private:
    const PlayMoment& At(int i) const { return m_moments[(m_first + i) % kDepth]; }

    PlayMoment m_moments[kDepth];
    int m_first = 0;
    int m_count = 0;
    int m_cursor = -1;
};

// A stack of moments, the newest on top; the oldest goes when full.
template <int N>
class CMomentStack {
public:
    PlayMoment& Push() {
        if (m_count == N) {
            m_first = (m_first + 1) % N;
            m_count--;
        }
        return m_moments[(m_first + m_count++) % N];
    }
    const PlayMoment& Pop() { return m_moments[(m_first + --m_count) % N]; }
    // The moment this many below the top: 0 is the top.
    const PlayMoment& Below(int depth) const {
        return m_moments[(m_first + m_count - 1 - depth) % N];
    }
    int Count() const { return m_count; }
    void Clear() { m_count = 0; }

private:
    PlayMoment m_moments[N];
    int m_first = 0;
    int m_count = 0;
};
