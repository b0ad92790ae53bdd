// The main frame: menu, accelerators, toolbar, status bar and the view in its
// client area; it routes every command to the view, the document, itself and
// the application, in that order.
#pragma once

#include "View.h"
#include "Wnd.h"

class CFrameWnd;

// Control bar styles.
constexpr DWORD WS_CHILD = 0x40000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD CBRS_ALIGN_ANY = 0xF000;
constexpr DWORD CBRS_TOP = 0x2000 | 0x0200;  // top, with a border below
constexpr DWORD CBRS_BOTTOM = 0x8000 | 0x0100;
constexpr DWORD CBRS_GRIPPER = 0x00400000;
constexpr DWORD CBRS_TOOLTIPS = 0x0010;
constexpr DWORD CBRS_FLYBY = 0x0020;
constexpr DWORD CBRS_SIZE_DYNAMIC = 0x0004;
constexpr DWORD TBSTYLE_FLAT = 0x0800;

class CToolBar : public CWnd {
public:
    BOOL CreateEx(CFrameWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders,
                  UINT nID);
    BOOL LoadToolBar(UINT nIDResource);
    void EnableDocking(DWORD dwDockStyle);
    // Runs the buttons' update handlers.
    void UpdateButtons();
    UINT m_nID = 0;
    DWORD m_dwDockStyle = 0;
};

class CStatusBar : public CWnd {
public:
    BOOL Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    BOOL SetPaneText(int nIndex, const char* lpszNewText);
    CString GetPaneText(int nIndex) const;
    int GetCount() const { return m_nCount; }
    UINT GetItemID(int nIndex) const { return m_ids[nIndex]; }
    // Shows the lock keys' state in their panes.
    void UpdateIndicators();
    UINT m_nID = 0;

private:
    static constexpr int kMaxPanes = 8;
    UINT m_ids[kMaxPanes] = {};
    int m_nCount = 0;
    struct LockCheck {
        long long last = -1;  // milliseconds on a steady clock
        bool isValid() const { return last >= 0; }
        long long elapsed() const;
        void start();
    } m_lastLockCheck;
};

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
};
