// SPDX-License-Identifier: MIT
#include "ZelView.h"

#include <iterator>
#include <string>

#include "BitmapExport.h"
#include "FileDialog.h"
#include "Frame.h"
#include "KindWords.h"
#include "MazeDifficulty.h"
#include "MazeNumberDlg.h"
#include "MazePainter.h"
#include "SpokenWords.h"
#include "Translate.h"
#include "WinApp.h"
#include "resource.h"

namespace {

// Makes, describes and draws the maze in the window. A size command, a chosen number and Clear go
// the same way: RememberShownMaze keeps the old maze, m_maze is grown or cleared, ShowNewMaze or
// ShowNoMaze resets the play and asks for a redraw, and RecordMoment comes last. Drawing reads
// m_maze and Shown() and changes neither. m_kind describes the mazes to come, while m_maze.Kind()
// describes the one on show. OnInitialUpdate loads the settings, starts the solution timer and
// makes the off-screen bitmap that Save needs.
constexpr UINT kTimerId = 1;
constexpr UINT kTimerPeriodMs = 15;
// With Loops opens a third of a new maze's dead ends.
constexpr int kWindowLoopsPercent = 33;

}  // namespace

// Menu items and toolbar buttons have ids of their own, so the sizes, Clear and Solve are listed
// twice with the same handler. Solve has two update handlers because its button shows a third
// state when there is no maze.
const AFX_MSGMAP_ENTRY CZelView::kEntries[] = {
    ON_COMMAND(ID_GENERATE_SIZE1, &CZelView::OnSize1),
    ON_COMMAND(ID_BUTTON_SIZE1, &CZelView::OnSize1),
    ON_COMMAND(ID_GENERATE_SIZE2, &CZelView::OnSize2),
    ON_COMMAND(ID_BUTTON_SIZE2, &CZelView::OnSize2),
    ON_COMMAND(ID_GENERATE_SIZE3, &CZelView::OnSize3),
    ON_COMMAND(ID_BUTTON_SIZE3, &CZelView::OnSize3),
    ON_COMMAND(ID_GENERATE_SIZE4, &CZelView::OnSize4),
    ON_COMMAND(ID_BUTTON_SIZE4, &CZelView::OnSize4),
    ON_COMMAND(ID_GENERATE_SIZE5, &CZelView::OnSize5),
    ON_COMMAND(ID_BUTTON_SIZE5, &CZelView::OnSize5),
    ON_COMMAND(ID_GENERATE_SIZE6, &CZelView::OnSize6),
    ON_COMMAND(ID_BUTTON_SIZE6, &CZelView::OnSize6),
    ON_COMMAND(ID_GENERATE_SIZE7, &CZelView::OnSize7),
    ON_COMMAND(ID_BUTTON_SIZE7, &CZelView::OnSize7),
    ON_COMMAND(ID_GENERATE_SIZE8, &CZelView::OnSize8),
    ON_COMMAND(ID_BUTTON_SIZE8, &CZelView::OnSize8),
    ON_COMMAND(ID_GENERATE_SIZE9, &CZelView::OnSize9),
    ON_COMMAND(ID_BUTTON_SIZE9, &CZelView::OnSize9),
    ON_COMMAND(ID_MAZE_CLEAR, &CZelView::OnClear),
    ON_COMMAND(ID_BUTTON_CLEAR, &CZelView::OnClear),
    ON_COMMAND(ID_MAZE_SOLVE, &CZelView::OnSolve),
    ON_UPDATE_COMMAND_UI(ID_MAZE_SOLVE, &CZelView::OnUpdateSolveMenu),
    ON_COMMAND(ID_BUTTON_SOLVE, &CZelView::OnSolve),
    ON_UPDATE_COMMAND_UI(ID_BUTTON_SOLVE, &CZelView::OnUpdateSolveButton),
    ON_COMMAND(ID_FILE_SAVE, &CZelView::OnFileSave),
    ON_COMMAND(ID_FILE_EXPORT, &CZelView::OnFileExport),
    ON_COMMAND(ID_FILE_WORKSHEET, &CZelView::OnFileWorksheet),
    ON_COMMAND(ID_FILE_PRINT, &CView::OnFilePrint),
    ON_COMMAND(ID_FILE_PRINT_DIRECT, &CView::OnFilePrint),
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CView::OnFilePrintPreview),
    ON_COMMAND(ID_VIEW_HIGH_CONTRAST, &CZelView::OnHighContrast),
    ON_UPDATE_COMMAND_UI(ID_VIEW_HIGH_CONTRAST, &CZelView::OnUpdateHighContrast),
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_MAZE, &CZelView::OnUpdateMazeNumber),
    ON_COMMAND(ID_GENERATE_BY_NUMBER, &CZelView::OnGenerateByNumber),
    ON_COMMAND(ID_GENERATE_PREVIOUS, &CZelView::OnGeneratePrevious),
    ON_UPDATE_COMMAND_UI(ID_GENERATE_PREVIOUS, &CZelView::OnUpdateGeneratePrevious),
    ON_COMMAND(ID_GENERATE_NEXT, &CZelView::OnGenerateNext),
    ON_UPDATE_COMMAND_UI(ID_GENERATE_NEXT, &CZelView::OnUpdateGenerateNext),
    ON_COMMAND(ID_STYLE_CLASSIC, &CZelView::OnStyleClassic),
    ON_UPDATE_COMMAND_UI(ID_STYLE_CLASSIC, &CZelView::OnUpdateStyleClassic),
    ON_COMMAND(ID_STYLE_CORRIDORS, &CZelView::OnStyleCorridors),
    ON_UPDATE_COMMAND_UI(ID_STYLE_CORRIDORS, &CZelView::OnUpdateStyleCorridors),
    ON_COMMAND(ID_STYLE_BRANCHES, &CZelView::OnStyleBranches),
    ON_UPDATE_COMMAND_UI(ID_STYLE_BRANCHES, &CZelView::OnUpdateStyleBranches),
    ON_COMMAND(ID_STYLE_UNIFORM, &CZelView::OnStyleUniform),
    ON_UPDATE_COMMAND_UI(ID_STYLE_UNIFORM, &CZelView::OnUpdateStyleUniform),
    ON_COMMAND(ID_STYLE_LOOPS, &CZelView::OnStyleLoops),
    ON_UPDATE_COMMAND_UI(ID_STYLE_LOOPS, &CZelView::OnUpdateStyleLoops),
    ON_UPDATE_COMMAND_UI(ID_INDICATOR_DIFFICULTY, &CZelView::OnUpdateDifficulty),
    ON_COMMAND(ID_MAZE_UNDO, &CZelView::OnUndo),
    ON_UPDATE_COMMAND_UI(ID_MAZE_UNDO, &CZelView::OnUpdateUndo),
    ON_COMMAND(ID_MAZE_REDO, &CZelView::OnRedo),
    ON_UPDATE_COMMAND_UI(ID_MAZE_REDO, &CZelView::OnUpdateRedo),
};
const AFX_MSGMAP CZelView::messageMap = {&CCmdTarget::messageMap, kEntries, std::size(kEntries)};

CZelView::CZelView() = default;

// The DC goes first because the bitmap is still selected into it, and GDI does not delete a bitmap
// that is selected into a DC. Both pointers are null until OnInitialUpdate, and deleting null does
// nothing.
CZelView::~CZelView() {
    delete m_pMemDC;
    delete m_pMemBitmap;
}

BOOL CZelView::PreCreateWindow(CREATESTRUCT& cs) {
    return CView::PreCreateWindow(cs);
}

// The order matters: the old maze must be remembered before SetUpGrid overwrites m_maze, the kind
// must be set before Generate grows the maze, and the moment is recorded once the new maze is on
// show.
void CZelView::NewMaze(int mazeRings) {
    RememberShownMaze();
    SetUpGrid(m_maze, mazeRings);
    m_maze.SetKind(m_kind);
    m_maze.Generate();
    ShowNewMaze();
    RecordMoment();
}

// A new maze is on show: no route yet, the window drawn afresh.
void CZelView::ShowNewMaze() {
    ClearTrail();
    EndPlayMessage();
    m_bHaveMaze = TRUE;
    m_bSolved = FALSE;
    m_solveState = SolveState::Hidden;
    m_solveStep = -1;
    // Worked out before Say, since NewMazeText puts m_level into words.
    m_level = DifficultyOf(m_maze);
    InvalidateRgn(nullptr, TRUE);
    Say(NewMazeText());
}

void CZelView::OnHighContrast() {
    // m_pInk points at one of two constants, so comparing addresses tells which is in use. An ink
    // held anywhere else would count as not high contrast.
    const bool on = m_pInk != &kContrastInk;
    m_pInk = on ? &kContrastInk : &kColourInk;
    AfxGetApp()->WriteProfileInt("Settings", "HighContrast", on ? 1 : 0);
    InvalidateRgn(nullptr, TRUE);
}

void CZelView::OnUpdateHighContrast(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_pInk == &kContrastInk ? 1 : 0);
}

int CZelView::ShownSize() const {
    // The size is not stored but worked back from the grid: grid rings to maze rings, then maze
    // rings to size.
    return SizeOfMazeRings(MazeRingsOfGrid(m_maze.m_nRings));
}

void CZelView::OnUpdateMazeNumber(CCmdUI* pCmdUI) {
    if (!m_bHaveMaze) {
        pCmdUI->SetText("");
        return;
    }
    pCmdUI->SetText(MazeNumberText().c_str());
}

CString CZelView::MazeNumberText() const {
    // TRANSLATORS: the status bar's pane: the maze's number, then its size.
    return AfxFormat(AfxTr(N_("Maze %u, size %d")), m_maze.LastSeed(), ShownSize()) +
           KindWords(m_maze.Kind());
}

void CZelView::OnUpdateDifficulty(CCmdUI* pCmdUI) {
    // The formatted string is a temporary that lives until SetText returns. Keeping its c_str() in
    // a variable first would leave a dangling pointer.
    pCmdUI->SetText(
        m_bHaveMaze ? AfxFormat(AfxTr(N_("Difficulty %d of %d")), m_level, kHardest).c_str() : "");
}

CString CZelView::DifficultyText() const {
    return SpokenDifficulty(m_level);
}

// The style and loops apply to the mazes made from now on; the maze on show
// stays as it was grown.
void CZelView::ChooseStyle(MazeStyle style) {
    m_kind.style = style;
    KeepKind();
}

// The check mark follows m_kind, so it can differ from the style of the maze on show until a new
// one is made.
void CZelView::CheckStyle(CCmdUI* pCmdUI, MazeStyle style) const {
    pCmdUI->SetCheck(m_kind.style == style ? 1 : 0);
}

void CZelView::OnStyleLoops() {
    // A switch between 0 and kWindowLoopsPercent; any value above 0 counts as on.
    m_kind.loopsPercent = m_kind.loopsPercent > 0 ? 0 : kWindowLoopsPercent;
    KeepKind();
}

void CZelView::OnUpdateStyleLoops(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_kind.loopsPercent > 0 ? 1 : 0);
}

void CZelView::KeepKind() const {
    // The style is stored by name and read back through StyleFromName in OnInitialUpdate, so the
    // two must agree on the names.
    AfxGetApp()->WriteProfileString("Settings", "Style", StyleName(m_kind.style));
    AfxGetApp()->WriteProfileInt("Settings", "Loops", m_kind.loopsPercent);
}

CString CZelView::GetPrintTitle() const {
    return m_bHaveMaze ? MazeNumberText() : CString();
}

void CZelView::OnGenerateByNumber() {
    CMazeNumberDlg dlg;
    // The dialog opens with the kind of the maze on show, so the same size and number give that
    // maze again; with no maze it offers the kind chosen for new ones.
    const MazeKind shown = m_bHaveMaze ? m_maze.Kind() : m_kind;
    if (m_bHaveMaze) {
        dlg.m_strSize = std::to_string(ShownSize());
        dlg.m_strNumber = std::to_string(m_maze.LastSeed());
    }
    dlg.SetKind(shown);
    if (dlg.DoModal() != IDOK) {
        return;
    }
    // Done after OK, so that a cancelled dialog adds nothing to the history, and before m_maze is
    // replaced.
    RememberShownMaze();
    ShowMazeFromNumber(MazeRingsOfSize(dlg.m_nSize), dlg.m_nNumber, dlg.Kind());
    RecordMoment();
}

// As a size command makes a maze, from a given number instead of the clock.
void CZelView::ShowMazeFromNumber(int mazeRings, uint32_t seed, MazeKind kind) {
    SetUpGrid(m_maze, mazeRings);
    // The kind goes to this maze alone; m_kind, and so the next size command, keeps the style
    // chosen in the menu. Remembering the old maze and recording the moment are left to the
    // caller, as OnGenerateByNumber does.
    m_maze.SetKind(kind);
    m_maze.GenerateFromSeed(seed);
    ShowNewMaze();
}

CString CZelView::GetAccessibleName() const {
    return AfxTr(N_("Round maze"));
}

// What is on show, for a screen reader: it changes with a size command, Clear,
// and the solution starting, finishing or being taken back.
CString CZelView::GetAccessibleDescription() const {
    if (!m_bHaveMaze) {
        return AfxTr(N_("No maze, choose a size from the Generate menu"));
    }
    const int size = ShownSize();
    CString text = AfxFormat(AfxTr(N_("Round maze, size %d, number %u, %d rooms")), size,
                             m_maze.LastSeed(), m_maze.m_nCellsToVisit) +
                   KindWords(m_maze.Kind()) + DifficultyText();
    // Drawing, Erasing and Shown each add their words; a hidden route adds none, even when it has
    // already been worked out.
    switch (m_solveState) {
        case SolveState::Drawing:
            text += AfxTr(N_(", solution being drawn"));
            break;
        case SolveState::Erasing:
            text += AfxTr(N_(", solution being taken back"));
            break;
        case SolveState::Shown:
            text += AfxTr(N_(", solution shown"));
            break;
        case SolveState::Hidden:
            break;
    }
    return text;
}

void CZelView::OnClear() {
    // Must come before ShowNoMaze, which clears the maze that is to be kept.
    RememberShownMaze();
    ShowNoMaze();
    RecordMoment();
}

void CZelView::ShowNoMaze() {
    m_maze.Clear();
    ClearTrail();
    EndPlayMessage();
    m_bHaveMaze = FALSE;
    m_bSolved = FALSE;
    m_solveState = SolveState::Hidden;
    InvalidateRgn(nullptr, TRUE);
    // Said after m_bHaveMaze is FALSE, so the description is the one for no maze.
    Say(GetAccessibleDescription());
}

void CZelView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // Off unless chosen before, or unless the desktop asks for high contrast.
    const int contrast =
        AfxGetApp()->GetProfileInt("Settings", "HighContrast", AfxDesktopWantsHighContrast());
    // The desktop's wish is just the default for a missing setting, so a stored 0 keeps the
    // colours even on a high contrast desktop.
    m_pInk = contrast ? &kContrastInk : &kColourInk;
    // The style and loops chosen before; classic without loops at first.
    StyleFromName(AfxGetApp()->GetProfileString("Settings", "Style", "classic").c_str(),
                  m_kind.style);
    // The stored number is read as on or off: a stored 50 would still give kWindowLoopsPercent.
    m_kind.loopsPercent =
        AfxGetApp()->GetProfileInt("Settings", "Loops", 0) > 0 ? kWindowLoopsPercent : 0;
    // This timer is started once and not tied to Solve; ticks that come while no route is being
    // drawn or erased fall through OnTimer.
    SetTimer(kTimerId, kTimerPeriodMs, nullptr);
    CClientDC dc(this);
    m_pMemBitmap = new CBitmap;
    // Made compatible with the window's DC, not the memory DC: a new memory DC holds a monochrome
    // bitmap, and one made to match it would have no colours.
    m_pMemBitmap->CreateCompatibleBitmap(&dc, kBitmapSide, kBitmapSide);
    m_pMemDC = new CDC;
    m_pMemDC->CreateCompatibleDC(&dc);
    // The bitmap stays selected, so whatever is drawn through m_pMemDC lands in it;
    // WriteBitmapFile relies on this.
    m_pMemDC->SelectObject(m_pMemBitmap);
}

void CZelView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
    // Paper has a mapping of its own; on screen the mapping follows the client area's present
    // size. OnTimer calls this too, so that a single step of the route lands exactly on the
    // picture OnDraw painted.
    if (pDC->IsPrinting()) {
        SetPaperMapping(pDC);
    } else {
        CRect rect;
        GetClientRect(&rect);
        SetScreenMapping(pDC, rect.Width(), rect.Height());
    }
    CView::OnPrepareDC(pDC, pInfo);
}

void CZelView::OnDraw(CDC* pDC) {
    DrawMaze(pDC, 0, 0);
}

void CZelView::DrawMaze(CDC* pDC, int xOff, int yOff) {
    const MazeInk ink = ShownInk(pDC);
    PaintMaze(pDC, m_maze, m_bHaveMaze, Shown(), xOff, yOff, ink);
    if (!m_bHaveMaze || pDC->IsPrinting()) {
        return;  // the player's marks are for the window only
    }
    PaintTrailHead(pDC, m_maze, m_trail, ink, xOff, yOff);
    // The bump belongs to the trail's last cell; with an empty trail the index would be -1, hence
    // the length test.
    if (m_bBump && m_trail.Length() > 0) {
        PaintBump(pDC, m_maze, m_trail.At(m_trail.Length() - 1), m_bumpSide,
                  BumpColour(GetBackgroundColour()), xOff, yOff);
    }
}

void CZelView::DrawPathStep(int step, CDC* pDC, double ringWidth, double slotAngle, CPen* pPenA,
                            CPen* pPenB, int xOff, int yOff) {
    PaintPathStep(m_maze, step, pDC, ringWidth, slotAngle, pPenA, pPenB, xOff, yOff);
}

BOOL CZelView::OnPreparePrinting(CPrintInfo* pInfo) {
    return DoPreparePrinting(pInfo);
}

// Nothing is kept for the length of a print job: the mapping is set in OnPrepareDC and the ink is
// fetched on each call of DrawMaze.
void CZelView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CZelView::OnEndPrinting(CDC*, CPrintInfo*) {}
