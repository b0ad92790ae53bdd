// What the batch and its worksheet share: the ink and the shown route of a
// maze, the words for its size, and holding back interrupts while a finished
// file is put in place and counted.
#pragma once

#include <signal.h>

#include <csignal>
#include <string>

#include "CliOptions.h"
#include "Maze.h"
#include "MazeGeometry.h"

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

// The ink for one maze: its walls as thick as asked, for its ring width.
template <class M>
MazeInk InkFor(const CliOptions& o, const M& maze) {
    return o.wallWidth ? WithWallWidth(InkOf(o), maze, *o.wallWidth) : InkOf(o);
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
