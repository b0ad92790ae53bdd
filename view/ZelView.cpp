#include "ZelView.h"

#include <iterator>
#include <string>

#include "BitmapExport.h"
#include "FileDialog.h"
#include "Frame.h"
#include "MazeNumberDlg.h"
#include "MazePainter.h"
#include "WinApp.h"
#include "resource.h"

namespace {

constexpr UINT kTimerId = 1;
constexpr UINT kTimerPeriodMs = 15;

}  // namespace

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
    ON_COMMAND(ID_MAZE_UNDO, &CZelView::OnUndo),
    ON_UPDATE_COMMAND_UI(ID_MAZE_UNDO, &CZelView::OnUpdateUndo),
    ON_COMMAND(ID_MAZE_REDO, &CZelView::OnRedo),
    ON_UPDATE_COMMAND_UI(ID_MAZE_REDO, &CZelView::OnUpdateRedo),
};
const AFX_MSGMAP CZelView::messageMap = {&CCmdTarget::messageMap, kEntries, std::size(kEntries)};

CZelView::CZelView() = default;

CZelView::~CZelView() {
    delete m_pMemDC;
    delete m_pMemBitmap;
}

BOOL CZelView::PreCreateWindow(CREATESTRUCT& cs) {
    return CView::PreCreateWindow(cs);
}

void CZelView::NewMaze(int mazeRings) {
    RememberShownMaze();
    SetUpGrid(m_maze, mazeRings);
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
    InvalidateRgn(nullptr, TRUE);
    Say(NewMazeText());
}

void CZelView::OnHighContrast() {
    const bool on = m_pInk != &kContrastInk;
    m_pInk = on ? &kContrastInk : &kColourInk;
    AfxGetApp()->WriteProfileInt("Settings", "HighContrast", on ? 1 : 0);
    InvalidateRgn(nullptr, TRUE);
}

void CZelView::OnUpdateHighContrast(CCmdUI* pCmdUI) {
    pCmdUI->SetCheck(m_pInk == &kContrastInk ? 1 : 0);
}

int CZelView::ShownSize() const {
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
    return "Maze " + std::to_string(m_maze.LastSeed()) + ", size " + std::to_string(ShownSize());
}

CString CZelView::GetPrintTitle() const {
    return m_bHaveMaze ? MazeNumberText() : CString();
}

void CZelView::OnGenerateByNumber() {
    CMazeNumberDlg dlg;
    if (m_bHaveMaze) {
        dlg.m_strSize = std::to_string(ShownSize());
        dlg.m_strNumber = std::to_string(m_maze.LastSeed());
    }
    if (dlg.DoModal() != IDOK) {
        return;
    }
    RememberShownMaze();
    ShowMazeFromNumber(MazeRingsOfSize(dlg.m_nSize), dlg.m_nNumber);
    RecordMoment();
}

// As a size command makes a maze, from a given number instead of the clock.
void CZelView::ShowMazeFromNumber(int mazeRings, uint32_t seed) {
    SetUpGrid(m_maze, mazeRings);
    m_maze.GenerateFromSeed(seed);
    ShowNewMaze();
}

CString CZelView::GetAccessibleName() const {
    return "Round maze";
}

// What is on show, for a screen reader: it changes with a size command, Clear,
// and the solution starting, finishing or being taken back.
CString CZelView::GetAccessibleDescription() const {
    if (!m_bHaveMaze) {
        return "No maze, choose a size from the Generate menu";
    }
    const int size = ShownSize();
    CString text = "Round maze, size " + std::to_string(size) + ", number " +
                   std::to_string(m_maze.LastSeed()) + ", " +
                   std::to_string(m_maze.m_nCellsToVisit) + " rooms";
    switch (m_solveState) {
        case SolveState::Drawing:
            text += ", solution being drawn";
            break;
        case SolveState::Erasing:
            text += ", solution being taken back";
            break;
        case SolveState::Shown:
            text += ", solution shown";
            break;
        case SolveState::Hidden:
            break;
    }
    return text;
}

void CZelView::OnClear() {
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
    Say(GetAccessibleDescription());
}

void CZelView::OnInitialUpdate() {
    CView::OnInitialUpdate();
    // Off unless chosen before, or unless the desktop asks for high contrast.
    const int contrast =
        AfxGetApp()->GetProfileInt("Settings", "HighContrast", AfxDesktopWantsHighContrast());
    m_pInk = contrast ? &kContrastInk : &kColourInk;
    SetTimer(kTimerId, kTimerPeriodMs, nullptr);
    CClientDC dc(this);
    m_pMemBitmap = new CBitmap;
    m_pMemBitmap->CreateCompatibleBitmap(&dc, kBitmapSide, kBitmapSide);
    m_pMemDC = new CDC;
    m_pMemDC->CreateCompatibleDC(&dc);
    m_pMemDC->SelectObject(m_pMemBitmap);
}

void CZelView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo) {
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

void CZelView::OnBeginPrinting(CDC*, CPrintInfo*) {}

void CZelView::OnEndPrinting(CDC*, CPrintInfo*) {}
