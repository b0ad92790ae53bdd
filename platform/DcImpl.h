// Inside of CDC and CBitmap, shared by the platform's own sources.
#pragma once

#include <QImage>
#include <QPaintDevice>
#include <QPainter>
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
    QPaintDevice* device = nullptr;
    QPainter* external = nullptr;       // a painter owned by someone else (printing)
    std::unique_ptr<QPainter> painter;  // begun on first use
    QRect drawn;                        // device pixels touched since the context got its device
    std::function<void(const QRect& drawn)> onRelease;
    // Where the last wide line on a raster image ended, and in what: the next
    // line of a polyline starts there and needs no second disc.
    struct {
        QPoint at;
        QRgb colour = 0;
        int width = 0;
    } lastEnd;

    CBitmap::Impl* bitmap = nullptr;  // the selected bitmap, if the device is one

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
    void EndPainting() {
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
