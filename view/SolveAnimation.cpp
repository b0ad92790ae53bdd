// SPDX-License-Identifier: MIT
// Solve shows or hides the path one step per timer tick, and reverses it
// when given again mid-way.
#include "MazePainter.h"
#include "Translate.h"
#include "ZelView.h"

// Runs the solution animation by splitting it in two: the Solve command changes m_solveState and
// m_solveStep, and the timer does the drawing. Each tick while Drawing or Erasing paints one step
// of the route and moves m_solveStep one on or one back, until the state becomes Shown at the
// path's length or Hidden at -1. The menu item and the button read the same state for their check
// marks. OnTimer also hands the celebration and bump timers to their own handlers.
void CZelView::OnSolve() {
    if (!m_bHaveMaze) {
        return;
    }
    if (!m_bSolved) {
        m_maze.Solve();
        m_bSolved = TRUE;
        m_solveState = SolveState::Drawing;
        m_solveStep = 0;
        return;
    }
    switch (m_solveState) {
        case SolveState::Hidden:
            m_solveState = SolveState::Drawing;
            m_solveStep = 0;
            break;
        case SolveState::Drawing:
            m_solveState = SolveState::Erasing;
            break;
        case SolveState::Erasing:
            m_solveState = SolveState::Drawing;
            break;
        case SolveState::Shown:
            // A finished route leaves m_solveStep equal to the path's length, which OnTimer takes
            // as nothing to draw. With 10 steps it goes from 10 to 9, the last step drawn, and
            // erasing can begin.
            m_solveStep--;
            m_solveState = SolveState::Erasing;
            break;
    }
}

void CZelView::OnUpdateSolveMenu(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_bHaveMaze && m_solveState != SolveState::Hidden ? 1 : 0);
}

void CZelView::OnUpdateSolveButton(CCmdUI* pCmdUI) {
    if (!m_bHaveMaze) {
        pCmdUI->SetCheck(2);
    } else {
        pCmdUI->SetCheck(m_solveState != SolveState::Hidden ? 1 : 0);
    }
}

void CZelView::OnTimer(UINT nIDEvent) {
    if (nIDEvent == kCelebrationTimerId) {
        OnCelebrationTick();
        return;
    }
    if (nIDEvent == kBumpTimerId) {
        OnBumpOver();
        return;
    }
    const int length = m_maze.m_nPathLen;
    // This test comes before any drawing, so DrawPathStep gets an index from 0 to length - 1.
    if (m_solveStep < 0 || m_solveStep >= length ||
        (m_solveState != SolveState::Drawing && m_solveState != SolveState::Erasing)) {
        Default();  // the route is wholly shown or hidden: nothing to draw
        return;
    }
    CDC* pDC = GetDC();
    OnPrepareDC(pDC, nullptr);
    const double ringWidth = RingWidth(m_maze);
    const double slotAngle = SlotAngle(m_maze);
    const MazeInk ink = ShownInk(pDC);
    CPen greenPen(PS_SOLID, kPathWidth, ink.pathA);
    CPen bluePen(PS_SOLID, kPathWidth, ink.pathB);
    CPen erasePen(PS_SOLID, kPathWidth, GetBackgroundColour());
    const int i = m_solveStep;
    if (m_solveState == SolveState::Drawing) {
        m_solveStep = i + 1;
        DrawPathStep(i, pDC, ringWidth, slotAngle, &greenPen, &bluePen, 0, 0);
        if (m_solveStep >= length) {
            m_solveState = SolveState::Shown;
            Say(AfxTr(N_("Solution shown")));
        }
    } else if (m_solveState == SolveState::Erasing) {
        m_solveStep = i - 1;
        // Erasing is drawing the same step again in the background colour, which also wipes
        // whatever lay beneath it.
        DrawPathStep(i, pDC, ringWidth, slotAngle, &erasePen, &erasePen, 0, 0);
        if (m_trail.Length() > 0) {
            // The trail under the route shows again where the route leaves.
            PaintInkedTrail(pDC, m_maze, m_trail, ink, 0, 0);
        }
        if (m_solveStep < 0) {
            m_solveState = SolveState::Hidden;
            Say(AfxTr(N_("Solution taken back")));
        }
    }
    ReleaseDC(pDC);
    Default();
}
