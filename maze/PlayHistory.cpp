// SPDX-License-Identifier: MIT
#include "PlayHistory.h"

// Stores a trail as its exit directions alone and redraws it by replaying them through Move, while
// the history keeps such moments in a ring buffer.
void PlayMoment::Take(int rings, uint32_t number, const CMazeTrail& trail, int moveCount,
                      bool hasWon, MazeKind grown) {
    mazeRings = rings;
    seed = number;
    kind = grown;
    moves = moveCount;
    won = hasWon;
    trailLength = trail.Length();
    for (int i = 0; i + 1 < trailLength; i++) {
        ways[i] = trail.At(i).exitDir;
    }
}

void PlayMoment::DrawTrail(const CMaze& maze, CMazeTrail& trail) const {
    trail.Reset();
    if (trailLength > 0) {
        trail.Move(maze, DIR_OUT_CCW);
    }
    for (int i = 0; i + 1 < trailLength; i++) {
        trail.Move(maze, ways[i]);
    }
}

PlayMoment& CPlayHistory::Next() {
    m_count = m_cursor + 1;
    // When full, the oldest is dropped: cursor 199 and count 200 fall to 198 and 199, then rise
    // again below.
    if (m_count == kDepth) {
        m_first = (m_first + 1) % kDepth;
        m_count--;
        m_cursor--;
    }
    m_cursor++;
    m_count++;
    return m_moments[(m_first + m_cursor) % kDepth];
}
