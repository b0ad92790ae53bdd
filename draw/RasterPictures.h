// SPDX-License-Identifier: MIT
// Pictures of pixels without any window system: the BMP as Save writes it
// and the PNG of any size, drawn on palette pictures by the one drawing, and
// the SVG drawing beside them.
#pragma once

#include <string>

#include "MazeGeometry.h"
#include "MazePictures.h"
#include "PaletteDC.h"

// The writer of BMP, PNG and SVG files for one PNG size, keeping its palette
// pictures, each made on first use: a batch draws many pictures on them, and
// an SVG drawing needs none.
class RasterWriter {
public:
    // The threads that draw a poster's bands ahead of its encoder: one a
    // core (the encoder waits on them as often as not), up to one less than
    // the bands held at once; none on a single core.
    static int DrawersAhead();

    // PNG pictures pngPixels across, drawn in bands of about bandBytes
    // pixels, the bands ahead of the encoder by that many other threads.
    explicit RasterWriter(int pngPixels, int bandBytes = kBandBytes, int drawers = DrawersAhead())
        : m_pngPixels(pngPixels), m_bandBytes(bandBytes), m_drawers(drawers) {}
    bool LackedMemory() const { return m_lackedMemory; }
    // An SVG drawing's walls drawn ahead where `ahead` does.
    void DrawSvgWallsWith(SvgWallsAhead ahead) { m_svgAhead = ahead; }

    // Draws the maze as shown into a BMP, PNG or SVG file, or a blank picture
    // when there is no maze on show; false with the reason in error. In place,
    // or waiting in the group when there is one; LackedMemory() says whether
    // it failed for want of a picture's memory. An SVG drawing carries the
    // title.
    bool Write(const MazeFace& maze, bool haveMaze, const SolutionShown& shown, const MazeInk& ink,
               const std::string& path, std::string& error, CAtomicFileGroup* group,
               const char* title = "Round maze");

private:
    // A PNG is drawn in bands of this many bytes, or of a 64th of its
    // rows when that is more.
    static constexpr int kBandBytes = 2 << 20;

    // The picture made once, or null where its memory cannot be had.
    CPaletteDC* Picture(CPaletteDC& picture, bool& made, int width, int height);
    bool NoMemory(std::string& error);

    int m_pngPixels;
    int m_bandBytes;
    int m_drawers;
    SvgWallsAhead m_svgAhead = nullptr;
    bool m_lackedMemory = false;
    bool m_bmpMade = false, m_pngMade = false;
    CPaletteDC m_bmp, m_png;
};

// BMP, PNG and SVG; PNG pictures pngPixels across, SVG walls drawn ahead
// where `ahead` does.
std::unique_ptr<MazePictures> NewRasterPictures(int pngPixels, CAtomicFileGroup* group,
                                                SvgWallsAhead ahead);
