// SPDX-License-Identifier: MIT
// Device contexts and bitmaps on Qt's devices: the window, the printer, PDF
// and the window's true-colour bitmap, with the mapping and pens every
// context shares (DcBase.h); no antialiasing.
#pragma once

#include <memory>

#include "DcBase.h"

class CDC;

class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    CSize GetSize() const;

    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

class CDC : public CDcBase {
public:
    CDC();
    ~CDC() override;

    using CDcBase::SelectObject;
    CBitmap* SelectObject(CBitmap* pBitmap);

    BOOL LineTo(int x, int y) override;
    // Whether rings are drawn as true curves: a PDF document's pages.
    void SetTrueCurves(bool curves) { m_bTrueCurves = curves; }
    bool DrawsTrueCurves() const override;
    void RingArc(int cx, int cy, double radius, double from, double to) override;
    void ExactMoveTo(double x, double y) override;
    void ExactLineTo(double x, double y) override;
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) override;
    // What is drawn from now on stays inside this box of device pixels (cx
    // of 0: anywhere), and a drawing may pass over lines wholly above or
    // below it.
    void SetClipBox(int x, int y, int cx, int cy);
    bool HeldRows(int& top, int& bottom) const override;
    COLORREF GetPixel(int x, int y);
    // A line of text in the default sans face, nHeight logical units tall,
    // centred on x with its top at y.
    void DrawCentredText(int x, int y, const char* lpszText, int nHeight, COLORREF clr);

    BOOL CreateCompatibleDC(CDC* pDC);

    struct Impl;  // the device and its painter
    std::unique_ptr<Impl> m_pImpl;

private:
    void ExactToDevice(double x, double y, double& dx, double& dy) const;

    CBitmap* m_pBitmap = nullptr;
    bool m_bTrueCurves = false;
    double m_exactX = 0, m_exactY = 0;    // where the last exact line ended
    int m_clipTop = 0, m_clipBottom = 0;  // the clip box's rows, none where equal
};

// A device context for a window's client area: draws straight into the
// window's picture and shows it when released.
class CWnd;
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

private:
    CWnd* m_pWnd;
};
