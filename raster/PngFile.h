// A palette picture as a PNG file of its own few colours.
#pragma once

#include <string>

class CAtomicFileGroup;
class CPaletteDC;

// The picture's rows from the first, or from the last when upsideDown (a
// picture drawn as a BMP stores it); whole or not at all: in place, or
// waiting in the group when there is one. False with the reason in error.
bool WritePalettePng(const CPaletteDC& picture, bool upsideDown, const char* path,
                     std::string& error, CAtomicFileGroup* group = nullptr);
