// SPDX-License-Identifier: MIT
// The maze drawn into an image by the program's own line drawing, held
// against the painter's round-capped strokes, and the animation's erasing.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cstdlib>
#include <memory>
#include <set>
#include <utility>

#include "DcImpl.h"
#include "MazePainter.h"
#include "MazeSizes.h"
#include "PaletteDC.h"
#include "RasterStroke.h"

namespace {

constexpr QRgb kWhite = 0xFFFFFFFF;

std::unique_ptr<CMaze> SolvedMaze(int mazeRings, uint32_t seed) {
    auto maze = std::make_unique<CMaze>();
    MakeSolvedMaze(*maze, mazeRings, seed);
    return maze;
}

QImage White(int cx, int cy) {
    QImage image(cx, cy, QImage::Format_RGB32);
    image.fill(kWhite);
    return image;
}

// The picture as the window draws it, fitted to cx by cy. With the painter's
// own strokes when strokes is set, else with the program's line drawing.
QImage Picture(const CMaze& maze, int cx, int cy, const SolutionShown& shown, bool strokes) {
    QImage image = White(cx, cy);
    CDC dc;
    QPainter painter;
    if (strokes) {
        painter.begin(&image);
        AfxAttachPainter(&dc, &painter, false, 96, 96);
    } else {
        AfxAttachDevice(&dc, &image, false);
    }
    SetScreenMapping(&dc, cx, cy);
    PaintMaze(&dc, maze, TRUE, shown, 0, 0);
    AfxAttachPainter(&dc, nullptr, false, 96, 96);
    return image;
}

// Whether a pixel lies on the rim of a stroke in the picture: a neighbour
// has another colour.
bool OnRim(const QImage& image, int x, int y) {
    const QRgb c = image.pixel(x, y);
    for (int dy = -1; dy <= 1; dy++) {
        for (int dx = -1; dx <= 1; dx++) {
            if (image.valid(x + dx, y + dy) && image.pixel(x + dx, y + dy) != c) {
                return true;
            }
        }
    }
    return false;
}

struct Scale {
    int cx, cy;
};
const Scale kScales[] = {{700, 700}, {1920, 1080}, {333, 290}, {2900, 2900}};

TEST(RasterPicture, DiffersFromRoundCappedStrokesOnlyOnTheirRims) {
    const auto maze = SolvedMaze(20, 7);
    const SolutionShown all{true, SolveState::Shown, maze->m_nPathLen};
    for (const Scale& s : kScales) {
        const QImage ours = Picture(*maze, s.cx, s.cy, all, false);
        const QImage theirs = Picture(*maze, s.cx, s.cy, all, true);
        long inked = 0, differ = 0, offRim = 0;
        for (int y = 0; y < s.cy; y++) {
            for (int x = 0; x < s.cx; x++) {
                inked += theirs.pixel(x, y) != kWhite;
                if (ours.pixel(x, y) != theirs.pixel(x, y)) {
                    differ++;
                    offRim += !OnRim(theirs, x, y);
                }
            }
        }
        EXPECT_EQ(offRim, 0) << s.cx << "x" << s.cy;
        // Under one per cent of the inked pixels, all on rims.
        EXPECT_LT(differ, inked / 100) << s.cx << "x" << s.cy << ": " << differ << " of " << inked;
        EXPECT_GT(inked, 1000);
    }
}

TEST(RasterPicture, HasExactlyTheFourColours) {
    const auto maze = SolvedMaze(14, 99);
    const QImage ours =
        Picture(*maze, 1000, 800, SolutionShown{true, SolveState::Shown, maze->m_nPathLen}, false);
    std::set<QRgb> colours;
    for (int y = 0; y < ours.height(); y++) {
        for (int x = 0; x < ours.width(); x++) {
            colours.insert(ours.pixel(x, y));
        }
    }
    const std::set<QRgb> expected = {kWhite, qRgb(255, 128, 64), qRgb(64, 255, 64),
                                     qRgb(64, 64, 255)};
    EXPECT_EQ(colours, expected);
}

TEST(RasterPicture, ErasingTheStepsLeavesTheWallsAsTheyWere) {
    for (const Scale& s : kScales) {
        for (uint32_t seed : {1u, 2u, 3u}) {
            const auto maze = SolvedMaze(4 + 2 * static_cast<int>(seed) * 3, seed);
            const QImage walls = Picture(*maze, s.cx, s.cy, SolutionShown{}, false);
            // Draw every step, then every step again in the window colour,
            // last first, as the animation does.
            QImage image = walls;
            CDC dc;
            AfxAttachDevice(&dc, &image, false);
            SetScreenMapping(&dc, s.cx, s.cy);
            CPen green(PS_SOLID, kPathWidth, kGreenPathColour);
            CPen blue(PS_SOLID, kPathWidth, kBluePathColour);
            CPen erase(PS_SOLID, kPathWidth, RGB(255, 255, 255));
            const double ring = RingWidth(*maze);
            const double slot = SlotAngle(*maze);
            for (int i = 0; i < maze->m_nPathLen; i++) {
                PaintPathStep(*maze, i, &dc, ring, slot, &green, &blue, 0, 0);
            }
            for (int i = maze->m_nPathLen - 1; i >= 0; i--) {
                PaintPathStep(*maze, i, &dc, ring, slot, &erase, &erase, 0, 0);
            }
            AfxAttachDevice(&dc, nullptr, false);
            EXPECT_EQ(image, walls) << s.cx << "x" << s.cy << " seed " << seed;
        }
    }
}

TEST(RasterPicture, TheSameLinesWhateverElseHoldsACopyOfThePicture) {
    const auto maze = SolvedMaze(20, 7);
    CPen green(PS_SOLID, kPathWidth, kGreenPathColour);
    CPen blue(PS_SOLID, kPathWidth, kBluePathColour);
    QImage alone = White(700, 700), shared = White(700, 700), held;
    for (QImage* image : {&alone, &shared}) {
        if (image == &shared) {
            held = shared;  // as the screen holds the window's picture
        }
        CDC dc;
        AfxAttachDevice(&dc, image, false);
        SetScreenMapping(&dc, 700, 700);
        PaintMaze(&dc, *maze, TRUE, SolutionShown{}, 0, 0);
        for (int i = 0; i < maze->m_nPathLen; i++) {
            PaintPathStep(*maze, i, &dc, RingWidth(*maze), SlotAngle(*maze), &green, &blue, 0, 0);
        }
        AfxAttachDevice(&dc, nullptr, false);
    }
    EXPECT_EQ(shared, alone);
    EXPECT_EQ(held, White(700, 700)) << "the copy was drawn on";
}

// The same picture drawn a byte a pixel, on a palette picture, in its colours.
QImage PalettePicture(const CMaze& maze, int side, const SolutionShown& shown, int* colours) {
    CPaletteDC dc;
    EXPECT_TRUE(dc.Create(side, side));
    dc.FillSolidRect(0, 0, side, side, RGB(255, 255, 255));
    SetScreenMapping(&dc, side, side);
    PaintMaze(&dc, maze, TRUE, shown, 0, 0);
    *colours = dc.ColourCount();
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; y++) {
        for (int x = 0; x < side; x++) {
            const COLORREF c = dc.Colour(dc.Row(y)[x]);
            image.setPixel(x, y, qRgb(GetRValue(c), GetGValue(c), GetBValue(c)));
        }
    }
    return image;
}

TEST(PalettePicture, HasTheTrueColourPixelsWhereNoLineIsOnePixelWide) {
    const auto maze = SolvedMaze(20, 7);
    const SolutionShown all{true, SolveState::Shown, maze->m_nPathLen};
    for (int side : {700, 1401, 2900}) {
        int colours = 0;
        const QImage palette = PalettePicture(*maze, side, all, &colours);
        EXPECT_EQ(colours, 4) << side;  // white, walls, the route's two
        EXPECT_EQ(palette, Picture(*maze, side, side, all, false)) << side;
    }
}

// Every pixel of a thin line, by how it was drawn on a palette image.
std::set<std::pair<int, int>> ThinLinePixels(int ax, int ay, int bx, int by) {
    unsigned char bits[40 * 40] = {};
    ThinLine({bits, 40, 40, 40, 1}, ax, ay, bx, by, 1);
    std::set<std::pair<int, int>> pixels;
    for (int y = 0; y < 40; y++) {
        for (int x = 0; x < 40; x++) {
            if (bits[y * 40 + x] != 0) {
                pixels.insert({x, y});
            }
        }
    }
    return pixels;
}

TEST(PalettePicture, ThinLinesJoinTheirEndsOnePixelARowOrColumn) {
    struct Line {
        int ax, ay, bx, by;
    };
    const Line lines[] = {{3, 3, 30, 3},  {5, 30, 5, 2}, {2, 2, 30, 30},  {30, 4, 3, 17},
                          {7, 35, 12, 1}, {9, 9, 9, 9},  {20, 20, 21, 27}};
    for (const Line& l : lines) {
        const auto pixels = ThinLinePixels(l.ax, l.ay, l.bx, l.by);
        const int along = std::max(std::abs(l.bx - l.ax), std::abs(l.by - l.ay));
        EXPECT_EQ(static_cast<int>(pixels.size()), along + 1) << l.ax << "," << l.ay;
        EXPECT_TRUE(pixels.count({l.ax, l.ay}) && pixels.count({l.bx, l.by}));
        // Each pixel touches the next: no gap along the line.
        for (const auto& [x, y] : pixels) {
            bool touches = pixels.size() == 1;
            for (const auto& [u, v] : pixels) {
                touches |= (u != x || v != y) && std::abs(u - x) <= 1 && std::abs(v - y) <= 1;
            }
            EXPECT_TRUE(touches) << x << "," << y;
        }
    }
    // Off the image, or partly: clipped, never out of bounds.
    EXPECT_TRUE(ThinLinePixels(-50, -5, -1, 60).empty());
    EXPECT_EQ(ThinLinePixels(-10, 5, 50, 5).size(), 40u);
}

TEST(PalettePicture, AFullColourTableGivesTheNearestColour) {
    CPaletteDC dc;
    ASSERT_TRUE(dc.Create(4, 4));
    const auto indexOf = [&](COLORREF colour) {
        dc.FillSolidRect(0, 0, 1, 1, colour);
        return static_cast<int>(dc.Row(0)[0]);
    };
    for (int i = 0; i < 256; i++) {
        EXPECT_EQ(indexOf(RGB(i, i, 0)), i);
    }
    EXPECT_EQ(indexOf(RGB(40, 40, 0)), 40);  // already there
    EXPECT_EQ(indexOf(RGB(101, 99, 3)), 100);
    EXPECT_EQ(dc.ColourCount(), 256);
}

}  // namespace
