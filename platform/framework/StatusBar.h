// SPDX-License-Identifier: MIT
// The frame's status bar: the message pane and the lock-key panes.
#pragma once

#include "BarStyles.h"
#include "Wnd.h"

class CFrameWnd;

class CStatusBar : public CWnd {
public:
    BOOL Create(CFrameWnd* pParentWnd, DWORD dwStyle, UINT nID);
    BOOL SetIndicators(const UINT* lpIDArray, int nIDCount);
    // One more pane after the others, sized for its string and filled by its
    // command's update handler.
    BOOL AddIndicator(UINT nID);
    // Widens the frame, where it is narrower, to hold every pane at its width
    // with `message` in the message pane: texts longer than English ones need
    // a wider first window.
    void WidenFrameForPanes(const CString& message);
    BOOL SetPaneText(int nIndex, const char* lpszNewText);
    CString GetPaneText(int nIndex) const;
    int GetCount() const { return m_nCount; }
    UINT GetItemID(int nIndex) const { return m_ids[nIndex]; }
    // Shows the lock keys' state in their panes, and runs the other panes'
    // update handlers.
    void UpdateIndicators();
    UINT m_nID = 0;

private:
    static constexpr int kMaxPanes = 8;
    static constexpr int kLockKeysPollMs = 2000;
    UINT m_ids[kMaxPanes] = {};
    CFrameWnd* m_pFrame = nullptr;
    void AddPane(UINT nID);
    int m_nCount = 0;
    struct LockCheck {
        long long last = -1;  // milliseconds on a steady clock
        bool isValid() const { return last >= 0; }
        long long elapsed() const;
        void start();
    } m_lastLockCheck;
};
