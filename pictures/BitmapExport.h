// SPDX-License-Identifier: MIT
// The maze picture as a 700 x 700, 24-bit uncompressed BMP file, drawn at
// one pixel per unit and written a byte at a time.
#pragma once

#include <cstdio>

#include "BmpFile.h"
#include "Dc.h"
#include "MazePainter.h"

class CAtomicFileGroup;

// Fills the memory context's 700 x 700 bitmap white, draws the maze into it
// centred at (350, 350) and writes the file. The file is written beside its
// target and moved over it only when complete; on failure error says why and
// any file that was there is left as it was.
BOOL WriteMazeBitmap(CDC* pMemDC, const CMaze& maze, BOOL bHaveMaze, const SolutionShown& shown,
                     const char* lpszPathName, CString& error, const MazeInk& ink = kColourInk,
                     CAtomicFileGroup* group = nullptr);

// Writes the memory context's 700 x 700 pixels as that BMP file, whole or
// not at all: in place, or waiting in the group when there is one.
BOOL WriteBitmapPixels(CDC* pMemDC, const char* lpszPathName, CString& error,
                       CAtomicFileGroup* group = nullptr);
