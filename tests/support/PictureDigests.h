// SPDX-License-Identifier: MIT
// Digests that pin a picture file: its bytes, its decoded pixels, or its
// pages as a PDF reader nobody here wrote renders them.
#pragma once

#include <QByteArray>
#include <QCryptographicHash>
#include <QFile>
#include <QImage>
#include <QString>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>

inline std::string Hex(const QByteArray& digest) {
    return digest.toHex().toStdString();
}

inline std::string FileDigest(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return "unreadable";
    }
    return Hex(QCryptographicHash::hash(file.readAll(), QCryptographicHash::Sha256));
}

// The decoded pixels, whatever the encoder made of them.
inline std::string PixelDigest(const QString& path) {
    QImage image(path);
    if (image.isNull()) {
        return "unreadable";
    }
    image = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    hash.addData(QByteArray::number(image.width()) + "x" + QByteArray::number(image.height()));
    for (int y = 0; y < image.height(); y++) {
        hash.addData(QByteArrayView(reinterpret_cast<const char*>(image.constScanLine(y)),
                                    image.width() * 4));
    }
    return Hex(hash.result());
}

// The page as a reader nobody here wrote renders it.
inline std::string RenderedPdfDigest(const QString& path) {
    const std::string command = "pdftoppm -r 100 '" + path.toStdString() + "'";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        return "unrendered";
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    char buffer[65536];
    size_t got;
    size_t total = 0;
    while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) {
        hash.addData(QByteArrayView(buffer, static_cast<qsizetype>(got)));
        total += got;
    }
    const int status = pclose(pipe);
    return status == 0 && total > 0 ? Hex(hash.result()) : "unrendered";
}

// The digests a file pins, a name and a digest a line.
inline std::map<std::string, std::string> ReadPinned(const std::string& path) {
    std::map<std::string, std::string> pinned;
    std::ifstream in(path);
    std::string name, digest;
    while (in >> name >> digest) {
        pinned[name] = digest;
    }
    return pinned;
}
