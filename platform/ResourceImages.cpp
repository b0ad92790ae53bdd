/*
 * Makes toolbar pictures and the application icon from the resource tables. Toolbar cuts are read
 * from character rows into images with a transparent face, may be given the dithered look, and are
 * then wrapped as icons at single and double size. The application icon is instead painted from
 * arcs, afresh for each size. An unknown identifier gives a null bitmap or leaves the icon
 * unpainted.
 */
#include "ResourceImages.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <cmath>

#include "AfxTypes.h"
#include "ResourceLookup.h"
#include "WinApp.h"

namespace {

// The standard 16-colour palette.
constexpr QRgb kPalette[16] = {
    0xFF000000, 0xFF800000, 0xFF008000, 0xFF808000, 0xFF000080, 0xFF800080, 0xFF008080, 0xFFC0C0C0,
    0xFF808080, 0xFFFF0000, 0xFF00FF00, 0xFFFFFF00, 0xFF0000FF, 0xFFFF00FF, 0xFF00FFFF, 0xFFFFFFFF,
};
constexpr QRgb kButtonFace = 0xFFC0C0C0;

// Letters must be lower case: 'A' to 'F' count as button face, like any other character outside
// the palette's digits.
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

// The cut x0 to x0 + width - 1 must lie within the strip's rows; nothing checks it here.
QImage AfxBitmapImage(const BitmapRes& bitmap, int x0, int width) {
    QImage image(width, bitmap.height, QImage::Format_ARGB32);
    for (int y = 0; y < bitmap.height; y++) {
        for (int x = 0; x < width; x++) {
            // Palette entry 7 equals the button face, so a '7' pixel becomes transparent just as
            // '.' does.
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
            // Every second pixel turns white even where the drawing was; the others keep their
            // transparency or are greyed into 64 to 191, black becoming 64 and white 191.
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

QIcon AfxPixelIcon(const QImage& image) {
    QIcon icon;
    icon.addPixmap(QPixmap::fromImage(image));
    QImage twice = image.scaled(image.size() * 2, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    // The ratio makes the doubled image count as the same logical size, so it serves high-density
    // screens instead of showing twice as large.
    twice.setDevicePixelRatio(2.0);
    icon.addPixmap(QPixmap::fromImage(twice));
    return icon;
}

namespace {

const IconRes* FindIcon(UINT nID) {
    const ResourceTables* res = AfxGetResources();
    return res ? AfxFindResource(res->icons, res->iconCount, nID) : nullptr;
}

}  // namespace

// Paints the square from (0, 0) to the given size and leaves its pen and render hint set on the
// painter.
void AfxPaintIcon(UINT nID, QPainter& p, int size) {
    const IconRes* icon = FindIcon(nID);
    if (!icon) {
        return;
    }
    const COLORREF bg = icon->background;
    const COLORREF fg = icon->colour;
    // The table's colours hold red in the low byte, the reverse of QRgb, so they are taken apart
    // by component.
    p.fillRect(QRect(0, 0, size, size), QColor(GetRValue(bg), GetGValue(bg), GetBValue(bg)));
    p.setRenderHint(QPainter::Antialiasing, size > 24);
    const double half = size / 2.0;
    p.setPen(QPen(QColor(GetRValue(fg), GetGValue(fg), GetBValue(fg)),
                  std::max(1.0, icon->lineWidth * half), Qt::SolidLine, Qt::FlatCap));
    for (size_t i = 0; i < icon->count; i++) {
        const IconArcRes& arc = icon->arcs[i];
        // Small icons keep every other ring, so the rings stay apart.
        if (size <= 24 && arc.radius > 0.3 && arc.radius < 0.6) {
            continue;
        }
        // At size 32 a radius of 0.5 gives r = 8 and a box from (8, 8), 16 pixels wide.
        const double r = arc.radius * half;
        const QRectF box(half - r, half - r, 2 * r, 2 * r);
        // Qt counts angles anticlockwise from three o'clock in 1/16 degree.
        p.drawArc(box, qRound((90 - arc.startDeg) * 16), qRound(-arc.spanDeg * 16));
    }
}

QImage AfxIconImage(UINT nID, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    // A new QImage's pixels are uninitialised; for an unknown icon this fill is all the caller
    // gets.
    image.fill(Qt::transparent);
    QPainter p(&image);
    AfxPaintIcon(nID, p, size);
    return image;
}

QIcon AfxLoadIcon(UINT nID) {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128, 256}) {
        icon.addPixmap(QPixmap::fromImage(AfxIconImage(nID, size)));
    }
    return icon;
}
