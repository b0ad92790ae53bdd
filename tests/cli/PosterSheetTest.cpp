// SPDX-License-Identifier: MIT
// A wall poster on many sheets as a person prints and joins it: the sheets
// the grid says, each named, their overlaps showing the same picture, and
// the sheets laid together one maze with every passage open; a poster too
// fine for a pencil refused with the sheets it takes.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <cmath>
#include <string>

#include "MazeFromPixels.h"
#include "PixelBox.h"
#include "ToolFixture.h"

namespace {

bool Dark(QRgb c) {
    return qGray(c) < 100;
}

// A4 at 100 pixels an inch: each sheet's share of the picture inside its
// 0.375 inch margin and 0.3 inch band, the next share starting half an inch
// before this one ends.
constexpr int kDpi = 100;
constexpr double kInset = (0.375 + 0.3) * kDpi;
constexpr double kShareWidth = 210 / 25.4 * kDpi - 2 * kInset;
constexpr double kShareHeight = 297 / 25.4 * kDpi - 2 * kInset;
constexpr double kOverlap = 0.5 * kDpi;

TEST_F(Tool, APosterOnSheetsJoinsIntoOneMaze) {
    constexpr int kColumns = 3, kRows = 2;
    ASSERT_EQ(
        Cli("-q --rings 60 --seed 5 --poster-sheets 3x2 --ink black --marks --out p.pdf").status,
        0);
    const std::string folder = dir.path().toStdString();
    EXPECT_EQ(Pages(Shell(folder, "pdfinfo p.pdf").out), kColumns * kRows);
    ASSERT_EQ(Shell(folder, "pdftoppm -r 100 -aa no -aaVector no -png p.pdf s").status, 0);
    const double advanceX = kShareWidth - kOverlap, advanceY = kShareHeight - kOverlap;
    QImage joined(static_cast<int>(kColumns * advanceX + kOverlap) + 2,
                  static_cast<int>(kRows * advanceY + kOverlap) + 2, QImage::Format_RGB32);
    joined.fill(Qt::white);
    std::vector<QImage> shares;
    for (int row = 0; row < kRows; row++) {
        for (int column = 0; column < kColumns; column++) {
            const int page = row * kColumns + column + 1;
            const std::string name = std::string(1, static_cast<char>('A' + column)) +
                                     std::to_string(row + 1) + " of 3 \u00d7 2";
            const std::string text = Shell(folder, "pdftotext -f " + std::to_string(page) + " -l " +
                                                       std::to_string(page) + " p.pdf -")
                                         .out;
            EXPECT_NE(text.find(name), std::string::npos) << page << ": " << text;
            const QImage sheet(Path(("s-" + std::to_string(page) + ".png").c_str()));
            ASSERT_FALSE(sheet.isNull()) << page;
            const QImage share = sheet.copy(
                static_cast<int>(std::lround(kInset)), static_cast<int>(std::lround(kInset)),
                static_cast<int>(kShareWidth), static_cast<int>(kShareHeight));
            shares.push_back(share);
            QPainter(&joined).drawImage(static_cast<int>(std::lround(column * advanceX)),
                                        static_cast<int>(std::lround(row * advanceY)), share);
        }
    }
    // Where two sheets overlap, they show the same walls: a sheet's last
    // half inch is the next one's first, across and down.
    const auto differ = [](const QImage& a, QRect inA, const QImage& b, QPoint atB) {
        int dark = 0, differing = 0;
        for (int y = 0; y < inA.height(); y++) {
            for (int x = 0; x < inA.width(); x++) {
                const bool da = Dark(a.pixel(inA.x() + x, inA.y() + y));
                const bool db = Dark(b.pixel(atB.x() + x, atB.y() + y));
                dark += da || db;
                differing += da != db;
            }
        }
        return dark == 0 ? 0.0 : static_cast<double>(differing) / dark;
    };
    const int overlap = static_cast<int>(kOverlap) - 2;
    for (int row = 0; row < kRows; row++) {
        for (int column = 0; column + 1 < kColumns; column++) {
            const QImage& a = shares[row * kColumns + column];
            const QImage& b = shares[row * kColumns + column + 1];
            const int from = static_cast<int>(std::lround(advanceX)) + 1;
            EXPECT_LT(differ(a, QRect(from, 0, overlap, a.height()), b, QPoint(1, 0)), 0.15)
                << row << ", " << column;
        }
    }
    for (int column = 0; column < kColumns; column++) {
        const QImage& a = shares[column];
        const QImage& b = shares[kColumns + column];
        const int from = static_cast<int>(std::lround(advanceY)) + 1;
        EXPECT_LT(differ(a, QRect(0, from, a.width(), overlap), b, QPoint(0, 1)), 0.15) << column;
    }
    // Laid together: one round maze, its picture (with the room its marks
    // take, 6% each side) as wide as the narrower way of the joined shares,
    // every passage open to the others and the exit.
    const std::vector<QRect> pieces = WallPieceBoxes(joined, Dark);
    QRect maze;
    for (const QRect& box : pieces) {
        maze = box.width() > maze.width() ? box : maze;
    }
    const double side = std::min(kColumns * advanceX, kRows * advanceY) + kOverlap;
    EXPECT_NEAR(maze.width(), side / 1.12, side * 0.03);
    EXPECT_NEAR(maze.width(), maze.height(), maze.width() / 40.0);
    EXPECT_EQ(
        OpenRegions(joined.copy(maze.adjusted(-2, -2, 2, 2)), [](QRgb c) { return !Dark(c); }), 1);
}

TEST_F(Tool, APosterTooFineForAPencilIsRefusedWithTheSheetsItTakes) {
    const Result fine = Cli("-q --rings 80 --seed 5 --poster-sheets 3x3 --marks --out p.pdf");
    EXPECT_EQ(fine.status, 2);
    EXPECT_NE(fine.out.find("narrower than the 2 mm"), std::string::npos) << fine.out;
    EXPECT_NE(fine.out.find("--poster-sheets 4x3"), std::string::npos) << fine.out;
    EXPECT_TRUE(Files().isEmpty()) << Files().join(" ").toStdString();
    ASSERT_EQ(Cli("-q --rings 80 --seed 5 --poster-sheets 4x3 --marks --out p.pdf").status, 0);
    EXPECT_EQ(Pages(Shell(dir.path().toStdString(), "pdfinfo p.pdf").out), 12);

    const Result huge = Cli("-q --rings 3000 --poster-width 1.2m --out big.pdf");
    EXPECT_EQ(huge.status, 2);
    EXPECT_NE(huge.out.find("more than the 60 sheets"), std::string::npos) << huge.out;

    // A width: the fewest sheets that hold it, half a metre on A4 in 3 x 2.
    ASSERT_EQ(Cli("-q --rings 40 --seed 5 --poster-width 0.5m --out w.pdf").status, 0);
    EXPECT_EQ(Pages(Shell(dir.path().toStdString(), "pdfinfo w.pdf").out), 6);
}

}  // namespace
