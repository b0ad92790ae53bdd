// SPDX-License-Identifier: MIT
// Turns the resource tables' bitmaps and icon into images.
#pragma once

#include <QIcon>
#include <QImage>
#include <QPainter>

#include "AfxTypes.h"
#include "ResourceTypes.h"

const BitmapRes* AfxFindBitmap(UINT nID);
// One cut of a bitmap strip, in its 16 colours; the button face light grey.
QImage AfxBitmapImage(const BitmapRes& bitmap, int x, int width);
// The same cut with a dithered face, the look of a button in neither state.
QImage AfxIndeterminateImage(const QImage& image);
// A crisp icon for the toolbar: the image, and the same design at two and
// three times its size for dense screens.
QIcon AfxPixelIcon(const QImage& image);
// The image on a toolbar of this colour: on a dark bar, every colour that
// would not stand out from it is lightened until it does.
constexpr double kToolbarImageContrast = 4.6;
QImage AfxReadableOn(const QImage& image, QColor bar);
// The application icon drawn at a size in pixels.
// The icon's shape: the square the window shows, or a round disc on
// transparency for a desktop's icon theme.
enum class IconShape { Square, Disc };
void AfxPaintIcon(UINT nID, QPainter& painter, int size, IconShape shape = IconShape::Square);
// The application icon at a size in pixels.
QImage AfxIconImage(UINT nID, int size, IconShape shape = IconShape::Square);
QIcon AfxLoadIcon(UINT nID);
