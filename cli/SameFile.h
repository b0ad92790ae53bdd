// SPDX-License-Identifier: MIT
// Whether two outputs of one run would land in the same file.
#pragma once

#include <string>

#include "CliOptions.h"

// False, with both names in error, when two of the files a run writes (its
// numbered pictures and its worksheet) are one file: the same name, names
// that reach it through links, or two names of one existing file. The later
// would silently replace the earlier.
bool OutputsAreDistinct(const CliOptions& options, std::string& error);
