// Device contexts, pens and bitmaps with the mapping rules of the original
// drawing interface: logical units mapped to device pixels, y up or down,
// pens whose width is in logical units, no antialiasing.
#pragma once

#include <memory>

#include "AfxTypes.h"

class CDC;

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

class CBitmap {
public:
    CBitmap();
    ~CBitmap();
    CBitmap(const CBitmap&) = delete;
    CBitmap& operator=(const CBitmap&) = delete;

    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    // A byte a pixel, with a colour table of at most 256 colours growing as
    // they are drawn: a quarter of the memory for very large pictures of a
    // few colours. Lines, fills and reading pixels back only.
    BOOL CreatePaletteBitmap(int nWidth, int nHeight);
    CSize GetSize() const;

    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

class CDC {
public:
    CDC();
    virtual ~CDC();
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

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
    virtual BOOL IsPrinting() const { return m_bPrinting; }

    // Objects.
    virtual CPen* SelectObject(CPen* pPen);
    CBitmap* SelectObject(CBitmap* pBitmap);

    // Drawing, in logical coordinates.
    virtual CPoint MoveTo(int x, int y);
    virtual BOOL LineTo(int x, int y);
    virtual void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr);
    COLORREF GetPixel(int x, int y);
    // A line of text in the default sans face, nHeight logical units tall,
    // centred on x with its top at y.
    void DrawCentredText(int x, int y, const char* lpszText, int nHeight, COLORREF clr);

    BOOL CreateCompatibleDC(CDC* pDC);
    // Set by the platform when it gives the context a device.
    void SetDeviceCaps(BOOL bPrinting, int dpiX, int dpiY);
    // The printable area in device pixels, where the platform knows it.
    void SetPrintableArea(int cx, int cy);
    // HORZRES and VERTRES (0 where unknown), LOGPIXELSX and LOGPIXELSY.
    int GetDeviceCaps(int nIndex) const;

    struct Impl;  // the device and its painter
    std::unique_ptr<Impl> m_pImpl;

protected:
    CSize SetExtent(CSize& extent, int cx, int cy);
    void FixIsotropicExtents();
    int DevicePenWidth() const;

    int m_nMapMode = MM_TEXT;
    CSize m_windowExt{1, 1};
    CSize m_viewportExt{1, 1};
    CPoint m_windowOrg;
    CPoint m_viewportOrg;
    CPoint m_pos;
    CPen m_stockPen;  // the black pen every context starts with
    CPen* m_pPen = &m_stockPen;
    CBitmap* m_pBitmap = nullptr;
    BOOL m_bPrinting = FALSE;
    int m_dpiX = 96;
    int m_dpiY = 96;
    CSize m_printable{0, 0};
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
