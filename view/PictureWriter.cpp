/*
 * Writes a maze as a BMP, PNG, SVG or PDF file, chosen by the ending of the path. BMP and PNG are
 * painted into bitmaps that the PictureCanvas makes on first need and keeps, so a caller can pass
 * one canvas for many mazes. SVG and PDF leave the canvas untouched.
 */
#include "PictureWriter.h"

#include <cctype>
#include <type_traits>

#include "BitmapExport.h"
#include "MazeSvg.h"

PictureFormat PictureFormatOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A last dot that comes before the last slash belongs to a folder: "out.d/maze" has no ending.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return PictureFormat::Unknown;
    }
    std::string ext = path.substr(dot + 1);
    for (char& c : ext) {
        // Through unsigned char, since tolower is undefined for a negative char, which a byte of a
        // UTF-8 name can be.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (ext == "bmp")
        return PictureFormat::Bmp;
    if (ext == "png")
        return PictureFormat::Png;
    if (ext == "svg")
        return PictureFormat::Svg;
    if (ext == "pdf")
        return PictureFormat::Pdf;
    return PictureFormat::Unknown;
}

CDC& PictureCanvas::Bitmap() {
    if (!bmpMade) {
        bmp.CreateCompatibleBitmap(nullptr, kBitmapSide, kBitmapSide);
        bmpDC.CreateCompatibleDC(nullptr);
        bmpDC.SelectObject(&bmp);
        bmpMade = true;
    }
    return bmpDC;
}

CDC& PictureCanvas::Png(bool palette) {
    // The bitmap is made again only when the kind changes, so writing all mazes of one type before
    // the other saves remaking it.
    if (!pngMade || pngPalette != palette) {
        palette ? png.CreatePaletteBitmap(pixels, pixels)
                : png.CreateCompatibleBitmap(nullptr, pixels, pixels);
        pngPalette = palette;
        pngDC.CreateCompatibleDC(nullptr);
        pngDC.SelectObject(&png);
        pngMade = true;
    }
    return pngDC;
}

template <class M>
bool WriteMazePicture(PictureCanvas& canvas, const M& maze, const SolutionShown& shown,
                      const MazeInk& ink, PaperSize paper, const std::string& path,
                      std::string& error) {
    switch (PictureFormatOf(path)) {
        case PictureFormat::Bmp:
            // Settled at compile time, so the WriteMazeBitmap call is not compiled for a CBigMaze.
            if constexpr (std::is_same_v<M, CMaze>) {
                return WriteMazeBitmap(&canvas.Bitmap(), maze, TRUE, shown, path.c_str(), error,
                                       ink);
            } else {
                // A poster fitted to the 700 x 700 picture.
                CDC& dc = canvas.Bitmap();
                dc.FillSolidRect(0, 0, kBitmapSide, kBitmapSide, RGB(255, 255, 255));
                SetScreenMapping(&dc, kBitmapSide, kBitmapSide, PictureSideOf(maze));
                PaintMaze(&dc, maze, TRUE, shown, 0, 0, ink);
                // Back to plain pixels before the bitmap is written; the white fill of the next
                // poster on this kept DC also counts on it.
                dc.SetMapMode(MM_TEXT);
                dc.SetWindowOrg(0, 0);
                dc.SetViewportOrg(0, 0);
                return WriteBitmapPixels(&dc, path.c_str(), error);
            }
        case PictureFormat::Png: {
            CDC& dc = canvas.Png(!std::is_same_v<M, CMaze>);
            // The kept DC may still have the last picture's scaling, and the fill below is
            // measured in pixels.
            dc.SetMapMode(MM_TEXT);
            dc.SetViewportOrg(0, 0);
            dc.FillSolidRect(0, 0, canvas.pixels, canvas.pixels, RGB(255, 255, 255));
            SetScreenMapping(&dc, canvas.pixels, canvas.pixels, PictureSideOf(maze));
            PaintMaze(&dc, maze, TRUE, shown, 0, 0, ink);
            dc.GetPixel(0, 0);  // finishes the drawing
            return AfxSaveBitmap(canvas.png, path.c_str(), "png", error);
        }
        case PictureFormat::Svg:
            return WriteMazeSvg(maze, shown, ink, path.c_str(), "Round maze", error);
        case PictureFormat::Pdf: {
            CPdfDocument pdf;
            if (!pdf.Open(path.c_str(), paper, "Round maze", error)) {
                return false;
            }
            CDC* dc = pdf.StartPage();
            if (!dc) {
                error = "the document could not be started";
                return false;
            }
            SetPaperMapping(dc, PictureSideOf(maze));
            PaintMaze(dc, maze, TRUE, shown, 0, 0, ink);
            // The page counts as written only if Close succeeds, so its result is the answer.
            return pdf.Close(error);
        }
        case PictureFormat::Unknown:
            break;
    }
    error = "cannot write " + path + ": use .bmp, .png, .svg or .pdf";
    return false;
}

// The template's body is only in this file, so both maze types are instantiated here for callers
// elsewhere to link to.
template bool WriteMazePicture(PictureCanvas&, const CMaze&, const SolutionShown&, const MazeInk&,
                               PaperSize, const std::string&, std::string&);
template bool WriteMazePicture(PictureCanvas&, const CBigMaze&, const SolutionShown&,
                               const MazeInk&, PaperSize, const std::string&, std::string&);
