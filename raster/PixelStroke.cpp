// SPDX-License-Identifier: MIT
#include "PixelStroke.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace {

// A wide line sets a few pixels a row on many rows: each row's are set in
// place, without a call.
[[gnu::always_inline]] inline void SetRow(const PixelRows& rows, int row, int from, int to,
                                          uint32_t pixel) {
    from = std::max(0, from);
    to = std::min(rows.width - 1, to);
    if (from > to) {
        return;
    }
    unsigned char* line = rows.bits + row * rows.stride;
    if (rows.bytesPerPixel == 1) {
        // A wall's row is a few pixels: set them with two stores that may
        // overlap, not through a call.
        const int count = to - from + 1;
        const uint64_t eight = 0x0101010101010101ull * (pixel & 0xff);
        if (count >= 8 && count <= 16) {
            std::memcpy(line + from, &eight, 8);
            std::memcpy(line + to - 7, &eight, 8);
        } else if (count >= 4 && count < 8) {
            const uint32_t four = static_cast<uint32_t>(eight);
            std::memcpy(line + from, &four, 4);
            std::memcpy(line + to - 3, &four, 4);
        } else if (count < 4) {
            line[from] = static_cast<unsigned char>(pixel);
            line[to] = static_cast<unsigned char>(pixel);
            line[from + count / 2] = static_cast<unsigned char>(pixel);
        } else {
            std::memset(line + from, static_cast<unsigned char>(pixel), static_cast<size_t>(count));
        }
    } else {
        uint32_t* wide = reinterpret_cast<uint32_t*>(line);
        std::fill(wide + from, wide + to + 1, pixel);
    }
}

// Two figures divided at once: each quotient exactly the one dividing it
// alone gives.
using Pair = double __attribute__((vector_size(16)));

}  // namespace

void FillPixelRow(const PixelRows& rows, int row, int from, int to, uint32_t pixel) {
    SetRow(rows, row, from, to, pixel);
}

void FillSegment(const PixelRows& rows, int ax, int ay, int bx, int by, int width, uint32_t pixel) {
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
        std::min(rows.height - 1, static_cast<int>(std::ceil(std::max(ay, by) + half)) + 1);
    const double wide = 1e9;
    if (ux != 0 && uy != 0) {
        // The general loop below, its two pairs of divisions each done as one.
        const Pair byUx = {ux, ux};
        const Pair byUy = {uy, uy};
        const Pair atAx = {static_cast<double>(ax), static_cast<double>(ax)};
        for (int row = top; row <= bottom; row++) {
            const double yc = row + 0.5 - ay;
            const double along = yc * uy;
            const double across = yc * ux;
            const Pair alongEnds = Pair{0 - along, length - along} / byUx + atAx;
            const Pair acrossEnds = Pair{across - half, across + half} / byUy + atAx;
            double lo = std::max(-wide, std::min(alongEnds[0], alongEnds[1]));
            double hi = std::min(wide, std::max(alongEnds[0], alongEnds[1]));
            lo = std::max(lo, std::min(acrossEnds[0], acrossEnds[1]));
            hi = std::min(hi, std::max(acrossEnds[0], acrossEnds[1]));
            if (lo <= hi) {
                SetRow(rows, row, static_cast<int>(std::ceil(lo - 0.5)),
                       static_cast<int>(std::floor(hi - 0.5)), pixel);
            }
        }
        return;
    }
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
        SetRow(rows, row, static_cast<int>(std::ceil(lo - 0.5)),
               static_cast<int>(std::floor(hi - 0.5)), pixel);
    }
}

void StampDisc(const PixelRows& rows, int x, int y, int width, uint32_t pixel) {
    // Pixel (x + u, y + v) has its centre at (x + u + 0.5, y + v + 0.5): it
    // is inside when (2u + 1)^2 + (2v + 1)^2 <= width^2, all in integers.
    const int w2 = width * width;
    const int imageHeight = rows.height;
    for (int v = -(width + 1) / 2; v <= width / 2; v++) {
        const int row = y + v;
        const int dv = 2 * v + 1;
        const int room = w2 - dv * dv;
        if (room < 0 || row < 0 || row >= imageHeight) {
            continue;
        }
        int s = static_cast<int>(std::sqrt(static_cast<double>(room)));
        while (s * s > room) {
            s--;
        }
        while ((s + 1) * (s + 1) <= room) {
            s++;
        }
        // -s <= 2u + 1 <= s
        const int uFirst = -((s + 1) / 2);
        const int uLast = s >= 1 ? (s - 1) / 2 : -1;
        SetRow(rows, row, x + uFirst, x + uLast, pixel);
    }
}

void ThinLine(const PixelRows& rows, int ax, int ay, int bx, int by, uint32_t pixel) {
    const int width = rows.width;
    const int height = rows.height;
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
            FillPixelRow(rows, ay, ax, ax, pixel);
        }
        if (ax == bx && ay == by) {
            return;
        }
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
