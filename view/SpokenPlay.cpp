// SPDX-License-Identifier: MIT
// What a player who cannot see the maze hears: where the trail's end is and
// which ways are open, a wall, a step back, a new maze, the exit. The texts
// carry no colons or semicolons, which screen readers read out.
#include <string>

#include "ZelView.h"

namespace {

// The hour on a clock face of the middle of a cell, 12 at the top.
int ClockHour(const CMaze& maze, int slot, int ring) {
    const int twice = (2 * slot + maze.m_span[ring]) * 12;  // twice the hour, times m_nSlots
    const int hour = (twice + maze.m_nSlots) / (2 * maze.m_nSlots) % 12;
    return hour == 0 ? 12 : hour;
}

CString Steps(int n) {
    return std::to_string(n) + (n == 1 ? " step" : " steps");
}

}  // namespace

CString CZelView::CellText(const CMaze& maze, int slot, int ring) {
    CString text = "ring " + std::to_string(ring - maze.m_startRing + 1) + " of " +
                   std::to_string(maze.m_nRings - 1 - maze.m_startRing) + ", " +
                   std::to_string(ClockHour(maze, slot, ring)) + " o'clock";
    // A ring of more cells than the clock has hours has neighbours at the
    // same hour: each cell then has its number too, clockwise from the top.
    const int cells = maze.m_nSlots / maze.m_span[ring];
    if (cells > 12) {
        text += ", cell " + std::to_string(slot / maze.m_span[ring] + 1) + " of " +
                std::to_string(cells);
    }
    return text;
}

CString CZelView::PlaceText() const {
    const unsigned ways = m_trail.OpenWays(m_maze);
    CString text;
    if (m_trail.Length() == 0) {
        text = "centre";
    } else {
        const PathStep& end = m_trail.At(m_trail.Length() - 1);
        text = CellText(m_maze, end.slot, end.ring);
    }
    const unsigned outward = 1u << DIR_OUT_CW | 1u << DIR_OUT_CCW;
    const char* open = ", open ";
    auto add = [&](const char* way) {
        text += open;
        text += way;
        open = ", ";
    };
    if ((ways & outward) == outward) {
        add("out");
    } else if (ways & 1u << DIR_OUT_CW) {
        add("out clockwise");
    } else if (ways & 1u << DIR_OUT_CCW) {
        add("out anticlockwise");
    }
    if (ways & 1u << DIR_CW) {
        add("clockwise");
    }
    if (ways & 1u << DIR_CCW) {
        add("anticlockwise");
    }
    if (ways & 1u << DIR_IN) {
        add("in");
    }
    return text;
}

// Steps along the passages from the trail's end to the exit's cell. The trail
// is the one way from the centre to its end, so it follows the route for a
// while, and the way on goes back to where they part and along the route.
int CZelView::StepsToExit() {
    if (!m_bSolved) {
        m_maze.Solve();  // the route, not shown
    }
    const int exitCell = m_maze.m_nPathLen - 2;
    if (exitCell < 0) {
        return -1;
    }
    const int n = m_trail.Length();
    int shared = 0;
    while (shared < n && shared <= exitCell &&
           m_trail.At(shared).slot == m_maze.m_path[shared].slot &&
           m_trail.At(shared).ring == m_maze.m_path[shared].ring) {
        shared++;
    }
    return (n - shared) + (exitCell - shared + 1);
}

void CZelView::OnWhereAmI() {
    if (!m_bHaveMaze) {
        Say(GetAccessibleDescription());
        return;
    }
    CString text = PlaceText() + ", " + Steps(m_nTrailMoves) + " taken";
    const int toGo = StepsToExit();
    if (toGo >= 0) {
        text += ", " + Steps(toGo) + " to the exit";
    }
    Say(text);
}

CString CZelView::NewMazeText() const {
    return "Size " + std::to_string(ShownSize()) + " maze, number " +
           std::to_string(m_maze.LastSeed()) + ", " + std::to_string(m_maze.m_nCellsToVisit) +
           " rooms" + KindText(m_maze.Kind()) + DifficultyText();
}
