// SPDX-License-Identifier: MIT
#include "DcCanvas.h"

#include <algorithm>
#include <cmath>

CDcCanvas::CDcCanvas(CDcBase* pDC, int slots, double slotAngle, int xOff, int yOff)
    : m_pDC(pDC),
      m_exact(pDC->DrawsTrueCurves()),
      m_nSlots(slots),
      m_slotAngle(slotAngle),
      m_xOff(xOff),
      m_yOff(yOff) {}

CDcCanvas::~CDcCanvas() {
    if (m_penSelected) {
        m_pDC->SelectObject(m_pOldPen);
    }
}

void CDcCanvas::SetPen(const Pen& pen) {
    m_pen.CreatePen(PS_SOLID, pen.width, pen.colour);
    CPen* old = m_pDC->SelectObject(&m_pen);
    if (!m_penSelected) {
        m_pOldPen = old;
        m_penSelected = true;
    }
    m_shownMapping = ~0u;  // the heights a line must reach depend on the pen
}

void CDcCanvas::MakeTable() {
    const double pi = 4.0 * std::atan(1.0);
    const int n = m_nSlots;
    double* sinAt = m_sinFixed;
    double* cosAt = m_cosFixed;
    if (n > MAZE_MAX_SLOTS) {
        m_sinGrown.resize(static_cast<size_t>(n) + 1);
        m_cosGrown.resize(static_cast<size_t>(n) + 1);
        sinAt = m_sinGrown.data();
        cosAt = m_cosGrown.data();
    }
    for (int s = 0; s <= n; s++) {
        const double theta = 2.0 * pi * s / n;
        sinAt[s] = std::sin(theta);
        cosAt[s] = std::cos(theta);
    }
    m_sin = sinAt;
    m_cos = cosAt;
    m_tableMade = true;
}

CPoint CDcCanvas::At(double radius, double slot) const {
    const double theta = slot * m_slotAngle;
    return {m_xOff + static_cast<int>(radius * std::sin(theta)),
            m_yOff + static_cast<int>(radius * std::cos(theta))};
}

void CDcCanvas::FindShownHeights() {
    m_shownMapping = m_pDC->MappingGeneration();
    int top = 0;
    int bottom = 0;
    m_culls = m_penSelected && m_pDC->HeldRows(top, bottom);
    if (!m_culls) {
        return;
    }
    // The held rows in logical units, widened by the pen and more than a
    // pixel's rounding either way.
    const CPoint a = m_pDC->DPtoLP({0, top});
    const CPoint b = m_pDC->DPtoLP({0, bottom});
    const int perPixel = std::abs(b.y - a.y) / std::max(1, bottom - top) + 1;
    const int margin = m_pen.m_nWidth + 4 * perPixel + 2;
    m_shownLow = std::min(a.y, b.y) - margin;
    m_shownHigh = std::max(a.y, b.y) + margin;
}

namespace {

// The first of [from, to) where a test that turns true once and stays true
// is true, or `to`.
template <class Test>
int FirstWhere(int from, int to, Test test) {
    while (from < to) {
        const int middle = from + (to - from) / 2;
        if (test(middle)) {
            to = middle;
        } else {
            from = middle + 1;
        }
    }
    return from;
}

// [from, to) widened by `more` either way, within [0, limit).
SlotSpan Widened(int from, int to, int more, int limit) {
    return {std::max(0, from - more), std::min(limit, to + more)};
}

}  // namespace

// A band of a poster holds few rows: the drawing looks only at the walls
// that can reach them, and the context still tests each line. Heights fall
// from the top of a circle round to its foot and rise again, and along a
// slot boundary they run one way: where a line can reach the band is found
// by halving, and a little more is looked at either way than the points'
// rounding could need.
int CDcCanvas::ShownArcs(double radius, int slots, SlotSpan arcs[2]) {
    if (!Culls() || slots % 2 != 0) {
        arcs[0] = {0, slots};
        return 1;
    }
    const auto y = [&](int slot) { return AtBoundary(radius, slot).y; };
    const int half = slots / 2;
    // Going down: the chord from slot s to s + 1 reaches the band when it
    // starts at or above its foot and ends at or below its top.
    const int downFrom = FirstWhere(0, half, [&](int s) { return y(s + 1) <= m_shownHigh; });
    const int downTo = FirstWhere(0, half, [&](int s) { return y(s) < m_shownLow; });
    const int upFrom = FirstWhere(half, slots, [&](int s) { return y(s + 1) >= m_shownLow; });
    const int upTo = FirstWhere(half, slots, [&](int s) { return y(s) > m_shownHigh; });
    int n = 0;
    for (const SlotSpan span :
         {Widened(downFrom, downTo, 2, slots), Widened(upFrom, upTo, 2, slots)}) {
        if (span.from >= span.to) {
            continue;
        }
        if (n > 0 && arcs[n - 1].to >= span.from) {
            arcs[n - 1].to = std::max(arcs[n - 1].to, span.to);
        } else {
            arcs[n++] = span;
        }
    }
    return n;
}

SlotSpan CDcCanvas::ShownRings(int slot, int ringWidth, int rings) {
    if (!Culls()) {
        return {0, rings};
    }
    const auto y = [&](int ring) { return AtBoundary(ring * ringWidth, slot).y; };
    // The line of ring j runs from y(j) to y(j + 1).
    if (y(rings) >= y(0)) {
        return Widened(FirstWhere(0, rings, [&](int j) { return y(j + 1) >= m_shownLow; }),
                       FirstWhere(0, rings, [&](int j) { return y(j) > m_shownHigh; }), 1, rings);
    }
    return Widened(FirstWhere(0, rings, [&](int j) { return y(j + 1) <= m_shownHigh; }),
                   FirstWhere(0, rings, [&](int j) { return y(j) < m_shownLow; }), 1, rings);
}

void CDcCanvas::RingWalls(double radius, int from, int count) {
    // One true curve where the context draws them; else a chord a slot,
    // each on its own: a printer joins those that meet.
    if (m_exact) {
        m_pDC->RingArc(m_xOff, m_yOff, radius, from * m_slotAngle, (from + count) * m_slotAngle);
        return;
    }
    CPoint a = AtBoundary(radius, from);
    for (int s = from; s < from + count; s++) {
        const CPoint b = AtBoundary(radius, s + 1);
        m_pDC->MoveTo(a.x, a.y);
        m_pDC->LineTo(b.x, b.y);
        a = b;
    }
}

void CDcCanvas::RadialWalls(int slot, int from, int to, int ringWidth) {
    if (m_exact) {
        ExactLine(slot, from * ringWidth, to * ringWidth);
        return;
    }
    CPoint a = AtBoundary(from * ringWidth, slot);
    for (int r = from; r < to; r++) {
        const CPoint b = AtBoundary((r + 1) * ringWidth, slot);
        m_pDC->MoveTo(a.x, a.y);
        m_pDC->LineTo(b.x, b.y);
        a = b;
    }
}

void CDcCanvas::Radial(int slot, double from, double to) {
    if (m_exact) {
        ExactLine(slot, from, to);
        return;
    }
    const CPoint a = AtBoundary(from, slot);
    const CPoint b = AtBoundary(to, slot);
    m_pDC->MoveTo(a.x, a.y);
    m_pDC->LineTo(b.x, b.y);
}

void CDcCanvas::ExactLine(double slot, double from, double to) {
    const double theta = slot * m_slotAngle;
    const double sin = std::sin(theta), cos = std::cos(theta);
    m_pDC->ExactMoveTo(m_xOff + from * sin, m_yOff + from * cos);
    m_pDC->ExactLineTo(m_xOff + to * sin, m_yOff + to * cos);
}

void CDcCanvas::MoveTo(double radius, double slot) {
    if (m_exact) {
        const double theta = slot * m_slotAngle;
        m_pDC->ExactMoveTo(m_xOff + radius * std::sin(theta), m_yOff + radius * std::cos(theta));
        return;
    }
    const CPoint p = At(radius, slot);
    m_pDC->MoveTo(p.x, p.y);
}

void CDcCanvas::LineTo(double radius, double slot) {
    if (m_exact) {
        const double theta = slot * m_slotAngle;
        m_pDC->ExactLineTo(m_xOff + radius * std::sin(theta), m_yOff + radius * std::cos(theta));
        return;
    }
    const CPoint p = At(radius, slot);
    m_pDC->LineTo(p.x, p.y);
}
