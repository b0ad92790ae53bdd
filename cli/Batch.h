// Making a batch of mazes and writing them, with the program's own drawing.
#pragma once

#include <csignal>
#include <cstdio>
#include <string>

#include "CliOptions.h"

// Checks that everything asked for can be written, before writing anything.
bool CheckOutputs(const CliOptions& options, std::string& error);

// Generates and writes everything; progress and seeds go to the streams
// (either may be null), and finished counts the files put in place so far.
// Returns false with the reason in error.
bool RunBatch(const CliOptions& options, std::FILE* seeds, std::FILE* progress, std::string& error,
              volatile std::sig_atomic_t* finished = nullptr);

// The file name of maze k (from 1) of a batch of count.
std::string NumberedName(const std::string& path, int k, int count);
