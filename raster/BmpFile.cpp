// SPDX-License-Identifier: MIT
#include "BmpFile.h"

#include <cstdint>
#include <cstring>
#include <vector>

#include "AtomicFile.h"
#include "AtomicFileGroup.h"
#include "PaletteDC.h"

namespace {

constexpr unsigned kHeaderSize = 54;

// The stream is locked once for the whole file rather than once a byte.
void PutByte(unsigned value, std::FILE* stream) {
    putc_unlocked(static_cast<int>(value & 0xff), stream);
}

unsigned RowBytes(int width) {
    return (static_cast<unsigned>(width) * 3 + 3) & ~3u;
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

void PutBmpHeader(int width, int height, std::FILE* stream) {
    PutWord(0x4D42, stream);  // "BM"
    PutDword(kHeaderSize + RowBytes(width) * static_cast<unsigned>(height), stream);
    PutWord(0, stream);
    PutWord(0, stream);
    PutDword(kHeaderSize, stream);
    PutDword(40, stream);  // information header size
    PutDword(static_cast<unsigned>(width), stream);
    PutDword(static_cast<unsigned>(height), stream);  // positive: rows run bottom-up
    PutWord(1, stream);                               // planes
    PutWord(24, stream);                              // bits per pixel
    PutDword(0, stream);                              // BI_RGB
    PutDword(0, stream);                              // image size
    PutDword(0, stream);                              // pixels per metre, x and y
    PutDword(0, stream);
    PutDword(0, stream);  // colours used, important colours
    PutDword(0, stream);
}

bool WritePaletteBmp(const CPaletteDC& picture, const char* path, std::string& error,
                     CAtomicFileGroup* group, bool topRowFirst) {
    CAtomicFile file;
    std::FILE* stream = file.OpenStream(path, error);
    if (!stream) {
        return false;
    }
    // Each colour's three bytes, blue first, and a nought that the next pixel
    // overwrites (or the row's padding keeps): a pixel is one four-byte copy.
    uint32_t bgr[256] = {};
    for (int i = 0; i < picture.ColourCount(); i++) {
        const COLORREF c = picture.Colour(i);
        const unsigned char bytes[4] = {static_cast<unsigned char>(GetBValue(c)),
                                        static_cast<unsigned char>(GetGValue(c)),
                                        static_cast<unsigned char>(GetRValue(c)), 0};
        std::memcpy(&bgr[i], bytes, 4);
    }
    const int width = picture.Width();
    const size_t rowBytes = RowBytes(width);
    std::vector<unsigned char> row(rowBytes + 1, 0);
    flockfile(stream);
    PutBmpHeader(width, picture.Height(), stream);
    for (int y = 0; y < picture.Height(); y++) {
        const unsigned char* pixels = picture.Row(topRowFirst ? picture.Height() - 1 - y : y);
        unsigned char* out = row.data();
        for (int x = 0; x < width; x++, out += 3) {
            std::memcpy(out, &bgr[pixels[x]], 4);
        }
        fwrite_unlocked(row.data(), 1, rowBytes, stream);
    }
    funlockfile(stream);
    return FinishFile(file, group, error);
}
