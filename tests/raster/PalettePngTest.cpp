// SPDX-License-Identifier: MIT
// A palette picture's PNG, read back by a decoder nobody here wrote: every
// pixel in its colour, whatever the bits a pixel and however many pixels a
// row leaves over past its last whole byte.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <vector>

#include "PngFile.h"

namespace {

// A picture whose pixel (x, y) has colour (x * 7 + y * 3) % colours.
class PatternRows : public PaletteRows {
public:
    PatternRows(int width, int height, int colours)
        : m_width(width), m_height(height), m_colours(colours), m_row(width) {}
    int Width() const override { return m_width; }
    int Height() const override { return m_height; }
    int ColourCount() const override { return m_colours; }
    COLORREF Colour(int index) const override {
        return RGB(index * 13 % 256, 255 - index * 29 % 256, index * 101 % 256);
    }
    const unsigned char* Row(int y) override {
        for (int x = 0; x < m_width; x++) {
            m_row[x] = static_cast<unsigned char>(Index(x, y));
        }
        return m_row.data();
    }
    int Index(int x, int y) const { return (x * 7 + y * 3) % m_colours; }

private:
    int m_width, m_height, m_colours;
    std::vector<unsigned char> m_row;
};

TEST(PalettePng, EveryPixelReadsBackInItsColourAtEveryDepthAndWidth) {
    QTemporaryDir dir;
    // 1, 2, 4 and 8 bits a pixel; rows of whole bytes and rows with 1 to 7
    // pixels over.
    for (const int colours : {2, 4, 16, 200}) {
        for (const int width : {1, 3, 8, 13, 31, 64}) {
            SCOPED_TRACE(testing::Message() << colours << " colours, " << width << " wide");
            PatternRows picture(width, 5, colours);
            const QString path = dir.filePath(QString("p%1-%2.png").arg(colours).arg(width));
            std::string error;
            ASSERT_TRUE(WritePalettePng(picture, path.toUtf8().constData(), error)) << error;
            const QImage image(path);
            ASSERT_EQ(image.width(), width);
            ASSERT_EQ(image.height(), 5);
            int wrong = 0;
            for (int y = 0; y < 5; y++) {
                for (int x = 0; x < width; x++) {
                    const COLORREF c = picture.Colour(picture.Index(x, y));
                    wrong += image.pixel(x, y) != qRgb(GetRValue(c), GetGValue(c), GetBValue(c));
                }
            }
            EXPECT_EQ(wrong, 0);
        }
    }
}

}  // namespace
