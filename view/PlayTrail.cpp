// SPDX-License-Identifier: MIT
// Solving the maze on screen: the trail follows the pointer or the arrow
// keys through open passages, and reaching the exit is celebrated.
#include <cmath>
#include <string>

#include "Frame.h"
#include "ScreenInk.h"
#include "SpokenWords.h"
#include "TrailPointer.h"
#include "ZelView.h"

namespace {

constexpr UINT kCelebrationPeriodMs = 120;
constexpr int kCelebrationFlashes = 10;
constexpr COLORREF kCelebrationColour = RGB(255, 196, 0);

}  // namespace

void CZelView::ClearTrail() {
    if (m_nCelebration > 0) {
        KillTimer(kCelebrationTimerId);
        m_nCelebration = 0;
    }
    m_trail.Reset();
    m_bDraggingTrail = FALSE;
    m_nTrailMoves = 0;
    m_bWon = FALSE;
    OnBumpOver();
}

void CZelView::ShowBump(CellSide side) {
    if (m_trail.Length() == 0) {
        return;  // the centre's wall is all round it: nothing to point at
    }
    m_bBump = TRUE;
    m_bumpSide = side;
    SetTimer(kBumpTimerId, kBumpMs, nullptr);
    InvalidateRgn(nullptr, TRUE);
}

void CZelView::OnBumpOver() {
    if (m_bBump) {
        m_bBump = FALSE;
        KillTimer(kBumpTimerId);
        InvalidateRgn(nullptr, TRUE);
    }
}

void CZelView::CellAt(CPoint point, int& slot, int& ring) {
    CClientDC dc(this);
    OnPrepareDC(&dc, nullptr);
    const CPoint p = dc.DPtoLP(point);
    CellAtPoint(m_maze, p.x, p.y, slot, ring);
}

// Pressing in the centre disc or on the trail picks up the pencil; a press
// next to the trail's end draws on to there.
void CZelView::OnLButtonDown(UINT, CPoint point) {
    if (!m_bHaveMaze) {
        return;
    }
    int slot, ring;
    CellAt(point, slot, ring);
    if (ring == -2) {
        return;
    }
    m_bDraggingTrail = TRUE;
    if (ring >= 0 && m_trail.MoveTo(m_maze, slot, ring)) {
        TrailChanged();
    }
}

void CZelView::OnMouseMove(UINT nFlags, CPoint point) {
    if (!m_bDraggingTrail || !(nFlags & MK_LBUTTON) || !m_bHaveMaze) {
        m_bDraggingTrail = FALSE;
        return;
    }
    int slot, ring;
    CellAt(point, slot, ring);
    if (ring != -2 && m_trail.MoveTo(m_maze, slot, ring)) {
        TrailChanged();
    }
}

void CZelView::OnLButtonUp(UINT, CPoint) {
    m_bDraggingTrail = FALSE;
}

// Up out, Down in, Right clockwise, Left anticlockwise; Shift with Right or
// Left steps out into the outer cell on that side. W says where the trail is.
BOOL CZelView::OnKeyDown(UINT nChar, UINT, UINT nFlags) {
    if (!m_bHaveMaze) {
        return FALSE;
    }
    using Key = CMazeTrail::Key;
    const bool shift = (nFlags & MK_SHIFT) != 0;
    Key key;
    switch (nChar) {
        case VK_LEFT:
            key = shift ? Key::OutAnticlockwise : Key::Anticlockwise;
            break;
        case VK_RIGHT:
            key = shift ? Key::OutClockwise : Key::Clockwise;
            break;
        case VK_UP:
            key = Key::Out;
            break;
        case VK_DOWN:
            key = Key::In;
            break;
        case 'W':
            OnWhereAmI();
            return TRUE;
        default:
            return FALSE;
    }
    const int before = m_trail.Length();
    if (!m_trail.Press(m_maze, key)) {
        // Up at the exit's cell leads out through the exit, not into a wall.
        const bool exit = key == Key::Out && m_trail.ReachedExit(m_maze);
        Say(WallWords(exit));
        if (!exit) {
            ShowBump(key == Key::Clockwise       ? CellSide::Clockwise
                     : key == Key::Anticlockwise ? CellSide::Anticlockwise
                     : key == Key::In            ? CellSide::In
                                                 : CellSide::Out);
        }
        return TRUE;
    }
    OnBumpOver();
    const BOOL wonBefore = m_bWon;
    TrailChanged();
    if (m_bWon == wonBefore) {  // a win says its own
        Say(m_trail.Length() < before ? BackWords(PlaceText()) : PlaceText());
    }
    return TRUE;  // an arrow that meets a wall still belongs to the maze
}

void CZelView::TrailChanged() {
    // The game is won once: from then on the time and steps stay the win's.
    const bool wins = !m_bWon && m_trail.ReachedExit(m_maze);
    if (!m_bWon) {
        if (m_nTrailMoves == 0) {
            m_trailStarted = std::chrono::steady_clock::now();
        }
        m_nTrailMoves++;
    }
    m_bWon = m_bWon || wins;
    RecordMoment();
    InvalidateRgn(nullptr, TRUE);
    if (!wins) {
        return;
    }
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(
                             std::chrono::steady_clock::now() - m_trailStarted)
                             .count();
    const std::string text = SolvedWords(static_cast<int>(seconds), m_nTrailMoves);
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->SetMessageText(text.c_str());
        m_bPlayMessage = TRUE;
    }
    Say(text);
    m_bDraggingTrail = FALSE;
    m_nCelebration = kCelebrationFlashes;
    SetTimer(kCelebrationTimerId, kCelebrationPeriodMs, nullptr);
}

// The trail flashes gold, edged in black so that it stands out on white,
// and back a few times, then stays.
void CZelView::OnCelebrationTick() {
    if (m_nCelebration > 0) {
        m_nCelebration--;
        InvalidateRgn(nullptr, TRUE);
    }
    if (m_nCelebration <= 0) {
        KillTimer(kCelebrationTimerId);
        m_nCelebration = 0;
    }
}

COLORREF CZelView::GetBackgroundColour() const {
    return ScreenBackground(m_pInk == &kContrastInk, CView::GetBackgroundColour());
}

MazeInk CZelView::ShownInk(const CDC* pDC) const {
    if (pDC->IsPrinting()) {
        return *m_pInk;
    }
    MazeInk ink = ScreenInk(*m_pInk, m_pInk == &kContrastInk, GetBackgroundColour());
    if (m_nCelebration % 2 == 1) {
        ink.trail = kCelebrationColour;
        ink.casedTrail = true;
    }
    return ink;
}
