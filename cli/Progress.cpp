// SPDX-License-Identifier: MIT
#include "Progress.h"

#include <unistd.h>

#include <algorithm>

#include "Translate.h"

namespace {

// Reports a batch's progress in a way the constructor settles: nothing for a small batch, a plain
// line about every tenth of the way when the output is no terminal, or one line redrawn in place.
// Done moves the report on, and m_onScreen tells Clear whether an unfinished line needs wiping.
constexpr int kFewestToReport = 50;     // smaller batches finish before a report helps
constexpr double kRedrawSeconds = 0.1;  // a terminal line at most ten times a second

}  // namespace

// m_terminal is worked out from m_out, so m_out must stay declared before it.
ProgressLine::ProgressLine(std::FILE* out, int total)
    : m_out(total >= kFewestToReport ? out : nullptr),
      m_total(total),
      m_terminal(m_out && isatty(fileno(m_out))),
      m_start(std::chrono::steady_clock::now()),
      m_shown(m_start) {}

void ProgressLine::Done(int k) {
    if (!m_out) {
        return;
    }
    if (!m_terminal) {
        // A total of 57 gives a step of 5: lines at 5, 10 and on to 55, then at 57.
        const int step = std::max(1, m_total / 10);
        if (k % step == 0 || k == m_total) {
            std::fprintf(m_out, "quenmar-cli: %s\n",
                         AfxFormat(AfxTr(N_("%d of %d mazes")), k, m_total).c_str());
        }
        return;
    }
    const auto now = std::chrono::steady_clock::now();
    const double sinceShown = std::chrono::duration<double>(now - m_shown).count();
    // The last maze skips the time limit, so the closing line is shown however soon it comes.
    if (k != m_total && sinceShown < kRedrawSeconds) {
        return;
    }
    m_shown = now;
    const double elapsed = std::chrono::duration<double>(now - m_start).count();
    const double rate = elapsed > 0 ? k / elapsed : 0;
    // With 40 of 100 done in 5 s the rate is 8, and the 60 left need 7.5 s, shown as 8.
    const int left = rate > 0 ? static_cast<int>((m_total - k) / rate + 0.5) : 0;
    // The line is rewritten whole, and cleared to its end, each time.
    const std::string done =
        AfxFormat(AfxTr(N_("%d of %d mazes, %.0f a second, ")), k, m_total, rate);
    if (k == m_total) {
        std::fprintf(m_out, "\rquenmar-cli: %s%s\033[K\n", done.c_str(),
                     AfxFormat(AfxTr(N_("done in %.1f s")), elapsed).c_str());
    } else {
        std::fprintf(m_out, "\rquenmar-cli: %s%s\033[K", done.c_str(),
                     AfxFormat(AfxTr(N_("about %d s left")), left).c_str());
    }
    m_onScreen = k != m_total;
    std::fflush(m_out);
}

void ProgressLine::Clear() {
    if (m_onScreen) {
        std::fputs("\r\033[K", m_out);
        std::fflush(m_out);
        m_onScreen = false;
    }
}
