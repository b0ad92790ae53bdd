#include "RasterPictures.h"

#include <new>
#include <type_traits>

#include "BmpFile.h"
#include "MazePainter.h"
#include "MazeSvg.h"
#include "PngFile.h"

namespace {

// The identity mapping, the picture's corner at the origin.
void ResetMapping(CDcBase& dc) {
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
}

}  // namespace

CPaletteDC& RasterCanvas::Picture(CPaletteDC& picture, bool& made, int side) {
    if (!made) {
        if (!picture.Create(side, side)) {
            throw std::bad_alloc();  // as a failed new: the batch backs off or says so
        }
        made = true;
    }
    ResetMapping(picture);
    return picture;
}

template <class M>
bool RasterCanvas::Write(const M& maze, BOOL bHaveMaze, const SolutionShown& shown,
                         const MazeInk& ink, const std::string& path, std::string& error,
                         CAtomicFileGroup* group) {
    const bool windowMaze = PictureSideOf(maze) == kPictureSide;
    switch (PictureFormatOf(path)) {
        case PictureFormat::Bmp: {
            // One pixel a unit, centred, y up as the file's rows run; a
            // poster fitted to the same 700 x 700.
            CPaletteDC& dc = Picture(m_bmp, m_bmpMade, kBitmapSide);
            dc.FillSolidRect(0, 0, kBitmapSide, kBitmapSide, RGB(255, 255, 255));
            if (windowMaze) {
                PaintMaze(&dc, maze, bHaveMaze, shown, kBitmapSide / 2, kBitmapSide / 2, ink);
            } else {
                SetScreenMapping(&dc, kBitmapSide, kBitmapSide, PictureSideOf(maze));
                PaintMaze(&dc, maze, bHaveMaze, shown, 0, 0, ink);
            }
            return WritePaletteBmp(dc, path.c_str(), error, group);
        }
        case PictureFormat::Png: {
            CPaletteDC& dc = Picture(m_png, m_pngMade, m_pngPixels);
            dc.FillSolidRect(0, 0, m_pngPixels, m_pngPixels, RGB(255, 255, 255));
            // At the BMP's size drawn as the BMP is, upside down as its rows
            // are stored: one maze, one picture, one-pixel lines too.
            const bool asBitmap = m_pngPixels == kBitmapSide && windowMaze;
            if (asBitmap) {
                PaintMaze(&dc, maze, bHaveMaze, shown, kBitmapSide / 2, kBitmapSide / 2, ink);
            } else {
                SetScreenMapping(&dc, m_pngPixels, m_pngPixels, PictureSideOf(maze));
                PaintMaze(&dc, maze, bHaveMaze, shown, 0, 0, ink);
            }
            return WritePalettePng(dc, asBitmap, path.c_str(), error, group);
        }
        case PictureFormat::Svg:
            return WriteMazeSvg(maze, bHaveMaze, shown, ink, path.c_str(), "Round maze", error,
                                group);
        case PictureFormat::Pdf:
            error = "cannot write " + path + ": PDF documents are made by the drawing tool";
            return false;
        case PictureFormat::Unknown:
            break;
    }
    error = "cannot write " + path + ": use .bmp, .png, .svg or .pdf";
    return false;
}

template bool RasterCanvas::Write(const CMaze&, BOOL, const SolutionShown&, const MazeInk&,
                                  const std::string&, std::string&, CAtomicFileGroup*);
template bool RasterCanvas::Write(const CBigMaze&, BOOL, const SolutionShown&, const MazeInk&,
                                  const std::string&, std::string&, CAtomicFileGroup*);

namespace {

class RasterPictures : public MazePictures {
public:
    RasterPictures(int pngPixels, CAtomicFileGroup* group) : m_canvas(pngPixels), m_group(group) {}
    bool Write(const CMaze& maze, const SolutionShown& shown, const MazeInk& ink, PaperSize,
               const std::string& path, std::string& error) override {
        return m_canvas.Write(maze, TRUE, shown, ink, path, error, m_group);
    }
    bool Write(const CBigMaze& maze, const SolutionShown& shown, const MazeInk& ink, PaperSize,
               const std::string& path, std::string& error) override {
        return m_canvas.Write(maze, TRUE, shown, ink, path, error, m_group);
    }

private:
    RasterCanvas m_canvas;
    CAtomicFileGroup* m_group;
};

}  // namespace

std::unique_ptr<MazePictures> NewRasterPictures(int pngPixels, CAtomicFileGroup* group) {
    return std::make_unique<RasterPictures>(pngPixels, group);
}
