#include "RasterPictures.h"

#include <algorithm>
#include <new>
#include <type_traits>

#include "BmpFile.h"
#include "MazeDrawing.h"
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

// A PNG picture drawn a band of rows at a time as the encoder takes its rows:
// the maze drawn again for each band, passing over what cannot reach it, so
// a poster needs a band's pixels and not the whole picture's.
template <class M>
class PngBands : public PaletteRows {
public:
    PngBands(CPaletteDC& band, int side, const M& maze, BOOL bHaveMaze, const SolutionShown& shown,
             const MazeInk& ink, bool asBitmap)
        : m_band(band),
          m_side(side),
          m_maze(maze),
          m_bHaveMaze(bHaveMaze),
          m_shown(shown),
          m_ink(ink),
          m_asBitmap(asBitmap) {
        // The file's colour table comes before its rows: every colour the
        // drawing will use, known now.
        COLORREF colours[6];
        const int n = PictureColours(maze, bHaveMaze, shown, ink, colours);
        for (int i = 0; i < n; i++) {
            m_band.AddColour(colours[i]);
        }
    }
    int Width() const override { return m_side; }
    int Height() const override { return m_side; }
    int ColourCount() const override { return m_band.ColourCount(); }
    COLORREF Colour(int index) const override { return m_band.Colour(index); }
    const unsigned char* Row(int y) override {
        // Upside down, the file's first row is the drawing's last.
        const int row = m_asBitmap ? m_side - 1 - y : y;
        if (!m_drawn || row < m_top || row >= m_top + m_band.Height()) {
            Draw(m_asBitmap ? std::max(0, row - m_band.Height() + 1) : row);
        }
        return m_band.Row(row - m_top);
    }

private:
    // The rows from `top` on, drawn as the whole picture would have them.
    void Draw(int top) {
        m_drawn = true;
        m_top = top;
        ResetMapping(m_band);
        m_band.FillSolidRect(0, 0, m_side, m_band.Height(), RGB(255, 255, 255));
        if (m_asBitmap) {
            m_band.SetViewportOrg(0, -top);
            PaintMaze(&m_band, m_maze, m_bHaveMaze, m_shown, kBitmapSide / 2, kBitmapSide / 2,
                      m_ink);
        } else {
            SetScreenMapping(&m_band, m_side, m_side, PictureSideOf(m_maze));
            m_band.SetViewportOrg(m_side / 2, m_side / 2 - top);
            PaintMaze(&m_band, m_maze, m_bHaveMaze, m_shown, 0, 0, m_ink);
        }
    }

    CPaletteDC& m_band;
    int m_side;
    const M& m_maze;
    BOOL m_bHaveMaze;
    const SolutionShown& m_shown;
    const MazeInk& m_ink;
    bool m_asBitmap;
    bool m_drawn = false;
    int m_top = 0;
};

}  // namespace

CPaletteDC& RasterCanvas::Picture(CPaletteDC& picture, bool& made, int width, int height) {
    if (!made) {
        if (!picture.Create(width, height)) {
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
            CPaletteDC& dc = Picture(m_bmp, m_bmpMade, kBitmapSide, kBitmapSide);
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
            const int side = m_pngPixels;
            // Bands of a few megabytes, and never more than a sixteenth of
            // the picture's rows, each drawing again what reaches it.
            const int bandRows = std::min(side, std::max({1, kBandBytes / side, (side + 15) / 16}));
            // At the BMP's size drawn as the BMP is, upside down as its rows
            // are stored: one maze, one picture, one-pixel lines too.
            const bool asBitmap = side == kBitmapSide && windowMaze;
            PngBands<M> bands(Picture(m_png, m_pngMade, side, bandRows), side, maze, bHaveMaze,
                              shown, ink, asBitmap);
            return WritePalettePng(bands, path.c_str(), error, group);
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
