// SPDX-License-Identifier: MIT
// The main frame: menu, accelerators, toolbar, status bar and the view in its
// client area; it routes every command to the view, the document, itself and
// the application, in that order.
#pragma once

#include <memory>

#include "StatusBar.h"
#include "ToolBar.h"
#include "View.h"
#include "Wnd.h"

class CFrameWnd;
class CPreviewView;

struct CCreateContext {
    const CRuntimeClass* m_pNewViewClass = nullptr;
    CDocument* m_pCurrentDoc = nullptr;
};

class CFrameWnd : public CWnd {
public:
    CFrameWnd();
    ~CFrameWnd() override;

    BOOL LoadFrame(UINT nIDResource, DWORD dwDefaultStyle, CCreateContext* pContext);
    BOOL PreCreateWindow(CREATESTRUCT& cs) override;
    int OnCreate(CREATESTRUCT& cs) override;

    CView* GetActiveView() const { return m_pActiveView; }
    CDocument* GetActiveDocument() const {
        return m_pActiveView ? m_pActiveView->GetDocument() : nullptr;
    }
    void SetMessageText(const char* lpszText);
    CString GetMessageText() const;
    CString GetWindowText() const;
    void EnableDocking(DWORD dwDockStyle);
    void DockControlBar(CToolBar* pBar);
    void ShowControlBar(CWnd* pBar, BOOL bShow);
    void InitialUpdateFrame(CDocument* pDoc, BOOL bMakeVisible);
    virtual void OnClose();
    // Asks the frame to close once the event being handled has returned, as
    // a posted close message does.
    void PostClose();
    // Closes the window and deletes the frame, its view and its document.
    void DestroyWindow();
    // The window's size, place and state, as text to keep in the settings,
    // and putting it back; a placement that no longer fits a screen is
    // refused.
    CString GetWindowPlacement() const;
    BOOL SetWindowPlacement(const CString& placement);

    // Print preview: the view's page in the client area until it is closed.
    void StartPreview(CView* pView);
    void EndPreview();
    CPreviewView* GetPreview() const { return m_pPreview.get(); }

    // A command from a menu item, a button or an accelerator.
    void OnCommand(UINT nID);
    // Runs the update handlers of one command id.
    void UpdateCommandUI(CCmdUI* pCmdUI);
    // The toolbar's and status bar's update, after commands, ticks and paints.
    void OnIdleUpdate();

    BOOL OnCmdMsg(UINT nID, CCmdUI* pUpdate) override;
    BOOL HasCommandHandler(UINT nID) const override;

    void OnBarCheck(UINT nID);
    void OnUpdateControlBarMenu(CCmdUI* pCmdUI);
    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    CToolBar* m_pToolBar = nullptr;
    CStatusBar* m_pStatusBar = nullptr;

protected:
    virtual BOOL OnCreateClient(CCreateContext* pContext);
    UINT m_nIDResource = 0;
    CView* m_pActiveView = nullptr;
    CCreateContext* m_pContext = nullptr;
    DWORD m_dwDockStyle = 0;
    std::unique_ptr<CPreviewView> m_pPreview;
};
