// SPDX-License-Identifier: MIT
// The maze canvas on a device context: the window, a printed page, a bitmap,
// a palette picture or PDF. Points are placed as the program always placed them: whole logical
// units, cut toward zero from the centre, the slot boundaries' sines and
// cosines taken once.
#pragma once

#include <vector>

#include "DcBase.h"
#include "MazeCanvas.h"
#include "MazeGeometry.h"

class CDcCanvas final : public MazeCanvas {
public:
    // The maze's centre at (xOff, yOff) in logical units, y up; a ring of
    // `slots` slots, each slotAngle radians.
    CDcCanvas(CDcBase* pDC, int slots, double slotAngle, int xOff, int yOff);
    // The context gets back the pen it had.
    ~CDcCanvas() override;
    CDcCanvas(const CDcCanvas&) = delete;
    CDcCanvas& operator=(const CDcCanvas&) = delete;

    void SetPen(const Pen& pen) override;
    void RingWalls(double radius, int from, int count) override;
    void RadialWalls(int slot, int from, int to, int ringWidth) override;
    void Radial(int slot, double from, double to) override;
    void MoveTo(double radius, double slot) override;
    void LineTo(double radius, double slot) override;
    int ShownArcs(double radius, int slots, SlotSpan arcs[2]) override;
    SlotSpan ShownRings(int slot, int ringWidth, int rings) override;

private:
    // A point on a slot boundary, from the table.
    CPoint AtBoundary(double radius, int slot) {
        if (!m_tableMade) {
            MakeTable();
        }
        return {m_xOff + static_cast<int>(radius * m_sin[slot]),
                m_yOff + static_cast<int>(radius * m_cos[slot])};
    }
    void MakeTable();
    // A line along a slot boundary, placed exactly.
    void ExactLine(double slot, double from, double to);
    CPoint At(double radius, double slot) const;
    // Whether the context holds only some rows, and which logical heights a
    // line of this pen must reach to show on them.
    bool Culls() {
        if (m_shownMapping != m_pDC->MappingGeneration()) {
            FindShownHeights();
        }
        return m_culls;
    }
    void FindShownHeights();

    CDcBase* m_pDC;
    // Whether the context draws true curves: rings as arcs and every point
    // exact, so that walls meet the arcs they end on.
    bool m_exact;
    CPen* m_pOldPen = nullptr;
    bool m_penSelected = false;
    CPen m_pen;
    int m_nSlots;
    double m_slotAngle;
    int m_xOff, m_yOff;
    // Every wall starts and ends on a slot boundary: the sines and cosines of
    // those angles once, instead of once a wall. The window's grid keeps
    // them here; a poster's has more.
    bool m_tableMade = false;
    double m_sinFixed[MAZE_MAX_SLOTS + 1];
    double m_cosFixed[MAZE_MAX_SLOTS + 1];
    std::vector<double> m_sinGrown, m_cosGrown;
    const double* m_sin = m_sinFixed;
    const double* m_cos = m_cosFixed;
    // The logical heights a line of this canvas's pen must reach to show,
    // and the mapping they were found for (none after a new pen).
    bool m_culls = false;
    int m_shownLow = 0;
    int m_shownHigh = 0;
    unsigned m_shownMapping = ~0u;
};
