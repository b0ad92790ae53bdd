// SPDX-License-Identifier: MIT
// The main window: caption, toolbar, status bar and the Help commands.
#pragma once

#include "Frame.h"

class CMainFrame : public CFrameWnd {
public:
    static constexpr const char* kClassName = "CMainFrame";
    const CRuntimeClass* GetRuntimeClass() const override { return RUNTIME_CLASS(CMainFrame); }

    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT& cs) override;
    // The window comes back where it was last closed.
    void OnClose() override;

    void OnHelpInstructions();
    void OnHelpKeys();  // the keys and the trail, after the described help
    void OnHelpTerms();
    void OnHelpWebPage();

    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    CStatusBar m_wndStatusBar;
    CToolBar m_wndToolBar;
};

extern const UINT indicators[4];
