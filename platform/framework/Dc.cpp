// SPDX-License-Identifier: MIT
#include "Dc.h"

#include <QFont>
#include <QFontMetrics>
#include <QPen>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "DcImpl.h"
#include "RasterStroke.h"

namespace {

// Draws lines, arcs, fills and text on a Qt image, a device or a painter lent by the caller, and
// reads pixels back. Logical coordinates are first mapped to device pixels. A line is then written
// straight into an RGB32 image, kept in Impl's polyline to go out with others on a printed page,
// or drawn by the QPainter. Because lines may be waiting there, fills, text, clip changes and
// device changes flush them first. Impl's drawn rectangle gathers the area touched and is handed
// to onRelease at the end.
QColor ToQColor(COLORREF c) {
    return QColor(GetRValue(c), GetGValue(c), GetBValue(c));
}

}  // namespace

CBitmap::CBitmap() : m_pImpl(std::make_unique<Impl>()) {}
// Defined here because Impl is complete only where DcImpl.h is included, and the unique_ptr needs
// the full type to delete it.
CBitmap::~CBitmap() = default;

BOOL CBitmap::CreateCompatibleBitmap(CDC*, int nWidth, int nHeight) {
    // Every surface here is true colour, so a compatible bitmap is 32-bit RGB.
    m_pImpl->image = QImage(nWidth, nHeight, QImage::Format_RGB32);
    // Tells every context that has this bitmap selected that the pixel address kept by its
    // GetPixel is out of date.
    m_pImpl->generation++;
    return !m_pImpl->image.isNull();
}

CSize CBitmap::GetSize() const {
    return {m_pImpl->image.width(), m_pImpl->image.height()};
}

CDC::CDC() : m_pImpl(std::make_unique<Impl>()) {}

CDC::~CDC() {
    // The painter must be finished before onRelease runs, so that the receiver finds the whole
    // picture.
    m_pImpl->EndPainting();
    if (m_pImpl->onRelease) {
        m_pImpl->onRelease(m_pImpl->drawn);
    }
}

void AfxAttachDevice(CDC* pDC, QPaintDevice* device, bool printing) {
    // Ends work on the old device first: waiting lines belong to it, and its painter must not
    // outlive the switch.
    pDC->m_pImpl->EndPainting();
    pDC->m_pImpl->readBack.bits = nullptr;
    pDC->m_pImpl->bitmap = nullptr;
    pDC->m_pImpl->device = device;
    pDC->m_pImpl->external = nullptr;
    pDC->SetDeviceCaps(printing, device ? device->logicalDpiX() : 96,
                       device ? device->logicalDpiY() : 96);
}

void AfxAttachPainter(CDC* pDC, QPainter* painter, bool printing, int dpiX, int dpiY) {
    // Lines still waiting go to the previous painter here, and only if it is still active. A
    // caller must therefore attach something else, or destroy the context, before ending its
    // painter, or those lines are dropped.
    pDC->m_pImpl->EndPainting();
    pDC->m_pImpl->readBack.bits = nullptr;
    pDC->m_pImpl->bitmap = nullptr;
    pDC->m_pImpl->device = painter ? painter->device() : nullptr;
    pDC->m_pImpl->external = painter;
    pDC->SetDeviceCaps(printing, dpiX, dpiY);
}

// Returns the bitmap selected before, so the caller can put it back. The context keeps the address
// of the bitmap's image, so the bitmap must stay alive while selected. Null leaves the context
// with no device.
CBitmap* CDC::SelectObject(CBitmap* pBitmap) {
    CBitmap* old = m_pBitmap;
    m_pBitmap = pBitmap;
    m_pImpl->EndPainting();
    m_pImpl->external = nullptr;
    m_pImpl->device = pBitmap ? &pBitmap->m_pImpl->image : nullptr;
    m_pImpl->bitmap = pBitmap ? pBitmap->m_pImpl.get() : nullptr;
    m_pImpl->readBack.bits = nullptr;
    return old;
}

BOOL CDC::LineTo(int x, int y) {
    QImage* raster = m_pImpl->RasterImage();
    if (raster && !raster->isDetached()) {
        // Something else holds a copy of the picture (one on the screen): it
        // keeps what it has, and the lines drawn here are the same lines
        // whoever else holds the picture.
        m_pImpl->EndPainting();
        // Detaching moves the pixels to a new address. The painter was ended above, so Painter()
        // below begins another and moves the bitmap's generation on, which makes GetPixel fetch
        // the new address.
        raster->detach();
    }
    // Needed even for lines written without the painter: GetPixel keeps its pixels only after
    // ending the painter, so beginning one here is what marks them as out of date.
    QPainter* painter = m_pImpl->Painter();
    if (!painter) {
        // The position moves on even when nothing can be drawn, so a following line starts where
        // it should.
        m_pos = {x, y};
        return FALSE;
    }
    const CPoint a = LPtoDP(m_pos);
    const CPoint b = LPtoDP({x, y});
    const int width = DevicePenWidth();
    const QColor colour = ToQColor(m_pPen->m_color);
    if (width == 1 && raster) {
        // One-pixel lines alike on every picture: a PNG and a BMP of one
        // maze are one picture.
        AfxThinLine(*raster, a.x, a.y, b.x, b.y, colour.rgb());
    } else if (raster && width <= kMaxRasterLineWidth) {
        // On an image the line is drawn here: the same pixels as the
        // painter's round-capped stroke but for its rim, at a fraction of
        // the cost.
        if (a.x != b.x || a.y != b.y) {
            const uint pixel = colour.rgb();
            AfxFillSegment(*raster, a.x, a.y, b.x, b.y, width, pixel);
            auto& last = m_pImpl->lastEnd;
            // Two joined lines A to B to C take three discs, not four: the first line stamps A and
            // B, and the second finds B in lastEnd and stamps only C.
            if (last.width != width || last.colour != pixel || last.at != QPoint(a.x, a.y)) {
                AfxStampDisc(*raster, a.x, a.y, width, pixel);
            }
            AfxStampDisc(*raster, b.x, b.y, width, pixel);
            last = {QPoint(b.x, b.y), pixel, width};
        }
    } else if (m_bPrinting && painter == m_pImpl->external) {
        // Nothing is painted yet: the line waits in the polyline until the pen changes, the path
        // grows too long or something flushes it.
        m_pImpl->PrintedLine(QPoint(a.x, a.y), QPoint(b.x, b.y), colour, width);
    } else {
        painter->setPen(QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        painter->drawLine(a.x, a.y, b.x, b.y);
    }
    // Half the pen on each side and a pixel for rounding: a pen 5 wide reaches 3.
    const int reach = width / 2 + 1;
    m_pImpl->drawn |= QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                            QPoint(std::max(a.x, b.x), std::max(a.y, b.y)))
                          .adjusted(-reach, -reach, reach, reach);
    m_pos = {x, y};
    return TRUE;
}

// Maps like LPtoDP but keeps the fraction: with a window extent of 100 on a viewport extent of 200
// and both origins at 0, 10.25 becomes 20.5. The window extents must not be 0.
void CDC::ExactToDevice(double x, double y, double& dx, double& dy) const {
    dx = (x - m_windowOrg.x) * m_viewportExt.cx / m_windowExt.cx + m_viewportOrg.x;
    dy = (y - m_windowOrg.y) * m_viewportExt.cy / m_windowExt.cy + m_viewportOrg.y;
}

bool CDC::DrawsTrueCurves() const {
    // Only on a printed page's painter, and where the mapping keeps circles
    // round.
    const double sx = static_cast<double>(m_viewportExt.cx) / m_windowExt.cx;
    const double sy = static_cast<double>(m_viewportExt.cy) / m_windowExt.cy;
    // The y scale may be negative, as where y points up: 600 by 600 pixels for a window of 300 by
    // -300 gives 2 and -2, which passes. The tolerance is relative to the scale, to absorb
    // rounding in the divisions.
    return m_bTrueCurves && m_bPrinting && m_pImpl->external && m_pImpl->external->isActive() &&
           sx > 0 && std::abs(std::abs(sy) - sx) <= 1e-9 * sx;
}

// Keeps the unrounded point for ExactLineTo and the rounded one for LineTo, so both kinds of line
// can follow.
void CDC::ExactMoveTo(double x, double y) {
    m_exactX = x;
    m_exactY = y;
    MoveTo(AfxRoundToInt(x), AfxRoundToInt(y));
}

// Starts from the point that the last exact call stored, not from m_pos. LineTo moves only m_pos,
// so an ExactMoveTo has to come between a LineTo and an exact line.
void CDC::ExactLineTo(double x, double y) {
    if (!DrawsTrueCurves()) {
        CDcBase::ExactLineTo(x, y);
        m_exactX = x;
        m_exactY = y;
        return;
    }
    double ax, ay, bx, by;
    ExactToDevice(m_exactX, m_exactY, ax, ay);
    ExactToDevice(x, y, bx, by);
    // Both ends are rounded only after mapping. A line starting at the exact point where the last
    // one ended gives the same pixel, which is how PrintedLine sees that the two join.
    const QPoint a = QPointF(ax, ay).toPoint();
    const QPoint b = QPointF(bx, by).toPoint();
    m_pImpl->PrintedLine(a, b, ToQColor(m_pPen->m_color), DevicePenWidth());
    const int reach = DevicePenWidth() / 2 + 1;
    m_pImpl->drawn |= QRect(QPoint(std::min(a.x(), b.x()), std::min(a.y(), b.y())),
                            QPoint(std::max(a.x(), b.x()), std::max(a.y(), b.y())))
                          .adjusted(-reach, -reach, reach, reach);
    m_exactX = x;
    m_exactY = y;
    m_pos = {AfxRoundToInt(x), AfxRoundToInt(y)};
}

void CDC::RingArc(int cx, int cy, double radius, double from, double to) {
    if (!DrawsTrueCurves()) {
        CDcBase::RingArc(cx, cy, radius, from, to);
        return;
    }
    const double pi = 4.0 * std::atan(1.0);
    const double sx = static_cast<double>(m_viewportExt.cx) / m_windowExt.cx;
    // Extents of opposite sign mean that y grows upwards on the page.
    const bool yUp = m_viewportExt.cy * m_windowExt.cy < 0;
    double centreX, centreY;
    ExactToDevice(cx, cy, centreX, centreY);
    const QPointF centre(centreX, centreY);
    const double r = radius * sx;
    // Clockwise from the top on the page is, in Qt's degrees (anticlockwise
    // from three o'clock, y down), 90 less the angle where y is up, and the
    // angle less 90 where y is down.
    const double start = (yUp ? 90 - from * 180 / pi : from * 180 / pi - 90);
    // Where y is up, a quarter from 0 to pi/2 starts at 90 degrees and sweeps -90, from the top to
    // three o'clock.
    const double sweep = (to - from) * 180 / pi * (yUp ? -1 : 1);
    const int width = DevicePenWidth();
    const QColor colour = ToQColor(m_pPen->m_color);
    auto& line = m_pImpl->polyline;
    // The whole path goes out in one pen, so finished runs in another colour or width must be
    // drawn before the pen is changed below.
    if (line.colour != colour || line.width != width ||
        line.runs.elementCount() > Impl::kMostRunElements) {
        m_pImpl->FlushPolyline();
    }
    // Closes the run of straight lines, so that a later line does not carry on from a point before
    // the arc.
    m_pImpl->EndRun();
    line.colour = colour;
    line.width = width;
    const QRectF box(centre.x() - r, centre.y() - r, 2 * r, 2 * r);
    // Begins a new subpath at the arc's start; without it arcTo would draw a line from the end of
    // the previous run.
    line.runs.arcMoveTo(box, start);
    line.runs.arcTo(box, start, sweep);
    // The box covers the full circle, however short the arc, with room for the fractions cut off.
    const int reach = static_cast<int>(r) + width / 2 + 2;
    m_pImpl->drawn |= QRect(static_cast<int>(centre.x()) - reach,
                            static_cast<int>(centre.y()) - reach, 2 * reach, 2 * reach);
}

// The box is in device pixels and does not go through the mapping. A width or height of 0 or less
// removes the clip.
void CDC::SetClipBox(int x, int y, int cx, int cy) {
    QPainter* painter = m_pImpl->Painter();
    if (!painter) {
        return;
    }
    // The lines waiting go out under the clip they were drawn with.
    m_pImpl->FlushPolyline();
    if (cx > 0 && cy > 0) {
        painter->setClipRect(QRect(x, y, cx, cy));
        m_clipTop = y;
        m_clipBottom = y + cy;
    } else {
        painter->setClipping(false);
        m_clipTop = m_clipBottom = 0;
    }
    m_nMapping++;  // what a drawing may pass over has changed
}

// The bottom row is exclusive: a box at y 100 with a height of 50 gives 100 and 150. With no clip
// both are 0 and the result is false.
bool CDC::HeldRows(int& top, int& bottom) const {
    top = m_clipTop;
    bottom = m_clipBottom;
    return m_clipBottom > m_clipTop;
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    QPainter* painter = m_pImpl->Painter();
    if (!painter) {
        return;
    }
    const CPoint a = LPtoDP({x, y});
    const CPoint b = LPtoDP({x + cx, y + cy});
    // QRect takes its corners as inclusive, hence the 1 taken off: 0 to 10 fills pixels 0 to 9.
    // The min and max allow for a mapping that flips an axis.
    const QRect rect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)),
                     QPoint(std::max(a.x, b.x) - 1, std::max(a.y, b.y) - 1));
    m_pImpl->FlushPolyline();
    painter->fillRect(rect, ToQColor(clr));
    m_pImpl->drawn |= rect;
    // The fill may have covered the last line's end, so the next wide line must stamp its starting
    // disc again.
    m_pImpl->lastEnd.width = 0;
}

void CDC::DrawCentredText(int x, int y, const char* lpszText, int nHeight, COLORREF clr) {
    QPainter* painter = m_pImpl->Painter();
    if (!painter) {
        return;
    }
    m_pImpl->FlushPolyline();
    const CPoint top = LPtoDP({x, y});
    const CPoint bottom = LPtoDP({x, y - nHeight});
    // A font's pixel size must be above 0, so very small text is held at one pixel.
    const int pixels = std::max(1, std::abs(bottom.y - top.y));
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(pixels);
    painter->setFont(font);
    painter->setPen(ToQColor(clr));
    const QString text = QString::fromUtf8(lpszText);
    const int width = QFontMetrics(font).horizontalAdvance(text);
    // Twice the text's width, centred on x: for x 100 and a width of 40 the box runs from 60 to
    // 140 and the text from 80 to 120.
    const QRect box(top.x - width, std::min(top.y, bottom.y), 2 * width, pixels * 2);
    painter->drawText(box, Qt::AlignHCenter | Qt::AlignTop, text);
    m_pImpl->drawn |= box;
    m_pImpl->lastEnd.width = 0;
}

COLORREF CDC::GetPixel(int x, int y) {
    auto& pixels = m_pImpl->readBack;
    const CBitmap::Impl* bitmap = m_pImpl->bitmap;
    // Still the same pixels as last read?
    if (!pixels.bits || !bitmap || bitmap->generation != pixels.generation) {
        // Finish pending drawing so the pixels are there to read.
        m_pImpl->EndPainting();
        const QImage* image =
            bitmap ? &bitmap->image : dynamic_cast<const QImage*>(m_pImpl->device);
        if (!image) {
            return 0xFFFFFFFF;  // CLR_INVALID
        }
        // Only a selected bitmap has a generation to tell when kept pixels are stale, and only
        // RGB32 can be read as plain QRgb values. Other images are asked pixel by pixel.
        if (!bitmap || image->format() != QImage::Format_RGB32) {
            const CPoint p = LPtoDP({x, y});
            if (!image->valid(p.x, p.y)) {
                return 0xFFFFFFFF;
            }
            const QRgb rgb = image->pixel(p.x, p.y);
            return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
        }
        pixels = {image->constBits(), image->bytesPerLine(), image->width(), image->height(),
                  bitmap->generation};
    }
    // A bitmap read pixel by pixel (a whole picture, when saved) usually has
    // the identity mapping: no arithmetic for it.
    const bool identity = m_nMapMode == MM_TEXT && m_windowOrg.x == 0 && m_windowOrg.y == 0 &&
                          m_viewportOrg.x == 0 && m_viewportOrg.y == 0;
    const CPoint p = identity ? CPoint{x, y} : LPtoDP({x, y});
    // As unsigned numbers negative coordinates become huge, so one comparison for each axis
    // catches both sides.
    if (static_cast<unsigned>(p.x) >= static_cast<unsigned>(pixels.width) ||
        static_cast<unsigned>(p.y) >= static_cast<unsigned>(pixels.height)) {
        return 0xFFFFFFFF;
    }
    // The stride is in bytes, so the row is found before the cast and the column after it.
    const QRgb rgb = reinterpret_cast<const QRgb*>(pixels.bits + p.y * pixels.stride)[p.x];
    return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

// Takes over only the resolution, as a context that is not printing. It has nothing to draw on
// until a bitmap is selected, and a null pDC leaves the resolution as it was.
BOOL CDC::CreateCompatibleDC(CDC* pDC) {
    if (pDC) {
        SetDeviceCaps(FALSE, pDC->m_dpiX, pDC->m_dpiY);
    }
    return TRUE;
}
