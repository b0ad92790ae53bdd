// SPDX-License-Identifier: MIT
// A palette picture as a PNG file of its own few colours, its rows taken one
// at a time: a picture drawn a band at a time never needs all its pixels at
// once.
#pragma once

#include <string>

#include "AfxTypes.h"

class CAtomicFileGroup;

class PaletteRows {
public:
    virtual ~PaletteRows() = default;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    // Every colour of the picture, known before the first row is asked for.
    virtual int ColourCount() const = 0;
    virtual COLORREF Colour(int index) const = 0;
    // Row y from the top, a byte a pixel; rows are asked for in order.
    virtual const unsigned char* Row(int y) = 0;
};

// Whole or not at all: in place, or waiting in the group when there is one.
// False with the reason in error.
bool WritePalettePng(PaletteRows& picture, const char* path, std::string& error,
                     CAtomicFileGroup* group = nullptr);
