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
};

struct CDC::Impl {
    QPaintDevice* device = nullptr;
    QPainter* external = nullptr;       // a painter owned by someone else (printing)
    std::unique_ptr<QPainter> painter;  // begun on first use
    QRect drawn;                        // device pixels touched since the context got its device
    std::function<void(const QRect& drawn)> onRelease;

    QPainter* Painter() {
        if (external) {
            return external;
        }
        if (!painter && device) {
            painter = std::make_unique<QPainter>(device);
            painter->setRenderHint(QPainter::Antialiasing, false);
        }
        return painter.get();
    }
    void EndPainting() { painter.reset(); }
};

// Points a device context at a paint device whose resolution it then uses.
void AfxAttachDevice(CDC* pDC, QPaintDevice* device, bool printing);
// Draws through a painter that the caller has begun and will end.
void AfxAttachPainter(CDC* pDC, QPainter* painter, bool printing, int dpiX, int dpiY);
