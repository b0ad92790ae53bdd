// SPDX-License-Identifier: MIT
// The batch tool's program: options, seeds, files and exit status, with
// the writers its binary has. The quick start writes BMP, PNG and SVG
// pictures itself and hands PDF documents and worksheets to the drawing
// tool, which loads the window system's drawing and printing libraries.
#pragma once

#include "Batch.h"

int CliMain(int argc, char** argv, const BatchWriters& writers, bool handOverDrawing);
