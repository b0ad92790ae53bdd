// SPDX-License-Identifier: MIT
// Pictures of mazes written into files, in the format each name asks for.
// A writer keeps its drawing surfaces from one picture to the next: one a
// thread. Two kinds: every format, PDF on the window system's printing
// device too, or the pictures that need no window system (RasterPictures.h).
#pragma once

#include <memory>
#include <string>

#include "MazeGeometry.h"
#include "MazeSvg.h"
#include "PaperSize.h"

class CAtomicFileGroup;

enum class PictureFormat { Bmp, Png, Svg, Pdf, Unknown };

// The name's extension, as typed, or nothing.
std::string ExtensionOf(const std::string& path);
// By the name's extension, in any case.
PictureFormat PictureFormatOf(const std::string& path);

class MazePictures {
public:
    virtual ~MazePictures() = default;
    // Draws the maze as shown into the file; false with the reason in error.
    virtual bool Write(const MazeFace& maze, const SolutionShown& shown, const MazeInk& ink,
                       PaperSize paper, const std::string& path, std::string& error) = 0;
    // Whether the last Write failed for want of a picture's memory: a batch
    // then goes on with fewer pictures at once.
    virtual bool LackedMemory() const = 0;
};

// Every format; PNG pictures pngPixels across. Each file is put in place
// when written, or waits in the group when there is one; an SVG drawing's
// walls are drawn ahead where `ahead` does.
std::unique_ptr<MazePictures> NewDrawnPictures(int pngPixels, CAtomicFileGroup* group,
                                               SvgWallsAhead ahead);
