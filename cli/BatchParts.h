// SPDX-License-Identifier: MIT
// What the batch and its worksheet share: the ink and the shown route of a
// maze, the words for its size, and holding back interrupts while a finished
// file is put in place and counted.
#pragma once

#include <signal.h>

#include <csignal>
#include <optional>
#include <string>

#include "CliOptions.h"
#include "Maze.h"
#include "MazeDifficulty.h"
#include "MazeGeometry.h"
#include "MazeSizes.h"

inline const MazeInk& InkOf(const CliOptions& o) {
    switch (o.ink) {
        case Ink::Black:
            return kBlackInk;
        case Ink::Contrast:
            return kContrastInk;
        case Ink::Colour:
            break;
    }
    return kColourInk;
}

// The walls' thickness as a fraction of the ring width: as asked, or for
// mazes above the window's sizes a poster's; none keeps the window's pen.
inline std::optional<double> WallFractionOf(const CliOptions& o) {
    if (o.wallWidth) {
        return o.wallWidth;
    }
    if (o.mazeRings > MazeRingsOfSize(kLargestSize)) {
        return kLargeMazeWallFraction;
    }
    return std::nullopt;
}

// The ink for one maze: its walls as thick as WallFractionOf says, for its
// ring width.
inline MazeInk InkFor(const CliOptions& o, const MazeFace& maze, const MazeInk& ink) {
    const std::optional<double> fraction = WallFractionOf(o);
    MazeInk inked = fraction ? WithWallWidth(ink, maze, *fraction) : ink;
    inked.marks = o.marks;
    if (o.routeWidth) {
        inked.pathWidth = WallUnitsFor(*o.routeWidth, RingWidth(maze));
    }
    return inked;
}
inline MazeInk InkFor(const CliOptions& o, const MazeFace& maze) {
    return InkFor(o, maze, InkOf(o));
}

// How thick InkFor draws the walls, in units, before any maze is made.
inline int WallUnitsOf(const CliOptions& o) {
    const std::optional<double> fraction = WallFractionOf(o);
    return fraction ? WallUnitsFor(*fraction, RingWidthOfGrid(GridRingsOf(o.mazeRings)))
                    : InkOf(o).wallWidth;
}

// The narrowest raster picture that shows every passage of the options' mazes.
inline int SmallestPixels(const CliOptions& o) {
    return SmallestPixelsFor(o.mazeRings, WallUnitsOf(o));
}

inline SolutionShown Shown(const MazeFace& maze, bool solution) {
    return solution ? SolutionShown{true, SolveState::Shown, maze.RouteLength()} : SolutionShown{};
}

// "size 7", "30 rings", "size 4, long corridors", as the window names it.
inline std::string Describe(const CliOptions& o, const MazeRecipe& recipe) {
    return (o.asRings ? std::to_string(recipe.mazeRings) + " rings"
                      : "size " + std::to_string(SizeOfMazeRings(recipe.mazeRings))) +
           KindText(recipe.kind);
}

// Holds back Ctrl+C and the like while a finished file is put in place and
// counted, so that the count an interrupted run reports is the truth.
class SignalsHeld {
public:
    SignalsHeld() {
        sigset_t set;
        sigemptyset(&set);
        for (int sig : {SIGINT, SIGTERM, SIGHUP}) {
            sigaddset(&set, sig);
        }
        sigprocmask(SIG_BLOCK, &set, &m_old);
    }
    ~SignalsHeld() { sigprocmask(SIG_SETMASK, &m_old, nullptr); }
    SignalsHeld(const SignalsHeld&) = delete;
    SignalsHeld& operator=(const SignalsHeld&) = delete;

private:
    sigset_t m_old;
};

inline void Count(volatile std::sig_atomic_t* finished, int files = 1) {
    if (finished) {
        *finished = *finished + files;
    }
}
