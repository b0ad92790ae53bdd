/*
 * Draws solid strokes straight into an image's pixels. The segment, the disc and the thin line
 * each work out which pixels they cover and hand them to one row filler, which cuts columns to the
 * image; rows must be cut by the caller. The pixel value is written as it stands: a palette index
 * on an 8-bit image, a 32-bit colour otherwise. The palette lookup turns a colour into such an
 * index.
 */
#include "RasterStroke.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace {

// Both ends are included. The row is not checked, so it must lie inside the image; a depth other
// than 8 is taken to be 32 bits a pixel.
void FillRow(QImage& image, int row, int from, int to, uint pixel) {
    from = std::max(0, from);
    to = std::min(image.width() - 1, to);
    if (from > to) {
        return;
    }
    if (image.depth() == 8) {
        uchar* line = image.scanLine(row);
        std::fill(line + from, line + to + 1, static_cast<uchar>(pixel));
    } else {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + from, line + to + 1, pixel);
    }
}

}  // namespace

// Fills the rectangle around the line, with square ends and no caps. From (2, 5) to (6, 5) with
// width 2 it fills columns 2 to 5 of rows 4 and 5. Equal end points have no direction and draw
// nothing.
void AfxFillSegment(QImage& image, int ax, int ay, int bx, int by, int width, uint pixel) {
    const double dx = bx - ax;
    const double dy = by - ay;
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length == 0) {
        return;
    }
    const double ux = dx / length;
    const double uy = dy / length;
    const double half = width / 2.0;
    const int top = std::max(0, static_cast<int>(std::floor(std::min(ay, by) - half)) - 1);
    const int bottom =
        std::min(image.height() - 1, static_cast<int>(std::ceil(std::max(ay, by) + half)) + 1);
    // Starting limits beyond the image's columns. They also keep lo and hi small enough to convert
    // to int when a nearly upright or level line gives huge quotients.
    const double wide = 1e9;
    for (int row = top; row <= bottom; row++) {
        // A pixel centre (xc, yc) is inside when its distance along the line
        // from a is within [0, length] and across it within [-half, half];
        // on one row each is a range of xc.
        const double yc = row + 0.5 - ay;
        double lo = -wide, hi = wide;
        // along: t = (xc - ax) ux + yc uy
        const double along = yc * uy;
        if (ux != 0) {
            double a = (0 - along) / ux + ax;
            double b = (length - along) / ux + ax;
            lo = std::max(lo, std::min(a, b));
            hi = std::min(hi, std::max(a, b));
        } else if (along < 0 || along > length) {
            continue;
        }
        // across: s = -(xc - ax) uy + yc ux
        const double across = yc * ux;
        if (uy != 0) {
            double a = (across - half) / uy + ax;
            double b = (across + half) / uy + ax;
            lo = std::max(lo, std::min(a, b));
            hi = std::min(hi, std::max(a, b));
        } else if (std::abs(across) > half) {
            continue;
        }
        if (lo > hi) {
            continue;
        }
        // Pixels i whose centres i + 0.5 lie in [lo, hi].
        FillRow(image, row, static_cast<int>(std::ceil(lo - 0.5)),
                static_cast<int>(std::floor(hi - 0.5)), pixel);
    }
}

// Width 4 gives rows of 2, 4, 4 and 2 pixels, centred on the corner shared by pixels (x - 1, y -
// 1) and (x, y). The square of the width must fit an int.
void AfxStampDisc(QImage& image, int x, int y, int width, uint pixel) {
    // Pixel (x + u, y + v) has its centre at (x + u + 0.5, y + v + 0.5): it
    // is inside when (2u + 1)^2 + (2v + 1)^2 <= width^2, all in integers.
    const int w2 = width * width;
    const int imageHeight = image.height();
    for (int v = -(width + 1) / 2; v <= width / 2; v++) {
        const int row = y + v;
        const int dv = 2 * v + 1;
        const int room = w2 - dv * dv;
        if (room < 0 || row < 0 || row >= imageHeight) {
            continue;
        }
        // The loops below correct any rounding, leaving s as the largest integer whose square is
        // at most room.
        int s = static_cast<int>(std::sqrt(static_cast<double>(room)));
        while (s * s > room) {
            s--;
        }
        while ((s + 1) * (s + 1) <= room) {
            s++;
        }
        // -s <= 2u + 1 <= s
        const int uFirst = -((s + 1) / 2);
        // With s = 0 no odd 2u + 1 fits, so the range is made empty: 0 to -1.
        const int uLast = s >= 1 ? (s - 1) / 2 : -1;
        FillRow(image, row, x + uFirst, x + uLast, pixel);
    }
}

// Steps from a to b by Bresenham's method, drawing both end points. From (0, 0) to (4, 2) it draws
// (0, 0), (1, 1), (2, 1), (3, 2) and (4, 2).
void AfxThinLine(QImage& image, int ax, int ay, int bx, int by, uint pixel) {
    const int width = image.width();
    const int height = image.height();
    if (std::max(ax, bx) < 0 || std::min(ax, bx) >= width || std::max(ay, by) < 0 ||
        std::min(ay, by) >= height) {
        return;
    }
    const int dx = std::abs(bx - ax);
    const int dy = -std::abs(by - ay);
    const int sx = ax < bx ? 1 : -1;
    const int sy = ay < by ? 1 : -1;
    int error = dx + dy;
    for (;;) {
        if (ax >= 0 && ax < width && ay >= 0 && ay < height) {
            FillRow(image, ay, ax, ax, pixel);
        }
        if (ax == bx && ay == by) {
            return;
        }
        // Both tests need the error from before either step; this is what allows a diagonal move.
        const int twice = 2 * error;
        if (twice >= dy) {
            error += dy;
            ax += sx;
        }
        if (twice <= dx) {
            error += dx;
            ay += sy;
        }
    }
}

// May add to the image's palette: an exact match comes first, then a new entry while there are
// fewer than 256, then the nearest colour by squared RGB distance, the lowest index winning a tie.
// Alpha is forced opaque before comparing.
uint AfxPaletteIndex(QImage& image, QRgb colour) {
    colour |= 0xFF000000u;
    const int count = image.colorCount();
    for (int i = 0; i < count; i++) {
        if (image.color(i) == colour) {
            return static_cast<uint>(i);
        }
    }
    if (count < 256) {
        image.setColorCount(count + 1);
        image.setColor(count, colour);
        return static_cast<uint>(count);
    }
    int nearest = 0;
    int best = INT_MAX;
    for (int i = 0; i < count; i++) {
        const QRgb c = image.color(i);
        const int r = qRed(c) - qRed(colour), g = qGreen(c) - qGreen(colour),
                  b = qBlue(c) - qBlue(colour);
        const int distance = r * r + g * g + b * b;
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    return static_cast<uint>(nearest);
}
