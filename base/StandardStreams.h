// SPDX-License-Identifier: MIT
// The three standard descriptors, as every program may assume them.
#pragma once

// Opens /dev/null on any of standard input, output and error that is closed,
// so that no file the program opens later takes their place and receives
// its messages. Call first thing in main; false if one could not be opened.
bool AfxEnsureStandardStreams();
