// SPDX-License-Identifier: MIT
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
#include "RasterPictures.h"

// Draws the maze as shown into the file, or a blank picture when there is
// no maze on show (as Save and Print do); false with the reason in error.
// BMP, PNG and SVG through the raster writer, PDF on the printing device.
// In place, or waiting in the group when there is one. SVG drawings and PDF
// documents carry the title.
bool WriteMazePicture(RasterWriter& raster, const MazeFace& maze, BOOL bHaveMaze,
                      const SolutionShown& shown, const MazeInk& ink, PaperSize paper,
                      const std::string& path, std::string& error,
                      CAtomicFileGroup* group = nullptr, const char* title = "Round maze");
