// SPDX-License-Identifier: MIT
// A wall poster as a PDF of many sheets of the paper: each sheet its share
// of the maze, with trim and alignment marks in the band round it and its
// name ("B3 of 4 × 4") at its foot.
#pragma once

#include <memory>

#include "MazePictures.h"
#include "PosterSheets.h"

std::unique_ptr<MazePictures> NewPosterSheetPictures(SheetGrid grid, double width,
                                                     CAtomicFileGroup* group);
