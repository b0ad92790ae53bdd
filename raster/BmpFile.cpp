#include "BmpFile.h"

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
                     CAtomicFileGroup* group) {
    CAtomicFile file;
    if (!file.Open(path, error)) {
        return false;
    }
    std::FILE* stream = file.Stream();
    if (!stream) {
        error = "The file could not be written";
        return false;
    }
    // Each colour's three bytes, blue first, once.
    unsigned char bgr[256][3] = {};
    for (int i = 0; i < picture.ColourCount(); i++) {
        const COLORREF c = picture.Colour(i);
        bgr[i][0] = static_cast<unsigned char>(GetBValue(c));
        bgr[i][1] = static_cast<unsigned char>(GetGValue(c));
        bgr[i][2] = static_cast<unsigned char>(GetRValue(c));
    }
    const int width = picture.Width();
    std::vector<unsigned char> row(RowBytes(width), 0);
    flockfile(stream);
    PutBmpHeader(width, picture.Height(), stream);
    for (int y = 0; y < picture.Height(); y++) {
        const unsigned char* pixels = picture.Row(y);
        unsigned char* out = row.data();
        for (int x = 0; x < width; x++, out += 3) {
            const unsigned char* colour = bgr[pixels[x]];
            out[0] = colour[0];
            out[1] = colour[1];
            out[2] = colour[2];
        }
        fwrite_unlocked(row.data(), 1, row.size(), stream);
    }
    funlockfile(stream);
    return FinishFile(file, group, error);
}
