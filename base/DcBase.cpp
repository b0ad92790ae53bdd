// SPDX-License-Identifier: MIT
#include "DcBase.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// Keeps the mapping, pen and position that device contexts share, and turns logical points into
// device pixels and back. The mode and extents give the scale, the two origins shift it, and each
// conversion rounds once at its end. Arcs are cut into chords that pass through the virtual move
// and line calls, so the derived context does the drawing. The resolution must be set before the
// map mode, because SetMapMode copies it into the extents and later changes do not reach them.
int AfxRoundToInt(double v) {
    return static_cast<int>(std::floor(v + 0.5));
}

void CDcBase::SetDeviceCaps(BOOL bPrinting, int dpiX, int dpiY) {
    m_bPrinting = bPrinting;
    m_dpiX = dpiX > 0 ? dpiX : 96;
    m_dpiY = dpiY > 0 ? dpiY : 96;
}

void CDcBase::SetPrintableArea(int cx, int cy) {
    m_printable = {cx > 0 ? cx : 0, cy > 0 ? cy : 0};
}

int CDcBase::GetDeviceCaps(int nIndex) const {
    switch (nIndex) {
        case HORZRES:
            return m_printable.cx;
        case VERTRES:
            return m_printable.cy;
        case LOGPIXELSX:
            return m_dpiX;
        case LOGPIXELSY:
            return m_dpiY;
    }
    return 0;
}

int CDcBase::SetMapMode(int nMapMode) {
    // Counted even when the same mode is set again, so an equal count proves that no setter ran in
    // between.
    m_nMapping++;
    const int old = m_nMapMode;
    m_nMapMode = nMapMode;
    switch (nMapMode) {
        case MM_TEXT:
            m_windowExt = {1, 1};
            m_viewportExt = {1, 1};
            break;
        case MM_LOENGLISH:
            // 0.01 inch a unit, y up, from the device's real resolution.
            m_windowExt = {100, 100};
            m_viewportExt = {m_dpiX, -m_dpiY};
            break;
        case MM_ISOTROPIC:
            // Only entering the mode resets the extents; setting it again keeps those the caller
            // chose.
            if (old != MM_ISOTROPIC) {
                m_windowExt = {100, 100};
                m_viewportExt = {m_dpiX, -m_dpiY};
            }
            break;
    }
    return old;
}

// Extents only count in the isotropic mode; the other modes fix their own.
CSize CDcBase::SetExtent(CSize& extent, int cx, int cy) {
    m_nMapping++;
    const CSize old = extent;
    // The conversions divide by these extents, so a zero is ignored. Each accepted call shrinks
    // the stored viewport at once and does not grow it back: set the window extent first, then the
    // viewport.
    if (m_nMapMode == MM_ISOTROPIC && cx != 0 && cy != 0) {
        extent = {cx, cy};
        FixIsotropicExtents();
    }
    return old;
}

CSize CDcBase::SetWindowExt(int cx, int cy) {
    return SetExtent(m_windowExt, cx, cy);
}

CSize CDcBase::SetViewportExt(int cx, int cy) {
    return SetExtent(m_viewportExt, cx, cy);
}

// Both axes get one scale: the larger viewport extent shrinks, keeping its sign.
void CDcBase::FixIsotropicExtents() {
    const double xs = std::abs(static_cast<double>(m_viewportExt.cx) / m_windowExt.cx);
    const double ys = std::abs(static_cast<double>(m_viewportExt.cy) / m_windowExt.cy);
    if (xs > ys) {
        // With a window of 100 by 100 and a viewport of 200 by -96, the scales are 2 and 0.96, so
        // cx becomes 96.
        int v = AfxRoundToInt(ys * std::abs(m_windowExt.cx));
        // A zero extent would make DPtoLP divide by zero.
        v = v == 0 ? 1 : v;
        m_viewportExt.cx = m_viewportExt.cx < 0 ? -v : v;
    } else if (ys > xs) {
        int v = AfxRoundToInt(xs * std::abs(m_windowExt.cy));
        v = v == 0 ? 1 : v;
        m_viewportExt.cy = m_viewportExt.cy < 0 ? -v : v;
    }
}

CPoint CDcBase::SetWindowOrg(int x, int y) {
    m_nMapping++;
    const CPoint old = m_windowOrg;
    m_windowOrg = {x, y};
    return old;
}

CPoint CDcBase::SetViewportOrg(int x, int y) {
    m_nMapping++;
    const CPoint old = m_viewportOrg;
    m_viewportOrg = {x, y};
    return old;
}

CPoint CDcBase::LPtoDP(CPoint pt) const {
    const double x = static_cast<double>(pt.x - m_windowOrg.x) * m_viewportExt.cx / m_windowExt.cx;
    const double y = static_cast<double>(pt.y - m_windowOrg.y) * m_viewportExt.cy / m_windowExt.cy;
    return {AfxRoundToInt(x) + m_viewportOrg.x, AfxRoundToInt(y) + m_viewportOrg.y};
}

CPoint CDcBase::DPtoLP(CPoint pt) const {
    // A round trip can be one unit off: at 96 pixels to 100 units, logical 12 maps to 11.52, pixel
    // 12, which comes back as 12.5 and rounds to 13.
    const double x =
        static_cast<double>(pt.x - m_viewportOrg.x) * m_windowExt.cx / m_viewportExt.cx;
    const double y =
        static_cast<double>(pt.y - m_viewportOrg.y) * m_windowExt.cy / m_viewportExt.cy;
    return {AfxRoundToInt(x) + m_windowOrg.x, AfxRoundToInt(y) + m_windowOrg.y};
}

double CDcBase::ScaleX() const {
    return std::abs(static_cast<double>(m_viewportExt.cx) / m_windowExt.cx);
}

int CDcBase::DevicePenWidth() const {
    const int w = AfxRoundToInt(m_pPen->m_nWidth * ScaleX());
    return w < 1 ? 1 : w;
}

CPen* CDcBase::SelectObject(CPen* pPen) {
    CPen* old = m_pPen;
    // Only the pointer is kept, so a selected pen must outlive its selection; null brings back the
    // stock pen.
    m_pPen = pPen ? pPen : &m_stockPen;
    return old;
}

CPoint CDcBase::MoveTo(int x, int y) {
    const CPoint old = m_pos;
    m_pos = {x, y};
    return old;
}

void CDcBase::RingArc(int cx, int cy, double radius, double from, double to) {
    // Chords of a degree or less, for a context that has no curves.
    const CPoint old = m_pos;
    // At least one chord, since an empty arc would otherwise divide by zero below. A quarter turn
    // gives 91, not 90: the shortened pi lifts the quotient just past 90 before it is rounded up.
    const int chords = std::max(1, static_cast<int>(std::ceil((to - from) * 180 / 3.14159265)));
    for (int k = 0; k <= chords; k++) {
        const double angle = from + (to - from) * k / chords;
        const double x = cx + radius * std::sin(angle);
        const double y = cy + radius * std::cos(angle);
        if (k == 0) {
            ExactMoveTo(x, y);
        } else {
            ExactLineTo(x, y);
        }
    }
    m_pos = old;
}

void CDcBase::ExactMoveTo(double x, double y) {
    MoveTo(AfxRoundToInt(x), AfxRoundToInt(y));
}

void CDcBase::ExactLineTo(double x, double y) {
    LineTo(AfxRoundToInt(x), AfxRoundToInt(y));
}
