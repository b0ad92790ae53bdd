// SPDX-License-Identifier: MIT
// Wide lines on rows of pixels, drawn by the program itself: a flat-ended
// body and a ready disc at each end. They cover the pixels a round-capped
// stroke covers but for its one-pixel rim, in a fraction of the time a
// general stroker takes. A pixel belongs to the line when its centre lies
// inside it, so drawing the same line again in another colour covers exactly
// the same pixels.
#pragma once

#include <cstddef>
#include <cstdint>

// Pixels of one or four bytes each (a palette index, or a colour), row after
// row.
struct PixelRows {
    unsigned char* bits;
    std::ptrdiff_t stride;  // bytes from one row to the next
    int width, height;
    int bytesPerPixel;  // 1 or 4
};

// The widest line a true-colour picture draws this way; wider ones keep the
// painter's own caps.
constexpr int kMaxRasterLineWidth = 64;

// The pixels from..to (both included) of one row, clipped to the picture.
void FillPixelRow(const PixelRows& rows, int row, int from, int to, uint32_t pixel);

// The body of the line from point (ax, ay) to point (bx, by), pixel corners
// as a painter counts them, with flat ends; clipped to the picture.
void FillSegment(const PixelRows& rows, int ax, int ay, int bx, int by, int width, uint32_t pixel);

// The disc of the given width around point (x, y), clipped to the picture.
void StampDisc(const PixelRows& rows, int x, int y, int width, uint32_t pixel);

// A line one pixel wide from point a to point b, both ends included, each row
// or column crossed one pixel; clipped to the picture.
void ThinLine(const PixelRows& rows, int ax, int ay, int bx, int by, uint32_t pixel);
