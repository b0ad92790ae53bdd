// SPDX-License-Identifier: MIT
#include "ResourceImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <algorithm>
#include <cmath>

#include "AfxTypes.h"
#include "Contrast.h"
#include "ResourceLookup.h"
#include "WinApp.h"

namespace {

// The standard 16-colour palette.
constexpr QRgb kPalette[16] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};
constexpr QRgb kButtonFace = 0xFFC0C0C0;

QRgb PaletteColour(char c) {
    if (c >= '0' && c <= '9') {
        return kPalette[c - '0'];
    }
    if (c >= 'a' && c <= 'f') {
        return kPalette[c - 'a' + 10];
    }
    return kButtonFace;
}

}  // namespace

const BitmapRes* AfxFindBitmap(UINT nID) {
    const ResourceTables* res = AfxGetResources();
    return res ? AfxFindResource(res->bitmaps, res->bitmapCount, nID) : nullptr;
}

QImage AfxBitmapImage(const BitmapRes& bitmap, int x0, int width) {
    QImage image(width, bitmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height; y++) {
        for (int x = 0; x < width; x++) {
            const QRgb c = PaletteColour(bitmap.rows[y][x0 + x]);
            // The face shows whatever the toolbar's own background is.
            image.setPixel(x, y, c == kButtonFace ? 0 : c);
        }
    }
    return image;
}

QImage AfxIndeterminateImage(const QImage& image) {
    QImage out = image;
    for (int y = 0; y < out.height(); y++) {
        for (int x = 0; x < out.width(); x++) {
            if ((x + y) % 2 == 0) {
                out.setPixel(x, y, 0xFFFFFFFF);
            } else if (qAlpha(out.pixel(x, y)) != 0) {
                // Greyed drawing on a checkered face.
                const int g = qGray(out.pixel(x, y)) / 2 + 64;
                out.setPixel(x, y, qRgb(g, g, g));
            }
        }
    }
    return out;
}

namespace {

// A pixel of the image, the edge's own beyond the edge.
QRgb Near(const QImage& image, int x, int y) {
    return image.pixel(std::clamp(x, 0, image.width() - 1), std::clamp(y, 0, image.height() - 1));
}

// Pixel art at two or three times its size, the Scale2x and Scale3x way:
// each pixel becomes a block, and a block's corner takes a neighbour's colour
// where two neighbours of that colour meet across it. Straight edges stay
// sharp, diagonals lose their steps, and no colour is made up.
QImage ScalePixelArt(const QImage& image, int times) {
    QImage out(image.size() * times, image.format());
    for (int y = 0; y < image.height(); y++) {
        for (int x = 0; x < image.width(); x++) {
            const QRgb a = Near(image, x - 1, y - 1), b = Near(image, x, y - 1),
                       c = Near(image, x + 1, y - 1), d = Near(image, x - 1, y),
                       e = image.pixel(x, y), f = Near(image, x + 1, y),
                       g = Near(image, x - 1, y + 1), h = Near(image, x, y + 1),
                       i = Near(image, x + 1, y + 1);
            QRgb block[9];
            std::fill(block, block + 9, e);
            if (b != h && d != f) {
                if (times == 2) {
                    block[0] = d == b ? d : e;
                    block[1] = b == f ? f : e;
                    block[2] = d == h ? d : e;
                    block[3] = h == f ? f : e;
                } else {
                    block[0] = d == b ? d : e;
                    block[1] = (d == b && e != c) || (b == f && e != a) ? b : e;
                    block[2] = b == f ? f : e;
                    block[3] = (d == b && e != g) || (d == h && e != a) ? d : e;
                    block[5] = (b == f && e != i) || (h == f && e != c) ? f : e;
                    block[6] = d == h ? d : e;
                    block[7] = (d == h && e != i) || (h == f && e != g) ? h : e;
                    block[8] = h == f ? f : e;
                }
            }
            for (int k = 0; k < times * times; k++) {
                out.setPixel(x * times + k % times, y * times + k / times, block[k]);
            }
        }
    }
    out.setDevicePixelRatio(times);
    return out;
}

}  // namespace

QImage AfxReadableOn(const QImage& image, QColor bar) {
    const COLORREF background = RGB(bar.red(), bar.green(), bar.blue());
    if (!IsDarkColour(background)) {
        return image;  // the images as drawn, for the light bars they were drawn for
    }
    // The images have a few colours of the 16-colour palette: each is worked
    // out once.
    QRgb from[16], to[16];
    int known = 0;
    QImage out = image;
    for (int y = 0; y < out.height(); y++) {
        for (int x = 0; x < out.width(); x++) {
            const QRgb p = out.pixel(x, y);
            if (qAlpha(p) == 0) {
                continue;
            }
            int k = 0;
            while (k < known && from[k] != p) {
                k++;
            }
            if (k < known) {
                out.setPixel(x, y, to[k]);
                continue;
            }
            const COLORREF c =
                ReachContrast(RGB(qRed(p), qGreen(p), qBlue(p)), background, kToolbarImageContrast);
            const QRgb readable = qRgba(GetRValue(c), GetGValue(c), GetBValue(c), qAlpha(p));
            if (known < 16) {
                from[known] = p;
                to[known++] = readable;
            }
            out.setPixel(x, y, readable);
        }
    }
    return out;
}

QIcon AfxPixelIcon(const QImage& image) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
    icon.addPixmap(QPixmap::fromImage(ScalePixelArt(image, 2)));
    icon.addPixmap(QPixmap::fromImage(ScalePixelArt(image, 3)));
    return icon;
}

namespace {

const IconRes* FindIcon(UINT nID) {
    const ResourceTables* res = AfxGetResources();
    return res ? AfxFindResource(res->icons, res->iconCount, nID) : nullptr;
}

}  // namespace

void AfxPaintIcon(UINT nID, QPainter& p, int size, IconShape shape) {
    const IconRes* icon = FindIcon(nID);
    if (!icon) {
        return;
    }
    const COLORREF bg = icon->background;
    const COLORREF fg = icon->colour;
    const QColor ground(GetRValue(bg), GetGValue(bg), GetBValue(bg));
    const double half = size / 2.0;
    const bool small = size <= 24;
    double lineWidth = std::max(1.0, icon->lineWidth * half);
    if (shape == IconShape::Disc) {
        // A disc smoothed at its rim at every size. At the small sizes the
        // rings are whole pixels wide, unsmoothed, on circles through pixel
        // centres or edges to match, so that each is one crisp line of
        // pixels instead of a ragged blur.
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(Qt::NoPen);
        p.setBrush(ground);
        p.drawEllipse(QRectF(0, 0, size, size));
        p.setBrush(Qt::NoBrush);
        if (small) {
            lineWidth = std::max(1.0, std::round(lineWidth));
            p.setRenderHint(QPainter::Antialiasing, false);
        }
    } else {
        p.fillRect(QRect(0, 0, size, size), ground);
        p.setRenderHint(QPainter::Antialiasing, !small);
    }
    p.setPen(QPen(QColor(GetRValue(fg), GetGValue(fg), GetBValue(fg)), lineWidth, Qt::SolidLine,
                  Qt::FlatCap));
    for (size_t i = 0; i < icon->count; i++) {
        const IconArcRes& arc = icon->arcs[i];
        // Small icons keep every other ring, so the rings stay apart.
        if (small && arc.radius > 0.3 && arc.radius < 0.6) {
            continue;
        }
        double r = arc.radius * half;
        if (shape == IconShape::Disc && small) {
            // An odd width centred on a pixel's middle, an even one on its edge.
            const double offset = static_cast<int>(lineWidth) % 2 == 1 ? 0.5 : 0.0;
            r = std::floor(r - offset) + offset;
        }
        const QRectF box(half - r, half - r, 2 * r, 2 * r);
        // Qt counts angles anticlockwise from three o'clock in 1/16 degree.
        p.drawArc(box, qRound((90 - arc.startDeg) * 16), qRound(-arc.spanDeg * 16));
    }
}

QImage AfxIconImage(UINT nID, int size, IconShape shape) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    AfxPaintIcon(nID, p, size, shape);
    return image;
}

QIcon AfxLoadIcon(UINT nID) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(AfxIconImage(nID, size)));
    }
    return icon;
}
