// What the batch and its worksheet share: the ink and the shown route of a
// maze, the words for its size, and holding back interrupts while a finished
// file is put in place and counted.
#pragma once

#include <signal.h>

#include <algorithm>
#include <cmath>
#include <csignal>
#include <string>

#include "CliOptions.h"
#include "Maze.h"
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

// The ink for one maze: its walls as thick as asked, for its ring width;
// the window's pen for the window's sizes, and walls that follow the ring
// width above them.
template <class M>
MazeInk InkFor(const CliOptions& o, const M& maze) {
    if (o.wallWidth) {
        return WithWallWidth(InkOf(o), maze, *o.wallWidth);
    }
    if (o.mazeRings > MazeRingsOfSize(kLargestSize)) {
        return WithWallWidth(InkOf(o), maze, kLargeMazeWallFraction);
    }
    return InkOf(o);
}

// How thick the walls are drawn, in units, for a maze of the options' rings:
// what InkFor gives, before any maze is made.
inline int WallUnitsOf(const CliOptions& o) {
    const int ring = RingUnitsOf(o.mazeRings);
    if (o.wallWidth) {
        return std::max(1, static_cast<int>(std::lround(*o.wallWidth * ring)));
    }
    if (o.mazeRings > MazeRingsOfSize(kLargestSize)) {
        return std::max(1, static_cast<int>(std::lround(kLargeMazeWallFraction * ring)));
    }
    return InkOf(o).wallWidth;
}

// The narrowest raster picture that shows every passage of the options' mazes.
inline int SmallestPixels(const CliOptions& o) {
    return SmallestPixelsFor(o.mazeRings, WallUnitsOf(o));
}

template <class M>
SolutionShown Shown(const M& maze, bool solution) {
    return solution ? SolutionShown{TRUE, 3, maze.m_nPathLen} : SolutionShown{};
}

inline std::string Describe(const CliOptions& o) {
    return o.size ? "size " + std::to_string(o.size) : std::to_string(o.mazeRings) + " rings";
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
