#include "PictureWriter.h"

#include <new>
#include <type_traits>

#include "BitmapExport.h"
#include "MazeSvg.h"

CDC& PictureCanvas::Bitmap() {
    if (!bmpMade) {
        if (!bmp.CreateCompatibleBitmap(nullptr, kBitmapSide, kBitmapSide)) {
            throw std::bad_alloc();  // as a failed new: the batch backs off or says so
        }
        bmpDC.CreateCompatibleDC(nullptr);
        bmpDC.SelectObject(&bmp);
        bmpMade = true;
    }
    return bmpDC;
}

CDC& PictureCanvas::Png() {
    if (!pngMade) {
        if (!png.CreatePaletteBitmap(pixels, pixels)) {
            throw std::bad_alloc();  // as a failed new: the batch backs off or says so
        }
        pngDC.CreateCompatibleDC(nullptr);
        pngDC.SelectObject(&png);
        pngMade = true;
    }
    return pngDC;
}

template <class M>
bool WriteMazePicture(PictureCanvas& canvas, const M& maze, BOOL bHaveMaze,
                      const SolutionShown& shown, const MazeInk& ink, PaperSize paper,
                      const std::string& path, std::string& error, CAtomicFileGroup* group) {
    switch (PictureFormatOf(path)) {
        case PictureFormat::Bmp:
            if constexpr (std::is_same_v<M, CMaze>) {
                return WriteMazeBitmap(&canvas.Bitmap(), maze, bHaveMaze, shown, path.c_str(),
                                       error, ink, group);
            } else {
                // A poster fitted to the 700 x 700 picture.
                CDC& dc = canvas.Bitmap();
                dc.FillSolidRect(0, 0, kBitmapSide, kBitmapSide, RGB(255, 255, 255));
                SetScreenMapping(&dc, kBitmapSide, kBitmapSide, PictureSideOf(maze));
                PaintMaze(&dc, maze, bHaveMaze, shown, 0, 0, ink);
                dc.SetMapMode(MM_TEXT);
                dc.SetWindowOrg(0, 0);
                dc.SetViewportOrg(0, 0);
                return WriteBitmapPixels(&dc, path.c_str(), error, group);
            }
        case PictureFormat::Png: {
            CDC& dc = canvas.Png();
            dc.SetMapMode(MM_TEXT);
            dc.SetViewportOrg(0, 0);
            dc.FillSolidRect(0, 0, canvas.pixels, canvas.pixels, RGB(255, 255, 255));
            // At the BMP's size drawn as the BMP is, upside down as its rows
            // are stored: one maze, one picture, one-pixel lines too.
            const bool asBitmap =
                canvas.pixels == kBitmapSide && PictureSideOf(maze) == kPictureSide;
            if (asBitmap) {
                dc.SetWindowOrg(0, 0);
                PaintMaze(&dc, maze, bHaveMaze, shown, kBitmapSide / 2, kBitmapSide / 2, ink);
            } else {
                SetScreenMapping(&dc, canvas.pixels, canvas.pixels, PictureSideOf(maze));
                PaintMaze(&dc, maze, bHaveMaze, shown, 0, 0, ink);
            }
            dc.GetPixel(0, 0);  // finishes the drawing
            return AfxSaveBitmap(canvas.png, path.c_str(), "png", error, asBitmap, group);
        }
        case PictureFormat::Svg:
            return WriteMazeSvg(maze, bHaveMaze, shown, ink, path.c_str(), "Round maze", error,
                                group);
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
            PaintMaze(dc, maze, bHaveMaze, shown, 0, 0, ink);
            return pdf.Close(error, group);
        }
        case PictureFormat::Unknown:
            break;
    }
    error = "cannot write " + path + ": use .bmp, .png, .svg or .pdf";
    return false;
}

template bool WriteMazePicture(PictureCanvas&, const CMaze&, BOOL, const SolutionShown&,
                               const MazeInk&, PaperSize, const std::string&, std::string&,
                               CAtomicFileGroup*);
template bool WriteMazePicture(PictureCanvas&, const CBigMaze&, BOOL, const SolutionShown&,
                               const MazeInk&, PaperSize, const std::string&, std::string&,
                               CAtomicFileGroup*);

namespace {

class DrawnPictures : public MazePictures {
public:
    DrawnPictures(int pngPixels, CAtomicFileGroup* group) : m_canvas(pngPixels), m_group(group) {}
    bool Write(const CMaze& maze, const SolutionShown& shown, const MazeInk& ink, PaperSize paper,
               const std::string& path, std::string& error) override {
        return WriteMazePicture(m_canvas, maze, TRUE, shown, ink, paper, path, error, m_group);
    }
    bool Write(const CBigMaze& maze, const SolutionShown& shown, const MazeInk& ink,
               PaperSize paper, const std::string& path, std::string& error) override {
        return WriteMazePicture(m_canvas, maze, TRUE, shown, ink, paper, path, error, m_group);
    }

private:
    PictureCanvas m_canvas;
    CAtomicFileGroup* m_group;
};

}  // namespace

std::unique_ptr<MazePictures> NewDrawnPictures(int pngPixels, CAtomicFileGroup* group) {
    return std::make_unique<DrawnPictures>(pngPixels, group);
}
