// SPDX-License-Identifier: MIT
// What every device context shares, whatever it draws on: the mapping of
// logical units to device pixels (y up or down), the pen whose width is in
// logical units, the current position and the device's resolution. The
// drawing itself is the device's own.
#pragma once

#include "AfxTypes.h"

class CPen {
public:
    CPen() = default;
    CPen(int nPenStyle, int nWidth, COLORREF crColor) { CreatePen(nPenStyle, nWidth, crColor); }
    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor) {
        m_nStyle = nPenStyle;
        m_nWidth = nWidth;
        m_color = crColor;
        return TRUE;
    }

    int m_nStyle = PS_SOLID;
    int m_nWidth = 1;
    COLORREF m_color = RGB(0, 0, 0);
};

class CDcBase {
public:
    CDcBase() = default;
    virtual ~CDcBase() = default;
    CDcBase(const CDcBase&) = delete;
    CDcBase& operator=(const CDcBase&) = delete;

    // Mapping.
    int SetMapMode(int nMapMode);
    CSize SetWindowExt(int cx, int cy);
    CSize SetViewportExt(int cx, int cy);
    CPoint SetWindowOrg(int x, int y);
    CPoint SetViewportOrg(int x, int y);
    CSize GetViewportExt() const { return m_viewportExt; }
    CPoint LPtoDP(CPoint pt) const;
    CPoint DPtoLP(CPoint pt) const;
    // Device pixels per logical unit along x.
    double ScaleX() const;
    // Moves on whenever the mapping may have changed.
    unsigned MappingGeneration() const { return m_nMapping; }
    virtual BOOL IsPrinting() const { return m_bPrinting; }

    virtual CPen* SelectObject(CPen* pPen);

    // Drawing, in logical coordinates.
    virtual CPoint MoveTo(int x, int y);
    virtual BOOL LineTo(int x, int y) = 0;
    // A context that draws true curves (a PDF document's page) takes its
    // rings as arcs and every other point exactly, not in whole logical
    // units, so walls meet the curves they end on. Elsewhere the callers
    // draw chords, and the exact forms round to whole units.
    virtual bool DrawsTrueCurves() const { return false; }
    // An arc of the circle round (cx, cy), from one angle to a greater one,
    // in radians clockwise from the top (y up). Leaves the position alone.
    virtual void RingArc(int cx, int cy, double radius, double from, double to);
    virtual void ExactMoveTo(double x, double y);
    virtual void ExactLineTo(double x, double y);
    virtual void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) = 0;
    // The device rows a context holds where it holds only some of its
    // picture's (a band of a poster): lines wholly above or below them may
    // be passed over before they are placed. False: every row it draws.
    virtual bool HeldRows(int& top, int& bottom) const {
        (void)top;
        (void)bottom;
        return false;
    }

    // Set by the platform when it gives the context a device.
    void SetDeviceCaps(BOOL bPrinting, int dpiX, int dpiY);
    // The printable area in device pixels, where the platform knows it.
    void SetPrintableArea(int cx, int cy);
    // HORZRES and VERTRES (0 where unknown), LOGPIXELSX and LOGPIXELSY.
    int GetDeviceCaps(int nIndex) const;

protected:
    CSize SetExtent(CSize& extent, int cx, int cy);
    void FixIsotropicExtents();
    // The pen's width in device pixels, at least one.
    int DevicePenWidth() const;

    unsigned m_nMapping = 0;
    int m_nMapMode = MM_TEXT;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
    CPoint m_windowOrg;
    CPoint m_viewportOrg;
    CPoint m_pos;
    CPen m_stockPen;  // the black pen every context starts with
    CPen* m_pPen = &m_stockPen;
    BOOL m_bPrinting = FALSE;
    int m_dpiX = 96;
    int m_dpiY = 96;
    CSize m_printable{0, 0};
};

// The nearest whole number, halves up: how a context turns logical units
// into device pixels.
int AfxRoundToInt(double v);
