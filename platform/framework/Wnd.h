// SPDX-License-Identifier: MIT
// Windows: timers, invalidation, the client area and its retained picture,
// device contexts for drawing straight onto it, message boxes.
#pragma once

#include <memory>

#include "CmdTarget.h"
#include "Dc.h"

class CWnd : public CCmdTarget {
public:
    CWnd();
    ~CWnd() override;

    virtual BOOL PreCreateWindow(CREATESTRUCT& cs);
    virtual int OnCreate(CREATESTRUCT& cs);
    virtual void OnTimer(UINT nIDEvent);
    // Paints the invalid client area: erase with the window colour, then draw.
    virtual void OnPaint(CDC* pDC);
    // The colour the client area is erased to: the desktop's window colour.
    virtual COLORREF GetBackgroundColour() const;
    // The left mouse button (or a finger) in client coordinates, and the
    // keyboard while the window has the focus. A key handler returns whether
    // it used the key; one it leaves goes on to the frame.
    virtual void OnLButtonDown(UINT nFlags, CPoint point);
    virtual void OnMouseMove(UINT nFlags, CPoint point);
    virtual void OnLButtonUp(UINT nFlags, CPoint point);
    virtual BOOL OnKeyDown(UINT nChar, UINT nRepCnt, UINT nFlags);

    UINT SetTimer(UINT nIDEvent, UINT nElapse, void* lpfnTimer = nullptr);
    BOOL KillTimer(UINT nIDEvent);
    void InvalidateRgn(const void* pRgn, BOOL bErase = TRUE);
    void Invalidate(BOOL bErase = TRUE) { InvalidateRgn(nullptr, bErase); }
    void UpdateWindow();
    BOOL ShowWindow(int nCmdShow);
    void GetClientRect(CRect* lpRect) const;
    CDC* GetDC();
    int ReleaseDC(CDC* pDC);
    int MessageBox(const char* lpszText, const char* lpszCaption = nullptr, UINT nType = MB_OK);
    void Default() {}

    // Platform use: the window's inside, and pointing a context at its picture.
    struct Impl;
    Impl* GetImpl() const { return m_pWndImpl.get(); }
    void AttachClientDC(CDC* pDC);

protected:
    std::unique_ptr<Impl> m_pWndImpl;
};

COLORREF GetSysColor(int nIndex);
void Sleep(DWORD dwMilliseconds);
