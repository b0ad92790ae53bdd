// SPDX-License-Identifier: MIT
// The program's own wide and thin lines (PixelStroke) on a true-colour image.
#pragma once

#include <QImage>

#include "PixelStroke.h"

// The image's pixels as rows; the image is made its own first.
inline PixelRows AfxPixelRows(QImage& image) {
    unsigned char* bits = image.bits();
    return {bits, image.bytesPerLine(), image.width(), image.height(), image.depth() / 8};
}

inline void AfxFillSegment(QImage& image, int ax, int ay, int bx, int by, int width, uint pixel) {
    FillSegment(AfxPixelRows(image), ax, ay, bx, by, width, pixel);
}

inline void AfxStampDisc(QImage& image, int x, int y, int width, uint pixel) {
    StampDisc(AfxPixelRows(image), x, y, width, pixel);
}

inline void AfxThinLine(QImage& image, int ax, int ay, int bx, int by, uint pixel) {
    ThinLine(AfxPixelRows(image), ax, ay, bx, by, pixel);
}
