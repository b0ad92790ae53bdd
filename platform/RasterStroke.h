// Wide lines on a true-colour or a palette image, drawn by the program itself: a
// flat-ended body and a ready disc at each end. They cover the pixels a
// round-capped stroke covers but for its one-pixel rim, in a fraction of the
// time a general stroker takes. A pixel belongs to the line when its centre
// lies inside it, so drawing the same line again in another colour covers
// exactly the same pixels.
#pragma once

#include <QImage>

// The widest line drawn this way; wider ones keep the painter's own caps.
constexpr int kMaxRasterLineWidth = 64;

// The body of the line from point (ax, ay) to point (bx, by), pixel corners
// as the painter counts them, with flat ends; clipped to the image.
// The pixel value is the colour on a true-colour image, its index on a
// palette one.
void AfxFillSegment(QImage& image, int ax, int ay, int bx, int by, int width, uint pixel);

// The disc of the given width around point (x, y), clipped to the image.
void AfxStampDisc(QImage& image, int x, int y, int width, uint pixel);

// A line one pixel wide from point a to point b, both ends included, each
// row or column crossed one pixel; clipped to the image.
void AfxThinLine(QImage& image, int ax, int ay, int bx, int by, uint pixel);

// The palette index of a colour on an image of at most 256 colours, added to
// its colour table on first use; a full table gives its nearest colour.
uint AfxPaletteIndex(QImage& image, QRgb colour);
