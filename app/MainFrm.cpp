// SPDX-License-Identifier: MIT
#include "MainFrm.h"

#include <iterator>

#include "HelpTexts.h"
#include "MoreDlg.h"
#include "QuenmarVersion.h"
#include "Translate.h"
#include "WinApp.h"
#include "resource.h"

// Builds the main window around the maze view and answers the Help commands. PreCreateWindow fixes
// the caption before the window exists; OnCreate then adds the toolbar and status bar and restores
// the saved placement, which OnClose writes back under the same settings key. The Help handlers
// translate their texts when called.
const UINT indicators[4] = {ID_SEPARATOR, ID_INDICATOR_CAPS, ID_INDICATOR_NUM, ID_INDICATOR_SCRL};
const AFX_MSGMAP_ENTRY kMainFrameEntries[] = {
    ON_COMMAND(ID_HELP_INSTRUCTIONS, &CMainFrame::OnHelpInstructions),
    ON_COMMAND(ID_HELP_KEYS, &CMainFrame::OnHelpKeys),
    ON_COMMAND(ID_HELP_TERMS, &CMainFrame::OnHelpTerms),
    ON_COMMAND(ID_HELP_WEBPAGE, &CMainFrame::OnHelpWebPage),
};
// A command with no entry above is looked up next in CFrameWnd's map.
const AFX_MSGMAP CMainFrame::messageMap = {&CFrameWnd::messageMap, kMainFrameEntries,
                                           std::size(kMainFrameEntries)};

BOOL CMainFrame::PreCreateWindow(CREATESTRUCT& cs) {
    if (!CFrameWnd::PreCreateWindow(cs)) {
        return FALSE;
    }
    // The caption never names the document.
    cs.style &= ~FWS_ADDTOTITLE;
    // The two literals are joined at compile time, so QUENMAR_VERSION must be a string literal
    // macro.
    cs.lpszName = "Quenmar " QUENMAR_VERSION;
    return TRUE;
}

int CMainFrame::OnCreate(CREATESTRUCT& cs) {
    if (CFrameWnd::OnCreate(cs) == -1) {
        return -1;
    }
    constexpr DWORD kToolBarStyle = WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_GRIPPER |
                                    CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, kToolBarStyle, CRect{0, 0, 0, 0},
                               AFX_IDW_TOOLBAR) ||
        !m_wndToolBar.LoadToolBar(IDR_MAINFRAME)) {
        // Returning -1 from OnCreate makes the creation of the window fail.
        return -1;
    }
    if (!m_wndStatusBar.Create(this, WS_CHILD | WS_VISIBLE | CBRS_BOTTOM, AFX_IDW_STATUS_BAR) ||
        !m_wndStatusBar.SetIndicators(indicators, static_cast<int>(std::size(indicators)))) {
        return -1;
    }
    // After the described panes: the number of the maze on show, and its
    // difficulty.
    m_wndStatusBar.AddIndicator(ID_INDICATOR_MAZE);
    m_wndStatusBar.AddIndicator(ID_INDICATOR_DIFFICULTY);
    // Room beside them for a win's message, a minute's game of 150 steps.
    const CString time = AfxFormat(AfxTr("%d min %d s"), 1, 5);
    // In English the inner text is "1 min 5 s" and the whole "Solved! 1 min 5 s, 150 steps". The
    // count goes in twice: first to choose the plural form, then as the number printed. Measuring
    // the translated text makes the room fit the user's language.
    m_wndStatusBar.WidenFrameForPanes(AfxFormat(
        AfxTrPlural("Solved! %s, %d step", "Solved! %s, %d steps", 150), time.c_str(), 150));
    // Both the bar and the frame must allow docking before DockControlBar can attach the one to
    // the other.
    m_wndToolBar.EnableDocking(CBRS_ALIGN_ANY);
    EnableDocking(CBRS_ALIGN_ANY);
    DockControlBar(&m_wndToolBar);
    // Where it was last closed; the first start keeps the size it is made
    // with, or wider where the status bar's texts need it.
    const CString placement = AfxGetApp()->GetProfileString("Settings", "WindowPlacement");
    if (!placement.empty()) {
        SetWindowPlacement(placement);
    }
    return 0;
}

void CMainFrame::OnClose() {
    // Saved before the base class runs, as closing may destroy the window whose placement is read.
    AfxGetApp()->WriteProfileString("Settings", "WindowPlacement", GetWindowPlacement().c_str());
    CFrameWnd::OnClose();
}

void CMainFrame::OnHelpInstructions() {
    MessageBox(AfxTr(kInstructionsText), AfxTr(N_("Quenmar Instructions")), MB_ICONINFORMATION);
}

void CMainFrame::OnHelpKeys() {
    MessageBox(AfxTr(kKeysText), AfxTr(N_("Quenmar Keyboard and Play")), MB_ICONINFORMATION);
}

void CMainFrame::OnHelpTerms() {
    MessageBox(AfxTr(kTermsText), AfxTr(N_("Terms of use")), MB_ICONINFORMATION);
}

void CMainFrame::OnHelpWebPage() {
    CMoreDlg dlg;
    // The fields are filled before DoModal, because the dialog copies them into its controls as it
    // opens.
    dlg.m_strUrl1 = kProductWebPage;
    dlg.m_strUrl2 = kProductWebPage;
    dlg.m_strEmail = kSupportEmail;
    dlg.DoModal();
}
