// SPDX-License-Identifier: MIT
// What a player who cannot see the maze hears: where the trail's end is and
// which ways are open, a wall, a step back, a new maze, the exit. The texts
// carry no colons or semicolons, which screen readers read out.
#include <string>

#include "KindWords.h"
#include "Translate.h"
#include "ZelView.h"

namespace {

// The hour on a clock face of the middle of a cell, 12 at the top.
int ClockHour(const CMaze& maze, int slot, int ring) {
    const int twice = (2 * slot + maze.m_span[ring]) * 12;  // twice the hour, times m_nSlots
    const int hour = (twice + maze.m_nSlots) / (2 * maze.m_nSlots) % 12;
    return hour == 0 ? 12 : hour;
}

}  // namespace

CString CZelView::CellText(const CMaze& maze, int slot, int ring) {
    // TRANSLATORS: where the trail's end is: its ring counted from the centre,
    // and the hour of a clock face it lies at.
    CString text = AfxFormat(AfxTr(N_("ring %d of %d, %d o'clock")), ring - maze.m_startRing + 1,
                             maze.m_nRings - 1 - maze.m_startRing, ClockHour(maze, slot, ring));
    // A ring of more cells than the clock has hours has neighbours at the
    // same hour: each cell then has its number too, clockwise from the top.
    const int cells = maze.m_nSlots / maze.m_span[ring];
    if (cells > 12) {
        text += AfxFormat(AfxTr(N_(", cell %d of %d")), slot / maze.m_span[ring] + 1, cells);
    }
    return text;
}

CString CZelView::PlaceText() const {
    const unsigned ways = m_trail.OpenWays(m_maze);
    CString text;
    if (m_trail.Length() == 0) {
        text = AfxTr(N_("centre"));
    } else {
        const PathStep& end = m_trail.At(m_trail.Length() - 1);
        text = CellText(m_maze, end.slot, end.ring);
    }
    const unsigned outward = 1u << DIR_OUT_CW | 1u << DIR_OUT_CCW;
    // TRANSLATORS: the first of the ways open from the trail's end; the
    // others follow it after commas.
    const char* open = AfxTr(N_(", open %s"));
    auto add = [&](const char* way) {
        text += AfxFormat(open, AfxTr(way));
        open = ", %s";
    };
    if ((ways & outward) == outward) {
        add(N_("out"));
    } else if (ways & 1u << DIR_OUT_CW) {
        add(N_("out clockwise"));
    } else if (ways & 1u << DIR_OUT_CCW) {
        add(N_("out anticlockwise"));
    }
    if (ways & 1u << DIR_CW) {
        add(N_("clockwise"));
    }
    if (ways & 1u << DIR_CCW) {
        add(N_("anticlockwise"));
    }
    if (ways & 1u << DIR_IN) {
        add(N_("in"));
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
    CString text =
        PlaceText() +
        AfxFormat(AfxTrPlural(", %d step taken", ", %d steps taken", m_nTrailMoves), m_nTrailMoves);
    const int toGo = StepsToExit();
    if (toGo >= 0) {
        text +=
            AfxFormat(AfxTrPlural(", %d step to the exit", ", %d steps to the exit", toGo), toGo);
    }
    Say(text);
}

CString CZelView::NewMazeText() const {
    // TRANSLATORS: said as a new maze is shown: its size, number and rooms.
    return AfxFormat(AfxTr(N_("Size %d maze, number %u, %d rooms")), ShownSize(), m_maze.LastSeed(),
                     m_maze.m_nCellsToVisit) +
           KindWords(m_maze.Kind()) + DifficultyText();
}
