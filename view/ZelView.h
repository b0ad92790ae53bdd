// SPDX-License-Identifier: MIT
// The maze view: owns the maze, answers the size, Clear, Solve and Save
// commands, draws the maze, animates its solution and prints it.
#pragma once

#include <chrono>
#include <cstdio>

#include "Dc.h"
#include "Maze.h"
#include "MazePainter.h"
#include "MazeSizes.h"
#include "PlayHistory.h"
#include "PlayMarks.h"
#include "View.h"

class CZelView : public CView {
public:
    static constexpr const char* kClassName = "CZelView";
    CZelView();
    ~CZelView() override;
    const CRuntimeClass* GetRuntimeClass() const override { return RUNTIME_CLASS(CZelView); }
    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    // What the framework calls.
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    void OnInitialUpdate() override;
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo) override;
    void OnTimer(UINT nIDEvent) override;
    CString GetAccessibleName() const override;
    CString GetAccessibleDescription() const override;
    CString GetPrintTitle() const override;
    // High contrast draws on white or black, whichever the desktop is nearer.
    COLORREF GetBackgroundColour() const override;
    // Solving it yourself: a trail drawn from the centre with the mouse (or a
    // finger) and the arrow keys; reaching the exit is told in the status bar
    // with a short celebration. A new maze or Clear takes the trail away.
    void OnLButtonDown(UINT nFlags, CPoint point) override;
    void OnMouseMove(UINT nFlags, CPoint point) override;
    void OnLButtonUp(UINT nFlags, CPoint point) override;
    BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags) override;

    // Shows the seeded maze of that many rings, grown in that kind.
    void ShowMazeFromNumber(int mazeRings, uint32_t seed, MazeKind kind = {});
    int ShownSize() const;  // the size of the maze on show
    // A cell as said: its ring, its hour on a clock face, and in a ring of
    // more than twelve cells its number.
    static CString CellText(const CMaze& maze, int slot, int ring);
    void DrawMaze(CDC* pDC, int xOff, int yOff);
    // Draws the picture into the off-screen bitmap and writes it as a BMP
    // file; on failure the reason is in error and any old file is kept.
    BOOL WriteBitmapFile(const char* lpszPathName, CString& error);
    static constexpr UINT kCelebrationTimerId = 2;
    // A bump into a wall shows on that wall this long.
    static constexpr UINT kBumpTimerId = 3;
    static constexpr UINT kBumpMs = 300;

    // What the window shows, read by the frame and the tests.
    const CMaze& GetMaze() const { return m_maze; }
    BOOL HaveMaze() const { return m_bHaveMaze; }
    BOOL IsSolved() const { return m_bSolved; }
    SolveState GetSolveState() const { return m_solveState; }
    int GetSolveStep() const { return m_solveStep; }
    const CMazeTrail& GetTrail() const { return m_trail; }
    int CelebrationFlashesLeft() const { return m_nCelebration; }
    int GetTrailMoves() const { return m_nTrailMoves; }
    const MazeInk& GetInk() const { return *m_pInk; }
    // How new mazes are grown, and the difficulty of the one on show.
    const MazeKind& GetNewKind() const { return m_kind; }
    int GetDifficulty() const { return m_level; }
    // The off-screen picture Save draws into, once the window has one.
    const CBitmap* OffScreenBitmap() const { return m_pMemBitmap; }

private:
    // The commands, bound in the message table.
    static const AFX_MSGMAP_ENTRY kEntries[];
    void OnSize1() { NewMaze(MazeRingsOfSize(1)); }
    void OnSize2() { NewMaze(MazeRingsOfSize(2)); }
    void OnSize3() { NewMaze(MazeRingsOfSize(3)); }
    void OnSize4() { NewMaze(MazeRingsOfSize(4)); }
    void OnSize5() { NewMaze(MazeRingsOfSize(5)); }
    void OnSize6() { NewMaze(MazeRingsOfSize(6)); }
    void OnSize7() { NewMaze(MazeRingsOfSize(7)); }
    void OnSize8() { NewMaze(MazeRingsOfSize(8)); }
    void OnSize9() { NewMaze(MazeRingsOfSize(9)); }
    void OnClear();
    void OnSolve();
    void OnUpdateSolveMenu(CCmdUI* pCmdUI);
    void OnUpdateSolveButton(CCmdUI* pCmdUI);
    void OnFileSave();
    // File > Export: PNG, SVG or PDF of the maze as shown.
    void OnFileExport();
    // File > Worksheet: many mazes to print or save as a PDF.
    void OnFileWorksheet();
    // View > High Contrast Colours: a choice kept in the settings.
    void OnHighContrast();
    void OnUpdateHighContrast(CCmdUI* pCmdUI);
    // The maze's number (its seed) in the status bar, and Generate > Maze by
    // Number, which makes a numbered maze again.
    void OnUpdateMazeNumber(CCmdUI* pCmdUI);
    void OnGenerateByNumber();
    // Generate > Previous Maze: back through the last mazes shown, newest
    // first, route hidden, each with its trail; Next Maze forward again.
    void OnGeneratePrevious();
    void OnUpdateGeneratePrevious(CCmdUI* pCmdUI);
    void OnGenerateNext();
    void OnUpdateGenerateNext(CCmdUI* pCmdUI);
    // Maze > Undo and Redo: back and forward through every change of maze
    // and every step of the trail.
    // Generate > the styles and With Loops: how the next mazes are grown,
    // kept in the settings; the difficulty of the maze on show in its pane.
    void OnStyleClassic() { ChooseStyle(MazeStyle::Classic); }
    void OnStyleCorridors() { ChooseStyle(MazeStyle::Corridors); }
    void OnStyleBranches() { ChooseStyle(MazeStyle::Branches); }
    void OnStyleUniform() { ChooseStyle(MazeStyle::Uniform); }
    void OnUpdateStyleClassic(CCmdUI* pCmdUI) { CheckStyle(pCmdUI, MazeStyle::Classic); }
    void OnUpdateStyleCorridors(CCmdUI* pCmdUI) { CheckStyle(pCmdUI, MazeStyle::Corridors); }
    void OnUpdateStyleBranches(CCmdUI* pCmdUI) { CheckStyle(pCmdUI, MazeStyle::Branches); }
    void OnUpdateStyleUniform(CCmdUI* pCmdUI) { CheckStyle(pCmdUI, MazeStyle::Uniform); }
    void ChooseStyle(MazeStyle style);
    void CheckStyle(CCmdUI* pCmdUI, MazeStyle style) const;
    void OnStyleLoops();
    void OnUpdateStyleLoops(CCmdUI* pCmdUI);
    void OnUpdateDifficulty(CCmdUI* pCmdUI);
    void KeepKind() const;
    void OnUndo();
    void OnUpdateUndo(CCmdUI* pCmdUI);
    void OnRedo();
    void OnUpdateRedo(CCmdUI* pCmdUI);

    // Mazes and their history.
    void NewMaze(int mazeRings);
    CString MazeNumberText() const;  // "Maze 1134, size 5"
    // Keeps the maze on show, if any, for Previous Maze.
    void RememberShownMaze();
    void ShowNewMaze();
    void ShowNoMaze();
    static constexpr int kHistory = 20;
    void StepThroughMazes(CMomentStack<kHistory>& from, CMomentStack<kHistory>& to);
    bool IsMazeOnShow(const PlayMoment& moment) const;
    bool HasOtherMaze(const CMomentStack<kHistory>& stack) const;
    void TakeMoment(PlayMoment& moment) const;
    void RecordMoment();
    void ShowMoment(const PlayMoment& moment);
    void EndPlayMessage();  // the "Solved!" message goes with its maze

    // The trail.
    void ClearTrail();
    // The cell under a point of the window: ring -1 in the centre disc, -2
    // outside the maze.
    void CellAt(CPoint point, int& slot, int& ring);
    void TrailChanged();
    // For a screen reader: where the trail's end is and the ways open from
    // it; the W key adds the steps taken and the steps on to the exit.
    CString PlaceText() const;
    int StepsToExit();
    void OnWhereAmI();
    // "Size 5 maze, number 1134, 464 rooms, difficulty 6 of 10"
    CString NewMazeText() const;
    CString DifficultyText() const;  // ", difficulty 6 of 10"
    void OnCelebrationTick();
    void ShowBump(CellSide side);
    void OnBumpOver();

    // Drawing and files.
    SolutionShown Shown() const {
        return SolutionShown{m_bSolved != FALSE, m_solveState, m_solveStep, &m_trail};
    }
    MazeInk ShownInk(const CDC* pDC) const;  // the flash's, while it shows
    void DrawPathStep(int step, CDC* pDC, double ringWidth, double slotAngle, CPen* pPenA,
                      CPen* pPenB, int xOff, int yOff);
    // The status bar's message while a file is written ("Wait...", "Ready").
    static void ShowStatus(const char* text);
    static CString FileNameOf(const CString& path);  // the name after the last folder
    static void PutWord(unsigned value, std::FILE* stream);
    static void PutDword(unsigned value, std::FILE* stream);

    // The tests' one way in, for faults no person can cause.
    friend struct CZelViewProbe;

    CMaze m_maze;
    MazeKind m_kind;  // how new mazes are grown
    int m_level = 0;  // the difficulty of the maze on show
    BOOL m_bHaveMaze = FALSE;
    BOOL m_bSolved = FALSE;
    SolveState m_solveState = SolveState::Hidden;
    int m_solveStep = -1;
    CBitmap* m_pMemBitmap = nullptr;
    CDC* m_pMemDC = nullptr;
    const MazeInk* m_pInk = &kColourInk;  // the colours the maze is drawn in

    // Mazes shown before and after this one, and every change of play.
    CMomentStack<kHistory> m_previous;
    CMomentStack<kHistory> m_next;
    CPlayHistory m_play;
    BOOL m_bPlayMessage = FALSE;

    // The trail a person draws.
    CMazeTrail m_trail;
    BOOL m_bDraggingTrail = FALSE;
    int m_nTrailMoves = 0;  // every step drawn or taken back
    std::chrono::steady_clock::time_point m_trailStarted;
    int m_nCelebration = 0;  // flashes of the trail still to show
    // The game is won once: after the exit, steps no longer count.
    BOOL m_bWon = FALSE;
    BOOL m_bBump = FALSE;  // a bump shows on the head cell's side
    CellSide m_bumpSide = CellSide::Out;
};
