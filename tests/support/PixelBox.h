// SPDX-License-Identifier: MIT
// Where pixels of one kind lie in a picture, and the colours the program
// draws in, as a decoder of its files sees them.
#pragma once

#include <QImage>
#include <algorithm>

struct PixelBox {
    int left = 1 << 20, top = 1 << 20, right = -1, bottom = -1;
};

inline PixelBox FindPixels(const QImage& image, bool (*match)(QRgb)) {
    PixelBox b;
    for (int y = 0; y < image.height(); y++) {
        for (int x = 0; x < image.width(); x++) {
            if (match(image.pixel(x, y))) {
                b.left = std::min(b.left, x);
                b.right = std::max(b.right, x);
                b.top = std::min(b.top, y);
                b.bottom = std::max(b.bottom, y);
            }
        }
    }
    return b;
}

// The walls' red, give or take a renderer's rounding.
inline bool IsWallColour(QRgb c) {
    return qRed(c) > 200 && qGreen(c) > 100 && qGreen(c) < 160 && qBlue(c) < 100;
}
