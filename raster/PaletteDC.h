// SPDX-License-Identifier: MIT
// A device context on a picture of at most 256 colours, a byte a pixel, that
// draws its own lines: a quarter of the memory of a true-colour picture, no
// window system, and the same pixels as a true-colour bitmap drawn with the
// same pens (its thin and wide lines are the same ones).
#pragma once

#include <cstdint>
#include <memory>

#include "DcBase.h"
#include "PixelStroke.h"

class CPaletteDC final : public CDcBase {
public:
    // A picture of width x height pixels, its colours still unknown; false
    // when the memory for it cannot be had.
    bool Create(int width, int height);

    BOOL LineTo(int x, int y) override;
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) override;

    // A colour the picture will have, given its place in the table now.
    void AddColour(COLORREF colour) { IndexOf(colour); }

    int Width() const { return m_rows.width; }
    int Height() const { return m_rows.height; }
    bool HeldRows(int& top, int& bottom) const override {
        top = 0;
        bottom = m_rows.height;
        return true;
    }
    const unsigned char* Row(int y) const { return m_rows.bits + y * m_rows.stride; }
    int ColourCount() const { return m_nColours; }
    COLORREF Colour(int index) const { return m_colours[index]; }

private:
    // Whether a line between these logical heights, this many pixels wide,
    // misses every row of the picture: a band of a poster skips most of the
    // drawing at the cost of a multiplication.
    bool MissesEveryRow(int y1, int y2, int width);
    int PenPixels();

    // The index of a colour, added on first use; a full table gives the
    // nearest colour it has.
    uint8_t IndexOf(COLORREF colour);

    std::unique_ptr<unsigned char[]> m_pixels;
    PixelRows m_rows{nullptr, 0, 0, 0, 1};
    COLORREF m_colours[256] = {};
    int m_nColours = 0;
    // Device rows per logical unit and the row of logical 0, roughly, for the
    // mapping of this generation.
    struct {
        bool known = false;
        unsigned generation = 0;
        double scale = 0, origin = 0;
    } m_rowMapping;
    // The pen's width in pixels, for the pen width and mapping it was found
    // for: a band of a poster asks for it a few million times.
    struct {
        bool known = false;
        unsigned generation = 0;
        int penWidth = 0, pixels = 0;
    } m_width;
    // The last line's end, in logical and device units, for the mapping of
    // this generation.
    struct {
        bool known = false;
        unsigned generation = 0;
        CPoint at, device;
    } m_lastMapped;
    // Where the last wide line ended, and in what: the next line of a
    // polyline starts there and needs no second disc.
    struct {
        CPoint at;
        uint8_t index = 0;
        int width = 0;
    } m_lastEnd;
};
