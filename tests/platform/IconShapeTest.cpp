// SPDX-License-Identifier: MIT
// The application icon as a desktop's icon theme shows it: a round disc on
// transparency, smoothed at its rim, its rings crisp lines of whole pixels
// at the small sizes; the window's own icon stays the described square.
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>
#include <iterator>

#include "ResourceImages.h"
#include "ResourceTypes.h"
#include "WinApp.h"

namespace {

constexpr unsigned kIcon = 7;
constexpr IconArcRes kArcs[] = {
    {0.22, 40, 300}, {0.44, 100, 150}, {0.66, 10, 110}, {0.88, 20, 320}};
constexpr IconRes kIcons[] = {{kIcon, 0x00000000, 0x000000FF, 0.12, kArcs, std::size(kArcs)}};

TEST(IconShape, TheThemesIconIsADiscWithCrispRingsAndTheWindowsASquare) {
    ResourceTables tables{};
    tables.icons = kIcons;
    tables.iconCount = std::size(kIcons);
    AfxSetResources(&tables);
    for (const int size : {16, 22, 24, 48, 256}) {
        SCOPED_TRACE(size);
        const QImage disc = AfxIconImage(kIcon, size, IconShape::Disc);
        // Transparent at the corners, opaque at the middle, and some pixels
        // of the rim part-covered: smoothed, not a staircase.
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(size - 1, 0), QPoint(0, size - 1), QPoint(size - 1, size - 1)}) {
            EXPECT_EQ(qAlpha(disc.pixel(corner)), 0);
        }
        EXPECT_EQ(qAlpha(disc.pixel(size / 2, size / 2)), 255);
        int partial = 0, red = 0, blurred = 0;
        const double half = size / 2.0;
        for (int y = 0; y < size; y++) {
            for (int x = 0; x < size; x++) {
                const QRgb c = disc.pixel(x, y);
                const double from = std::hypot(x + 0.5 - half, y + 0.5 - half);
                partial += qAlpha(c) > 0 && qAlpha(c) < 255;
                red += c == qRgb(255, 0, 0);
                // Inside the rim every pixel is ground or ink, at the sizes
                // tuned by hand.
                if (from < half - 1.5 && c != qRgb(0, 0, 0) && c != qRgb(255, 0, 0)) {
                    blurred++;
                }
            }
        }
        EXPECT_GT(partial, size / 2);
        EXPECT_GT(red, size);
        if (size <= 24) {
            EXPECT_EQ(blurred, 0);
        }
        const QImage square = AfxIconImage(kIcon, size);
        EXPECT_EQ(qAlpha(square.pixel(0, 0)), 255) << "the window's icon is a square";
    }
    AfxSetResources(nullptr);
}

}  // namespace
