// The batch tool's program: options, seeds, files and exit status, with
// the writers its binary has. The quick start has SVG drawings alone and
// hands every other job to the drawing tool, which loads the drawing and
// image libraries that an SVG drawing does not need.
#pragma once

#include "Batch.h"

int CliMain(int argc, char** argv, const BatchWriters& writers, bool handOverDrawing);
