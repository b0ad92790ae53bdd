// SPDX-License-Identifier: MIT
#include "PngFile.h"

#include <png.h>

#include <cstring>
#include <vector>

#include "AtomicFile.h"
#include "AtomicFileGroup.h"

namespace {

struct PngFailure {
    char message[160] = "";
};

void OnPngError(png_structp png, png_const_charp message) {
    auto* failure = static_cast<PngFailure*>(png_get_error_ptr(png));
    std::strncpy(failure->message, message, sizeof failure->message - 1);
    png_longjmp(png, 1);
}

void OnPngWarning(png_structp, png_const_charp) {}

// Bits a pixel for a picture of that many colours.
int DepthFor(int colours) {
    return colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
}

// A row of a byte a pixel packed to `depth` bits a pixel, the first pixel in
// the highest bits, the last byte's spare bits clear: as the file stores it.
template <int depth>
void PackRow(const unsigned char* pixels, int width, unsigned char* packed) {
    constexpr int kPerByte = 8 / depth;
    const int whole = width / kPerByte;
    for (int i = 0; i < whole; i++) {
        unsigned byte = 0;
        for (int k = 0; k < kPerByte; k++) {
            byte = byte << depth | pixels[i * kPerByte + k];
        }
        packed[i] = static_cast<unsigned char>(byte);
    }
    const int rest = width - whole * kPerByte;
    if (rest > 0) {
        unsigned byte = 0;
        for (int k = 0; k < kPerByte; k++) {
            byte = byte << depth | (k < rest ? pixels[whole * kPerByte + k] : 0u);
        }
        packed[whole] = static_cast<unsigned char>(byte);
    }
}

// Everything between setjmp and the end is plain data: nothing the jump back
// could skip the cleaning up of. Rows of fewer bits a pixel are packed here
// into `packed`, which has room for one.
bool Encode(png_structp png, png_infop info, PaletteRows& picture, std::FILE* stream,
            unsigned char* packed) {
    if (setjmp(png_jmpbuf(png))) {
        return false;
    }
    png_init_io(png, stream);
    const int colours = picture.ColourCount() > 0 ? picture.ColourCount() : 1;
    const int depth = DepthFor(colours);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.Width()),
                 static_cast<png_uint_32>(picture.Height()), depth, PNG_COLOR_TYPE_PALETTE,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_color palette[256] = {};
    for (int i = 0; i < picture.ColourCount(); i++) {
        const COLORREF c = picture.Colour(i);
        palette[i] = {static_cast<png_byte>(GetRValue(c)), static_cast<png_byte>(GetGValue(c)),
                      static_cast<png_byte>(GetBValue(c))};
    }
    png_set_PLTE(png, info, palette, colours);
    // A few flat colours: rows compress well unfiltered, and light
    // compression keeps big batches fast.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
    png_set_compression_level(png, 1);
    png_write_info(png, info);
    const int width = picture.Width();
    const int height = picture.Height();
    for (int y = 0; y < height; y++) {
        const unsigned char* row = picture.Row(y);
        switch (depth) {
            case 1:
                PackRow<1>(row, width, packed);
                break;
            case 2:
                PackRow<2>(row, width, packed);
                break;
            case 4:
                PackRow<4>(row, width, packed);
                break;
        }
        png_write_row(png, depth < 8 ? packed : row);
    }
    png_write_end(png, info);
    return true;
}

}  // namespace

bool WritePalettePng(PaletteRows& picture, const char* path, std::string& error,
                     CAtomicFileGroup* group) {
    CAtomicFile file;
    std::FILE* stream = file.OpenStream(path, error);
    if (!stream) {
        return false;
    }
    PngFailure failure;
    // The encoder's state goes however the encoding ends, a row that could
    // not be drawn included.
    struct Encoder {
        png_structp png;
        png_infop info = nullptr;
        ~Encoder() { png_destroy_write_struct(&png, &info); }
    } encoder{png_create_write_struct(PNG_LIBPNG_VER_STRING, &failure, OnPngError, OnPngWarning)};
    encoder.info = encoder.png ? png_create_info_struct(encoder.png) : nullptr;
    std::vector<unsigned char> packed(static_cast<size_t>(picture.Width()) + 1);
    const bool encoded =
        encoder.info && Encode(encoder.png, encoder.info, picture, stream, packed.data());
    if (!encoded) {
        // A full disk or a size limit says so, not the encoder's "Write Error".
        error = std::ferror(stream)       ? file.WhyCutShort()
                : failure.message[0] != 0 ? failure.message
                                          : "the picture could not be encoded";
        file.Abort();
        return false;
    }
    return FinishFile(file, group, error);
}
