// SPDX-License-Identifier: MIT
// Inside of CDC and CBitmap, shared by the platform's own sources.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygon>
#include <QRect>
#include <functional>
#include <memory>

#include "Dc.h"

struct CBitmap::Impl {
    QImage image;
    // Moves on whenever the pixels may move or change under a reader: the
    // bitmap made anew, or a painter begun on it.
    unsigned generation = 0;
};

struct CDC::Impl {
    static constexpr int kMostLeftOut = 32;
    // The most path elements a pen's runs gather before they are drawn.
    static constexpr int kMostRunElements = 1 << 16;

    QPaintDevice* device = nullptr;
    QPainter* external = nullptr;       // a painter owned by someone else (printing)
    std::unique_ptr<QPainter> painter;  // begun on first use
    QRect drawn;                        // device pixels touched since the context got its device
    std::function<void(const QRect& drawn)> onRelease;
    // Where the last wide line on a raster image ended, and in what: the next
    // line of a polyline starts there and needs no second disc.
    struct {
        QPoint at;
        uint colour = 0;
        int width = 0;
    } lastEnd;

    CBitmap::Impl* bitmap = nullptr;  // the selected bitmap, if the device is one

    // Lines on a printer or a document wait here while each starts where the
    // last ended, in the same pen, and become one run; the runs of one pen
    // go out together as one path. A poster's page is then a few strokes
    // instead of millions. A point within a device pixel of the line past it
    // is left out (an arc of walls a pixel long each becomes a few chords),
    // as far as the last few points left out allow: on paper that is a
    // hundredth of a millimetre or two.
    struct {
        QPolygon points;    // the run being drawn
        QPainterPath runs;  // the pen's finished runs
        QColor colour;
        int width = 0;
        QPoint leftOut[kMostLeftOut];
        int nLeftOut = 0;
    } polyline;

    // A line on a printed page, in device pixels: lines that meet, in one
    // colour and width, go out as one run, and a printer joins them
    // instead of capping each.
    void PrintedLine(QPoint from, QPoint to, const QColor& colour, int width) {
        auto& line = polyline;
        if (line.colour != colour || line.width != width ||
            line.runs.elementCount() > kMostRunElements) {
            FlushPolyline();
        }
        if (line.points.isEmpty() || line.points.last() != from || line.colour != colour ||
            line.width != width) {
            EndRun();
            line.points << from << to;  // a line of no length is still a dot
            line.colour = colour;
            line.width = width;
        } else if (to != from) {
            ExtendPolyline(to);
        }
    }

    void ExtendPolyline(QPoint to) {
        auto& line = polyline;
        const qsizetype n = line.points.size();
        if (n >= 2 && line.nLeftOut < kMostLeftOut) {
            const QPoint from = line.points[n - 2];
            const QPoint end = line.points[n - 1];
            auto near = [&](QPoint q) {
                const long long dx = to.x() - from.x(), dy = to.y() - from.y();
                const long long qx = q.x() - from.x(), qy = q.y() - from.y();
                const long long length2 = dx * dx + dy * dy;
                const long long along = qx * dx + qy * dy;
                const double across =
                    static_cast<double>(qx * dy - qy * dx);  // squared, may pass 2^63
                return along >= 0 && along <= length2 && across * across <= length2;
            };
            bool all = near(end);
            for (int i = 0; all && i < line.nLeftOut; i++) {
                all = near(line.leftOut[i]);
            }
            if (all) {
                line.leftOut[line.nLeftOut++] = end;
                line.points[n - 1] = to;
                return;
            }
        }
        line.points << to;
        line.nLeftOut = 0;
    }

    // The true-colour pixels of the selected bitmap as last read, valid while
    // its generation stands: reading a whole picture back then costs a few
    // instructions a pixel.
    struct {
        const uchar* bits = nullptr;
        qsizetype stride = 0;
        int width = 0, height = 0;
        unsigned generation = 0;
    } readBack;

    QPainter* Painter() {
        if (external) {
            readBack.bits = nullptr;
            return external;
        }
        if (!painter && device) {
            readBack.bits = nullptr;
            if (bitmap) {
                bitmap->generation++;
            }
            painter = std::make_unique<QPainter>(device);
            painter->setRenderHint(QPainter::Antialiasing, false);
        }
        return painter.get();
    }
    void EndRun() {
        if (polyline.points.size() >= 2) {
            polyline.runs.addPolygon(QPolygonF(polyline.points));
        }
        polyline.points.clear();
        polyline.nLeftOut = 0;
    }
    void FlushPolyline() {
        EndRun();
        if (!polyline.runs.isEmpty() && external && external->isActive()) {
            external->setPen(
                QPen(polyline.colour, polyline.width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
            external->drawPath(polyline.runs);
        }
        polyline.runs.clear();
    }
    void EndPainting() {
        FlushPolyline();
        painter.reset();
        lastEnd.width = 0;
    }
    // The true-colour image this context paints straight into, if it does.
    QImage* RasterImage() const {
        if (external || !device || device->devType() != QInternal::Image) {
            return nullptr;
        }
        auto* image = static_cast<QImage*>(device);
        return image->format() == QImage::Format_RGB32 ? image : nullptr;
    }
};

// Points a device context at a paint device whose resolution it then uses.
void AfxAttachDevice(CDC* pDC, QPaintDevice* device, bool printing);
// Draws through a painter that the caller has begun and will end.
void AfxAttachPainter(CDC* pDC, QPainter* painter, bool printing, int dpiX, int dpiY);
