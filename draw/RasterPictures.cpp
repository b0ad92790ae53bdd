// SPDX-License-Identifier: MIT
#include "RasterPictures.h"

#include <pthread.h>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <new>
#include <thread>

#include "BmpFile.h"
#include "HelperThread.h"
#include "MazeDrawing.h"
#include "MazePainter.h"
#include "MazeSvg.h"
#include "PngFile.h"
#include "Translate.h"

namespace {

// The identity mapping, the picture's corner at the origin.
void ResetMapping(CDcBase& dc) {
    dc.SetMapMode(MM_TEXT);
    dc.SetWindowOrg(0, 0);
    dc.SetViewportOrg(0, 0);
}

// The picture's rows from `top` on, drawn on `band` as the whole picture
// would have them: one pixel a unit at the window's size, upside down as a
// bitmap's rows are stored, or the maze fitted to the side.
void DrawRows(CPaletteDC& band, int top, int side, bool asBitmap, const MazeFace& maze,
              bool haveMaze, const SolutionShown& shown, const MazeInk& ink) {
    ResetMapping(band);
    band.FillSolidRect(0, 0, side, band.Height(), RGB(255, 255, 255));
    if (asBitmap) {
        band.SetViewportOrg(0, -top);
        PaintMaze(&band, maze, haveMaze, shown, kBitmapSide / 2, kBitmapSide / 2, ink);
    } else {
        SetScreenMapping(&band, side, side, PictureSideOf(maze, ink));
        band.SetViewportOrg(side / 2, side / 2 - top);
        PaintMaze(&band, maze, haveMaze, shown, 0, 0, ink);
    }
}

// The colours the drawing will use, in the order the file's table lists
// them: known before its rows.
void AddColours(CPaletteDC& picture, const MazeFace& maze, bool haveMaze,
                const SolutionShown& shown, const MazeInk& ink) {
    COLORREF colours[7];
    const int n = PictureColours(maze, haveMaze, shown, ink, colours);
    for (int i = 0; i < n; i++) {
        picture.AddColour(colours[i]);
    }
}

// A PNG of one band: the whole picture drawn at once, its rows taken from
// the bottom up where it was drawn as a bitmap.
class WholePng : public PaletteRows {
public:
    WholePng(const CPaletteDC& picture, bool upsideDown)
        : m_picture(picture), m_upsideDown(upsideDown) {}
    int Width() const override { return m_picture.Width(); }
    int Height() const override { return m_picture.Height(); }
    int ColourCount() const override { return m_picture.ColourCount(); }
    COLORREF Colour(int index) const override { return m_picture.Colour(index); }
    const unsigned char* Row(int y) override {
        return m_picture.Row(m_upsideDown ? m_picture.Height() - 1 - y : y);
    }

private:
    const CPaletteDC& m_picture;
    bool m_upsideDown;
};

// A poster's PNG drawn a band of rows at a time as the encoder takes its
// rows: the maze drawn again for each band, passing over what cannot reach
// it, so a poster needs a few bands' pixels and not the whole picture's. The
// bands after the one being encoded are drawn meanwhile on other cores, each
// on one of a few pictures that take turns: the same pixels as drawing them
// one after another.
class PngBands : public PaletteRows {
public:
    PngBands(int side, int bandRows, int drawers, const MazeFace& maze, bool haveMaze,
             const SolutionShown& shown, const MazeInk& ink)
        : m_side(side),
          m_bandRows(bandRows),
          m_bands((side + bandRows - 1) / bandRows),
          m_maze(maze),
          m_haveMaze(haveMaze),
          m_shown(shown),
          m_ink(ink) {
        for (CPaletteDC& picture : m_pictures) {
            if (!picture.Create(side, bandRows)) {
                return;  // not Made(): nothing is drawn
            }
            AddColours(picture, maze, haveMaze, shown, ink);
        }
        m_made = true;
        const auto drawAhead = [](void* self) -> void* {
            static_cast<PngBands*>(self)->DrawAhead();
            return nullptr;
        };
        const int wanted = std::clamp(drawers, 0, std::min(kPictures - 1, m_bands - 1));
        while (m_nDrawers < wanted && StartHelperThread(m_drawers[m_nDrawers], drawAhead, this)) {
            m_nDrawers++;  // where no more threads can be had, the encoder draws what is left
        }
    }
    ~PngBands() override {
        {
            const std::lock_guard<std::mutex> held(m_lock);
            m_stop = true;
            m_changed.notify_all();
        }
        for (int i = 0; i < m_nDrawers; i++) {
            pthread_join(m_drawers[i], nullptr);
        }
    }
    PngBands(const PngBands&) = delete;
    PngBands& operator=(const PngBands&) = delete;

    // Whether every picture the bands take turns on could be had.
    bool Made() const { return m_made; }

    int Width() const override { return m_side; }
    int Height() const override { return m_side; }
    int ColourCount() const override { return m_pictures[0].ColourCount(); }
    COLORREF Colour(int index) const override { return m_pictures[0].Colour(index); }
    const unsigned char* Row(int y) override {
        const int band = y / m_bandRows;
        if (band != m_reading || !m_ready) {
            Take(band);
        }
        return m_pictures[band % kPictures].Row(y - band * m_bandRows);
    }

private:
    static constexpr int kPictures = 4;

    void Draw(int band) {
        DrawRows(m_pictures[band % kPictures], band * m_bandRows, m_side, false, m_maze, m_haveMaze,
                 m_shown, m_ink);
    }

    // The encoder is done with the band before: its picture is free. This
    // one is drawn by the encoder itself when no drawer has taken it, or
    // when its drawer found no memory for it.
    void Take(int band) {
        std::unique_lock<std::mutex> held(m_lock);
        m_reading = band;
        m_changed.notify_all();
        const int i = band % kPictures;
        const bool taken = m_next > band;
        if (taken) {
            m_changed.wait(held, [&] { return m_drawn[i] == band || m_lost[i] == band; });
        } else {
            m_next = band + 1;
        }
        if (!taken || m_drawn[i] != band) {
            held.unlock();
            Draw(band);  // a failed new here fails the picture as any other would
            held.lock();
            m_drawn[i] = band;
        }
        m_ready = true;
    }

    // A drawer takes the next band not yet taken, once its picture is free.
    // One that finds no memory leaves its band, and the rest, to the encoder.
    void DrawAhead() {
        std::unique_lock<std::mutex> held(m_lock);
        for (;;) {
            m_changed.wait(held, [&] {
                return m_stop || m_lacking || m_next >= m_bands || m_next < m_reading + kPictures;
            });
            if (m_stop || m_lacking || m_next >= m_bands) {
                return;
            }
            const int band = m_next++;
            held.unlock();
            bool drawn = true;
            try {
                Draw(band);
            } catch (const std::bad_alloc&) {
                drawn = false;
            }
            held.lock();
            (drawn ? m_drawn : m_lost)[band % kPictures] = band;
            m_lacking = m_lacking || !drawn;
            m_changed.notify_all();
        }
    }

    int m_side;
    int m_bandRows;
    int m_bands;
    const MazeFace& m_maze;
    bool m_haveMaze;
    const SolutionShown& m_shown;
    const MazeInk& m_ink;
    CPaletteDC m_pictures[kPictures];
    pthread_t m_drawers[kPictures - 1];
    int m_nDrawers = 0;
    std::mutex m_lock;
    std::condition_variable m_changed;
    int m_next = 0;                             // the first band no one has taken
    int m_reading = 0;                          // the band the encoder takes rows from
    bool m_ready = false;                       // and whether it is drawn
    int m_drawn[kPictures] = {-1, -1, -1, -1};  // the band each picture holds
    int m_lost[kPictures] = {-1, -1, -1, -1};   // a band a drawer had no memory for
    bool m_lacking = false;                     // and so the drawers stopped
    bool m_stop = false;
    bool m_made = false;
};

}  // namespace

int RasterWriter::DrawersAhead() {
    const int cores = static_cast<int>(std::thread::hardware_concurrency());
    return cores >= 2 ? std::min(cores, 3) : 0;
}

CPaletteDC* RasterWriter::Picture(CPaletteDC& picture, bool& made, int width, int height) {
    if (!made) {
        if (!picture.Create(width, height)) {
            return nullptr;
        }
        made = true;
    }
    ResetMapping(picture);
    return &picture;
}

bool RasterWriter::NoMemory(std::string& error) {
    m_lackedMemory = true;
    error = AfxTr(N_("there is not enough memory for the picture"));
    return false;
}

bool RasterWriter::Write(const MazeFace& maze, bool haveMaze, const SolutionShown& shown,
                         const MazeInk& ink, const std::string& path, std::string& error,
                         CAtomicFileGroup* group, const char* title) {
    m_lackedMemory = false;
    const bool windowMaze = PictureSideOf(maze, ink) == kPictureSide;
    switch (PictureFormatOf(path)) {
        case PictureFormat::Bmp: {
            // One pixel a unit, centred, y up as the file's rows run; a
            // poster fitted to the same 700 x 700.
            CPaletteDC* picture = Picture(m_bmp, m_bmpMade, kBitmapSide, kBitmapSide);
            if (!picture) {
                return NoMemory(error);
            }
            CPaletteDC& dc = *picture;
            dc.FillSolidRect(0, 0, kBitmapSide, kBitmapSide, RGB(255, 255, 255));
            if (windowMaze) {
                PaintMaze(&dc, maze, haveMaze, shown, kBitmapSide / 2, kBitmapSide / 2, ink);
            } else {
                // Drawn as the PNG is, top row first: one maze, one picture.
                SetScreenMapping(&dc, kBitmapSide, kBitmapSide, PictureSideOf(maze, ink));
                PaintMaze(&dc, maze, haveMaze, shown, 0, 0, ink);
            }
            return WritePaletteBmp(dc, path.c_str(), error, group, !windowMaze);
        }
        case PictureFormat::Png: {
            const int side = m_pngPixels;
            // At the BMP's size drawn as the BMP is, upside down as its rows
            // are stored: one maze, one picture, one-pixel lines too.
            const bool asBitmap = side == kBitmapSide && windowMaze;
            // Bands of a few megabytes, and never less than a 64th of
            // the picture's rows, each drawing again what reaches it.
            const int bandRows =
                std::min(side, std::max({1, m_bandBytes / side, (side + 63) / 64}));
            if (asBitmap || bandRows >= side) {
                CPaletteDC* picture = Picture(m_png, m_pngMade, side, side);
                if (!picture) {
                    return NoMemory(error);
                }
                AddColours(*picture, maze, haveMaze, shown, ink);
                DrawRows(*picture, 0, side, asBitmap, maze, haveMaze, shown, ink);
                WholePng rows(*picture, asBitmap);
                return WritePalettePng(rows, path.c_str(), error, group);
            }
            PngBands bands(side, bandRows, m_drawers, maze, haveMaze, shown, ink);
            if (!bands.Made()) {
                return NoMemory(error);
            }
            return WritePalettePng(bands, path.c_str(), error, group);
        }
        case PictureFormat::Svg:
            return WriteMazeSvg(maze, haveMaze, shown, ink, path.c_str(), title, error, group,
                                m_svgAhead);
        case PictureFormat::Pdf:
            error =
                AfxFormat(AfxTr(N_("cannot write %s: PDF documents are made by the drawing tool")),
                          path.c_str());
            return false;
        case PictureFormat::Unknown:
            break;
    }
    error = AfxFormat(AfxTr("cannot write %s: use .bmp, .png, .svg or .pdf"), path.c_str());
    return false;
}

namespace {

class RasterPictures : public MazePictures {
public:
    RasterPictures(int pngPixels, CAtomicFileGroup* group, SvgWallsAhead ahead)
        : m_writer(pngPixels), m_group(group) {
        m_writer.DrawSvgWallsWith(ahead);
    }
    bool Write(const MazeFace& maze, const SolutionShown& shown, const MazeInk& ink, PaperSize,
               const std::string& path, std::string& error) override {
        return m_writer.Write(maze, true, shown, ink, path, error, m_group);
    }
    bool LackedMemory() const override { return m_writer.LackedMemory(); }

private:
    RasterWriter m_writer;
    CAtomicFileGroup* m_group;
};

}  // namespace

std::unique_ptr<MazePictures> NewRasterPictures(int pngPixels, CAtomicFileGroup* group,
                                                SvgWallsAhead ahead) {
    return std::make_unique<RasterPictures>(pngPixels, group, ahead);
}
