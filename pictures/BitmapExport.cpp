// SPDX-License-Identifier: MIT
#include "BitmapExport.h"

#include "AtomicFileGroup.h"

BOOL WriteMazeBitmap(CDC* pMemDC, const CMaze& maze, BOOL bHaveMaze, const SolutionShown& shown,
                     const char* lpszPathName, CString& error, const MazeInk& ink,
                     CAtomicFileGroup* group) {
    pMemDC->FillSolidRect(0, 0, kBitmapSide, kBitmapSide, RGB(255, 255, 255));
    PaintMaze(pMemDC, maze, bHaveMaze, shown, kBitmapSide / 2, kBitmapSide / 2, ink);
    return WriteBitmapPixels(pMemDC, lpszPathName, error, group);
}

BOOL WriteBitmapPixels(CDC* pMemDC, const char* lpszPathName, CString& error,
                       CAtomicFileGroup* group) {
    CAtomicFile file;
    std::FILE* stream = file.OpenStream(lpszPathName, error);
    if (!stream) {
        return FALSE;
    }
    flockfile(stream);
    PutBmpHeader(kBitmapSide, kBitmapSide, stream);
    // The bitmap's rows top-down: its y runs down, so the file shows the maze
    // as the window does, exit at the top. A row at a time, pixel by pixel.
    unsigned char row[kBitmapSide * 3];
    for (int y = 0; y < kBitmapSide; y++) {
        for (int x = 0; x < kBitmapSide; x++) {
            const COLORREF c = pMemDC->GetPixel(x, y);
            row[3 * x] = static_cast<unsigned char>(c >> 16);
            row[3 * x + 1] = static_cast<unsigned char>(c >> 8);
            row[3 * x + 2] = static_cast<unsigned char>(c);
        }
        fwrite_unlocked(row, 1, sizeof row, stream);
    }
    funlockfile(stream);
    return FinishFile(file, group, error);
}
