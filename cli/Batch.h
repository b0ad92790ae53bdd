// SPDX-License-Identifier: MIT
// Making a batch of mazes and writing them, with the program's own drawing.
#pragma once

#include <csignal>
#include <cstdint>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "CliOptions.h"
#include "GradedMazes.h"
#include "MazePictures.h"

// How a batch writes its files. The drawing tool writes every format; the
// quick start writes BMP, PNG and SVG pictures and hands PDF documents and
// worksheets over.
struct BatchWriters {
    // A writer of pictures for one thread, a poster's SVG walls drawn ahead
    // where `ahead` does.
    std::unique_ptr<MazePictures> (*newPictures)(int pngPixels, CAtomicFileGroup* group,
                                                 SvgWallsAhead ahead);
    // A writer of posters on sheets, so many across and down or a width in
    // points; null where none can be made.
    std::unique_ptr<MazePictures> (*newPosterSheets)(SheetGrid grid, double width,
                                                     CAtomicFileGroup* group);
    // The worksheet of the batch's mazes, or null where none can be made.
    bool (*worksheet)(const CliOptions& options, const BatchMazes& mazes, std::string& error,
                      volatile std::sig_atomic_t* finished);
    // Run once before pictures are drawn on several threads, or null.
    void (*prepare)();
};

// Every format, worksheets too.
extern const BatchWriters kDrawnWriters;
// BMP, PNG and SVG pictures.
extern const BatchWriters kQuickWriters;

// Whether the job needs the drawing tool: a PDF document or a worksheet.
bool NeedsDrawing(const CliOptions& options);

// Checks that everything asked for can be written, before writing anything.
// 0 when it can; otherwise the exit status, with the reason in error: 2 for
// a request the options cannot make (a wrong command line), 1 for a folder
// that cannot be written.
int CheckOutputs(const CliOptions& options, std::string& error);

// Generates and writes everything; progress and seeds go to the streams
// (either may be null), and finished counts the files put in place so far.
// Returns false with the reason in error.
bool RunBatch(const CliOptions& options, const BatchWriters& writers, std::FILE* seeds,
              std::FILE* progress, std::string& error,
              volatile std::sig_atomic_t* finished = nullptr);

// What to say when the memory runs out: the maze and picture, and what to try.
std::string NotEnoughMemory(const CliOptions& options);
// "1 file finished", "3 files finished".
std::string FilesFinished(int files);

// The file name of maze k (from 1) of a batch of count.
std::string NumberedName(const std::string& path, int k, int count);
