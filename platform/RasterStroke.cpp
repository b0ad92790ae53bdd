#include "RasterStroke.h"

#include <algorithm>
#include <cmath>

namespace {

void FillRow(QImage& image, int row, int from, int to, QRgb colour) {
    from = std::max(0, from);
    to = std::min(image.width() - 1, to);
    if (from <= to) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(row));
        std::fill(line + from, line + to + 1, colour);
    }
}

}  // namespace

void AfxFillSegment(QImage& image, int ax, int ay, int bx, int by, int width, QRgb colour) {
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
                static_cast<int>(std::floor(hi - 0.5)), colour);
    }
}

void AfxStampDisc(QImage& image, int x, int y, int width, QRgb colour) {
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
        FillRow(image, row, x + uFirst, x + uLast, colour);
    }
}
