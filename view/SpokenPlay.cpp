// SPDX-License-Identifier: MIT
// What a player who cannot see the maze hears: where the trail's end is and
// which ways are open, a wall, a step back, a new maze, the exit, in the
// words the web page says too (SpokenWords).
#include <string>

#include "SpokenWords.h"
#include "ZelView.h"

CString CZelView::CellText(const CMaze& maze, int slot, int ring) {
    return CellWords(maze, slot, ring);
}

CString CZelView::PlaceText() const {
    return PlaceWords(m_maze, m_trail);
}

int CZelView::StepsToExit() {
    if (!m_bSolved) {
        m_maze.Solve();  // the route, not shown
    }
    return StepsOnToExit(m_maze, m_trail);
}

void CZelView::OnWhereAmI() {
    if (!m_bHaveMaze) {
        Say(GetAccessibleDescription());
        return;
    }
    const CString text = WhereWords(PlaceText(), m_nTrailMoves, StepsToExit());
    Say(text);
}

CString CZelView::NewMazeText() const {
    return NewMazeWords(m_maze, ShownSize(), m_level);
}
