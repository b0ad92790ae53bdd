// SPDX-License-Identifier: MIT
#include "SpokenWords.h"

#include "KindWords.h"
#include "MazeDifficulty.h"
#include "Translate.h"

namespace {

// The hour on a clock face of the middle of a cell, 12 at the top.
int ClockHour(const CMaze& maze, int slot, int ring) {
    const int twice = (2 * slot + maze.m_span[ring]) * 12;  // twice the hour, times m_nSlots
    const int hour = (twice + maze.m_nSlots) / (2 * maze.m_nSlots) % 12;
    return hour == 0 ? 12 : hour;
}

}  // namespace

std::string CellWords(const CMaze& maze, int slot, int ring) {
    // TRANSLATORS: where the trail's end is: its ring counted from the centre,
    // and the hour of a clock face it lies at.
    std::string text =
        AfxFormat(AfxTr(N_("ring %d of %d, %d o'clock")), ring - maze.m_startRing + 1,
                  maze.m_nRings - 1 - maze.m_startRing, ClockHour(maze, slot, ring));
    // A ring of more cells than the clock has hours has neighbours at the
    // same hour: each cell then has its number too, clockwise from the top.
    const int cells = maze.m_nSlots / maze.m_span[ring];
    if (cells > 12) {
        text += AfxFormat(AfxTr(N_(", cell %d of %d")), slot / maze.m_span[ring] + 1, cells);
    }
    return text;
}

std::string PlaceWords(const CMaze& maze, const CMazeTrail& trail) {
    const unsigned ways = trail.OpenWays(maze);
    std::string text;
    if (trail.Length() == 0) {
        text = AfxTr(N_("centre"));
    } else {
        const PathStep& end = trail.At(trail.Length() - 1);
        text = CellWords(maze, end.slot, end.ring);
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

std::string WallWords(bool exit) {
    return AfxTr(exit ? N_("the exit") : N_("wall"));
}

std::string BackWords(const std::string& place) {
    // TRANSLATORS: a step back along the trail, then where it now ends.
    return AfxFormat(AfxTr(N_("back, %s")), place.c_str());
}

std::string SpokenDifficulty(int level) {
    return AfxFormat(AfxTr(N_(", difficulty %d of %d")), level, kHardest);
}

std::string NewMazeWords(const CMaze& maze, int size, int level) {
    // TRANSLATORS: said as a new maze is shown: its size, number and rooms.
    return AfxFormat(AfxTr(N_("Size %d maze, number %u, %d rooms")), size, maze.LastSeed(),
                     maze.m_nCellsToVisit) +
           KindWords(maze.Kind()) + SpokenDifficulty(level);
}

std::string WhereWords(const std::string& place, int taken, int toGo) {
    std::string text =
        place + AfxFormat(AfxTrPlural(", %d step taken", ", %d steps taken", taken), taken);
    if (toGo >= 0) {
        text +=
            AfxFormat(AfxTrPlural(", %d step to the exit", ", %d steps to the exit", toGo), toGo);
    }
    return text;
}

// The trail is the one way from the centre to its end, so it follows the
// route for a while, and the way on goes back to where they part and along
// the route.
int StepsOnToExit(const CMaze& maze, const CMazeTrail& trail) {
    const int exitCell = maze.m_nPathLen - 2;
    if (exitCell < 0) {
        return -1;
    }
    const int n = trail.Length();
    int shared = 0;
    while (shared < n && shared <= exitCell && trail.At(shared).slot == maze.m_path[shared].slot &&
           trail.At(shared).ring == maze.m_path[shared].ring) {
        shared++;
    }
    return (n - shared) + (exitCell - shared + 1);
}

std::string SolvedWords(int seconds, int steps) {
    // TRANSLATORS: the time a maze took, in seconds, or minutes and seconds.
    const std::string time = seconds < 60
                                 ? AfxFormat(AfxTr(N_("%d s")), seconds)
                                 : AfxFormat(AfxTr(N_("%d min %d s")), seconds / 60, seconds % 60);
    return AfxFormat(AfxTrPlural("Solved! %s, %d step", "Solved! %s, %d steps", steps),
                     time.c_str(), steps);
}
