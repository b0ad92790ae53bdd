// Making a batch of mazes and writing them, with the program's own drawing.
#pragma once

#include <cstdio>
#include <string>

#include "CliOptions.h"

// Checks that everything asked for can be written, before writing anything.
bool CheckOutputs(const CliOptions& options, std::string& error);

// Generates and writes everything; progress and seeds go to the streams
// (either may be null). Returns false with the reason in error.
bool RunBatch(const CliOptions& options, std::FILE* seeds, std::FILE* progress, std::string& error);

// The file name of maze k (from 1) of a batch of count.
std::string NumberedName(const std::string& path, int k, int count);
