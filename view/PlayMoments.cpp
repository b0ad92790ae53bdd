// SPDX-License-Identifier: MIT
// Going back and forward through what was on show: Undo and Redo through
// every change, Previous and Next Maze through the mazes, trails included.
#include "AfxIds.h"
#include "Frame.h"
#include "WinApp.h"
#include "ZelView.h"

void CZelView::TakeMoment(PlayMoment& moment) const {
    moment.Take(m_bHaveMaze ? MazeRingsOfGrid(m_maze.m_nRings) : 0,
                m_bHaveMaze ? m_maze.LastSeed() : 0, m_trail, m_nTrailMoves, m_bWon,
                m_bHaveMaze ? m_maze.Kind() : MazeKind{});
}

// Called after a change is complete, since the moment is read from the maze and trail as they
// stand now.
void CZelView::RecordMoment() {
    if (m_play.Empty()) {
        m_play.Next() = PlayMoment();  // before the first change: no maze
    }
    TakeMoment(m_play.Next());
}

void CZelView::ShowMoment(const PlayMoment& moment) {
    if (moment.mazeRings == 0) {
        if (m_bHaveMaze) {
            ShowNoMaze();
        }
        return;
    }
    const bool sameMaze = IsMazeOnShow(moment);
    if (!sameMaze) {
        ShowMazeFromNumber(moment.mazeRings, moment.seed, moment.kind);
    } else {
        ClearTrail();
        InvalidateRgn(nullptr, TRUE);
    }
    moment.DrawTrail(m_maze, m_trail);
    m_nTrailMoves = moment.moves;
    m_bWon = moment.won;
    if (sameMaze) {
        EndPlayMessage();
        Say(PlaceText());
    } else {
        // The maze that came back is said as a new one is, then the trail.
        Say(m_trail.Length() > 0 ? NewMazeText() + ", " + PlaceText() : NewMazeText());
    }
}

void CZelView::EndPlayMessage() {
    if (!m_bPlayMessage) {
        return;
    }
    m_bPlayMessage = FALSE;
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->SetMessageText(AfxLoadString(AFX_IDS_IDLEMESSAGE).c_str());
    }
}

// Has to run before m_maze is overwritten. Clearing m_next means a fresh maze ends the way
// forward.
void CZelView::RememberShownMaze() {
    m_next.Clear();
    if (m_bHaveMaze) {
        TakeMoment(m_previous.Push());
    }
}

bool CZelView::IsMazeOnShow(const PlayMoment& moment) const {
    return m_bHaveMaze && moment.mazeRings == MazeRingsOfGrid(m_maze.m_nRings) &&
           moment.seed == m_maze.LastSeed() && moment.kind == m_maze.Kind();
}

// Undo can bring back a maze that was kept when it went; coming to it again
// on the stack would be a step that changes nothing.
bool CZelView::HasOtherMaze(const CMomentStack<kHistory>& stack) const {
    for (int depth = 0; depth < stack.Count(); depth++) {
        if (!IsMazeOnShow(stack.Below(depth))) {
            return true;
        }
    }
    return false;
}

// The maze on show goes on one stack, the top of the other comes back.
void CZelView::StepThroughMazes(CMomentStack<kHistory>& from, CMomentStack<kHistory>& to) {
    while (from.Count() > 0 && IsMazeOnShow(from.Below(0))) {
        from.Pop();
    }
    if (from.Count() == 0) {
        return;
    }
    if (m_bHaveMaze) {
        TakeMoment(to.Push());
    }
    ShowMoment(from.Pop());
    RecordMoment();
}

void CZelView::OnGeneratePrevious() {
    StepThroughMazes(m_previous, m_next);
}

void CZelView::OnUpdateGeneratePrevious(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasOtherMaze(m_previous));
}

void CZelView::OnGenerateNext() {
    StepThroughMazes(m_next, m_previous);
}

void CZelView::OnUpdateGenerateNext(CCmdUI* pCmdUI) {
    pCmdUI->Enable(HasOtherMaze(m_next));
}

void CZelView::OnUndo() {
    if (m_play.CanUndo()) {
        ShowMoment(m_play.Undo());
    }
}

void CZelView::OnUpdateUndo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_play.CanUndo());
}

void CZelView::OnRedo() {
    if (m_play.CanRedo()) {
        ShowMoment(m_play.Redo());
    }
}

void CZelView::OnUpdateRedo(CCmdUI* pCmdUI) {
    pCmdUI->Enable(m_play.CanRedo());
}
