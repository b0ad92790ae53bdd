// SPDX-License-Identifier: MIT
// How far a batch has got, on standard error: on a terminal one line redrawn
// in place (done of total, rate, time left); elsewhere a plain line now and
// then, so that logs stay readable.
#pragma once

#include <chrono>
#include <cstdio>

class ProgressLine {
public:
    ProgressLine(std::FILE* out, int total);
    // After each maze: k mazes of the total are done.
    void Done(int k);
    // Takes the line off the screen, before other output to the terminal.
    void Clear();

private:
    std::FILE* m_out;
    int m_total;
    bool m_terminal;
    bool m_onScreen = false;
    std::chrono::steady_clock::time_point m_start;
    std::chrono::steady_clock::time_point m_shown;
};
