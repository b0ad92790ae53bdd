// SPDX-License-Identifier: MIT
#include "PaletteDC.h"

#include <algorithm>
#include <climits>
#include <new>

// Draws lines and filled rectangles into a picture of palette indices, mapping logical points to
// pixels and clipping them to the rows. Create has to succeed first; until then LineTo only moves
// the position and FillSolidRect does nothing. What LineTo works out is kept for the next line,
// and the mapped values are used again only while MappingGeneration() stays the same.
bool CPaletteDC::Create(int width, int height) {
    m_pixels.reset();
    m_rows = {nullptr, 0, 0, 0, 1};
    m_nColours = 0;
    m_lastEnd.width = 0;
    m_lastMapped.known = false;
    if (width <= 0 || height <= 0) {
        return false;
    }
    const size_t size = static_cast<size_t>(width) * static_cast<size_t>(height);
    // The pixels start with no defined value, so a background must be filled in before rows are
    // read.
    m_pixels.reset(new (std::nothrow) unsigned char[size]);
    if (!m_pixels) {
        return false;
    }
    m_rows = {m_pixels.get(), width, width, height, 1};
    return true;
}

uint8_t CPaletteDC::IndexOf(COLORREF colour) {
    for (int i = 0; i < m_nColours; i++) {
        if (m_colours[i] == colour) {
            return static_cast<uint8_t>(i);
        }
    }
    if (m_nColours < 256) {
        m_colours[m_nColours] = colour;
        return static_cast<uint8_t>(m_nColours++);
    }
    int nearest = 0;
    int best = INT_MAX;
    for (int i = 0; i < m_nColours; i++) {
        const int r = GetRValue(m_colours[i]) - GetRValue(colour);
        const int g = GetGValue(m_colours[i]) - GetGValue(colour);
        const int b = GetBValue(m_colours[i]) - GetBValue(colour);
        // Squared distance in RGB: for (100, 0, 0), an entry (90, 0, 0) scores 100 and (100, 20,
        // 0) scores 400, so the first is taken. On a tie the lower index stays.
        const int distance = r * r + g * g + b * b;
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return static_cast<uint8_t>(nearest);
}

bool CPaletteDC::MissesEveryRow(int y1, int y2, int width) {
    auto& map = m_rowMapping;
    if (!map.known || map.generation != MappingGeneration()) {
        map.known = true;
        map.generation = MappingGeneration();
        map.scale = static_cast<double>(m_viewportExt.cy) / m_windowExt.cy;
        map.origin = m_viewportOrg.y - m_windowOrg.y * map.scale;
    }
    const double a = y1 * map.scale + map.origin;
    const double b = y2 * map.scale + map.origin;
    // Rounding moves a point under a pixel; a line reaches half its width
    // and a pixel beyond.
    const double reach = width / 2.0 + 2;
    // The larger and smaller of the two are compared because a negative scale swaps them. With a
    // width of 4 the reach is 4, so in a picture 100 rows high a line is skipped when both ends
    // lie beyond 104 or both before -4.
    return std::max(a, b) < -reach || std::min(a, b) > m_rows.height + reach;
}

int CPaletteDC::PenPixels() {
    auto& w = m_width;
    if (!w.known || w.generation != MappingGeneration() || w.penWidth != m_pPen->m_nWidth) {
        w = {true, MappingGeneration(), m_pPen->m_nWidth, DevicePenWidth()};
    }
    return w.pixels;
}

BOOL CPaletteDC::LineTo(int x, int y) {
    if (!m_pixels) {
        m_pos = {x, y};
        return FALSE;
    }
    const int width = PenPixels();
    if (MissesEveryRow(m_pos.y, y, width)) {
        m_pos = {x, y};
        // The skipped line left no disc, so the next one must stamp its own start. m_lastMapped
        // can stay, since its point is checked against m_pos before use.
        m_lastEnd.width = 0;
        return TRUE;
    }
    // Most lines start where the one before ended: its end is mapped already.
    auto& last = m_lastMapped;
    const bool mapped = last.known && last.generation == MappingGeneration() && last.at == m_pos;
    const CPoint a = mapped ? last.device : LPtoDP(m_pos);
    const CPoint b = LPtoDP({x, y});
    last = {true, MappingGeneration(), {x, y}, b};
    const uint8_t index = IndexOf(m_pPen->m_color);
    if (width == 1) {
        ThinLine(m_rows, a.x, a.y, b.x, b.y, index);
    } else if (a.x != b.x || a.y != b.y) {
        FillSegment(m_rows, a.x, a.y, b.x, b.y, width, index);
        // The start disc is left out only when the last wide line ended on this very pixel in the
        // same width and colour index.
        if (m_lastEnd.width != width || m_lastEnd.index != index || m_lastEnd.at.x != a.x ||
            m_lastEnd.at.y != a.y) {
            StampDisc(m_rows, a.x, a.y, width, index);
        }
        StampDisc(m_rows, b.x, b.y, width, index);
        m_lastEnd = {b, index, width};
    }
    m_pos = {x, y};
    return TRUE;
}

void CPaletteDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    if (!m_pixels) {
        return;
    }
    const CPoint a = LPtoDP({x, y});
    const CPoint b = LPtoDP({x + cx, y + cy});
    // Min and max put the corners in order, so a negative cx or cy or a flipped axis still fills.
    const int left = std::max(0, std::min(a.x, b.x));
    const int right = std::min(m_rows.width, std::max(a.x, b.x));
    const int top = std::max(0, std::min(a.y, b.y));
    const int bottom = std::min(m_rows.height, std::max(a.y, b.y));
    const uint8_t index = IndexOf(clr);
    for (int row = top; row < bottom; row++) {
        // right is one past the last pixel, while FillPixelRow includes its end: pixels 10 to 14
        // for a left of 10 and a right of 15.
        FillPixelRow(m_rows, row, left, right - 1, index);
    }
    // The fill may have covered the last line's end disc, so the next wide line stamps it again.
    m_lastEnd.width = 0;
}
