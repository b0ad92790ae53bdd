#include "BitmapExport.h"

#include "AtomicFileGroup.h"

namespace {

constexpr unsigned kHeaderSize = 54;
constexpr unsigned kFileSize = kHeaderSize + kBitmapSide * kBitmapSide * 3;  // 1470054

// The stream is locked once for the whole file rather than once a byte.
void PutByte(unsigned value, std::FILE* stream) {
    putc_unlocked(static_cast<int>(value & 0xff), stream);
}

}  // namespace

void PutWord(unsigned value, std::FILE* stream) {
    PutByte(value, stream);
    PutByte(value >> 8, stream);
}

void PutDword(unsigned value, std::FILE* stream) {
    for (int shift = 0; shift < 32; shift += 8) {
        PutByte(value >> shift, stream);
    }
}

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
    if (!file.Open(lpszPathName, error)) {
        return FALSE;
    }
    std::FILE* stream = file.Stream();
    if (!stream) {
        error = "The file could not be written";
        return FALSE;
    }
    flockfile(stream);
    PutWord(0x4D42, stream);  // "BM"
    PutDword(kFileSize, stream);
    PutWord(0, stream);
    PutWord(0, stream);
    PutDword(kHeaderSize, stream);
    PutDword(40, stream);  // information header size
    PutDword(kBitmapSide, stream);
    PutDword(kBitmapSide, stream);  // positive: rows run bottom-up
    PutWord(1, stream);             // planes
    PutWord(24, stream);            // bits per pixel
    PutDword(0, stream);            // BI_RGB
    PutDword(0, stream);            // image size
    PutDword(0, stream);            // pixels per metre, x and y
    PutDword(0, stream);
    PutDword(0, stream);  // colours used, important colours
    PutDword(0, stream);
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
