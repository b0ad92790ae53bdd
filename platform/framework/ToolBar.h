// SPDX-License-Identifier: MIT
// The frame's toolbar: buttons from a toolbar table, each a command.
#pragma once

#include "BarStyles.h"
#include "Wnd.h"

class CFrameWnd;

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
