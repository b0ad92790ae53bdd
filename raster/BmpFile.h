// SPDX-License-Identifier: MIT
// The 24-bit uncompressed BMP file: its header, and a palette picture written
// as one.
#pragma once

#include <cstdio>
#include <string>

class CAtomicFileGroup;
class CPaletteDC;

// Two bytes, then four bytes, lowest first.
void PutWord(unsigned value, std::FILE* stream);
void PutDword(unsigned value, std::FILE* stream);

// The headers of a width x height picture, 24 bits a pixel, its rows stored
// bottom-up; each row then follows, padded to four bytes.
void PutBmpHeader(int width, int height, std::FILE* stream);

// The picture's rows from the first, as the file stores them (from the
// last where the picture's first row is its top), each pixel in its colour;
// whole or not at all: in place, or waiting in the group when there is one.
// False with the reason in error.
bool WritePaletteBmp(const CPaletteDC& picture, const char* path, std::string& error,
                     CAtomicFileGroup* group = nullptr, bool topRowFirst = false);
