// Writing the maze picture to a file in the format its name asks for: a BMP
// as Save writes it, a PNG of any size, an SVG drawing or a one-page PDF.
// The batch tool and File > Export write through here. Each file is written
// whole under a temporary name and put in place only when complete.
#pragma once

#include <string>

#include "Dc.h"
#include "Documents.h"
#include "MazePainter.h"
#include "MazePictures.h"

// The drawing surfaces for pictures of one PNG size, each made on first
// use: a batch draws many pictures on them, and a drawing needs none.
struct PictureCanvas {
    explicit PictureCanvas(int pngPixels) : pixels(pngPixels) {}
    CDC& Bitmap();
    // A poster's PNG is drawn a byte a pixel: at 8192 pixels across that is
    // 64 MB instead of 256 MB.
    CDC& Png(bool palette);
    int pixels;
    bool bmpMade = false, pngMade = false, pngPalette = false;
    CBitmap bmp;
    CDC bmpDC;
    CBitmap png;
    CDC pngDC;
};

// Draws the maze as shown into the file; false with the reason in error.
template <class M>
bool WriteMazePicture(PictureCanvas& canvas, const M& maze, const SolutionShown& shown,
                      const MazeInk& ink, PaperSize paper, const std::string& path,
                      std::string& error);
