// SPDX-License-Identifier: MIT
#include <cctype>

#include "MazePictures.h"

// Chooses a picture format from the file's name alone, without opening it: the text after the last
// dot is cut out, lowercased and compared with the known extensions.
std::string ExtensionOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    const size_t dot = path.find_last_of('.');
    // A dot before the last slash belongs to a directory, so "out.d/maze" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) {
        return {};
    }
    return path.substr(dot + 1);
}

PictureFormat PictureFormatOf(const std::string& path) {
    std::string ext = ExtensionOf(path);
    for (char& c : ext) {
        // Passing a negative char to tolower is undefined, hence the cast to unsigned char first.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (ext == "bmp")
        return PictureFormat::Bmp;
    if (ext == "png")
        return PictureFormat::Png;
    if (ext == "svg")
        return PictureFormat::Svg;
    if (ext == "pdf")
        return PictureFormat::Pdf;
    return PictureFormat::Unknown;
}
