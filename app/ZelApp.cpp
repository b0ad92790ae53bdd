// SPDX-License-Identifier: MIT
#include "ZelApp.h"

#include <iterator>

#include "AboutDlg.h"
#include "MainFrm.h"
#include "MoreDlg.h"
#include "ZelDoc.h"
#include "ZelView.h"
#include "resource.h"

// Starts the program: InitInstance registers the one document template, lets the command line open
// the first document, then shows the window.
CZelApp theApp;

const AFX_MSGMAP_ENTRY kAppEntries[] = {
    ON_COMMAND(ID_APP_ABOUT, &CZelApp::OnAppAbout),
};
const AFX_MSGMAP CZelApp::messageMap = {&CWinApp::messageMap, kAppEntries, std::size(kAppEntries)};

BOOL CZelApp::InitInstance() {
    SetRegistryKey("Harrowind");
    LoadStdProfileSettings(0);
    // Registered before ProcessShellCommand, which needs a template to create the document, frame
    // and view.
    AddDocTemplate(new CSingleDocTemplate(IDR_MAINFRAME, RUNTIME_CLASS(CZelDoc),
                                          RUNTIME_CLASS(CMainFrame), RUNTIME_CLASS(CZelView)));
    CCommandLineInfo cmdInfo;
    ParseCommandLine(cmdInfo);
    // FALSE ends the run without a message loop, as after printing with /p.
    if (!ProcessShellCommand(cmdInfo)) {
        return FALSE;
    }
    m_pMainWnd->ShowWindow(SW_SHOW);
    m_pMainWnd->UpdateWindow();
    return TRUE;
}

void CZelApp::OnAppAbout() {
    CAboutDlg aboutDlg;
    aboutDlg.DoModal();
}
