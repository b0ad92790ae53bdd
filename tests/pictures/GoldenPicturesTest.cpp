// SPDX-License-Identifier: MIT
// Every picture file the program writes, pinned: a table of mazes written as
// BMP, PNG, SVG and PDF and held against the digests in golden-pictures.txt.
// BMP and SVG are pinned byte for byte, PNG by its decoded pixels, PDF by its
// page rendered to pixels, so a change to how pictures are drawn or written
// that alters what anyone sees is caught.
//
// After a deliberate change to the pictures, write the table anew with
//   QUENMAR_PIN_PICTURES=$PWD/tests/pictures/golden-pictures.txt
//       pictures_tests --gtest_filter='GoldenPictures.*'
// and say in the commit why the pictures changed.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "BitmapExport.h"
#include "MazeSizes.h"
#include "PictureDigests.h"
#include "PictureWriter.h"
#include "PosterMaze.h"
#include "SvgWallsAhead.h"

namespace {

enum class Shown { Nothing, Route, RouteAndTrail };

struct PictureCase {
    std::string name;
    int mazeRings;
    uint32_t seed;
    Shown shown;
    const MazeInk* ink;
    double wallFraction;  // 0: the ink's own widths
    int pngPixels;
};

std::vector<PictureCase> Cases() {
    std::vector<PictureCase> cases;
    static const char* const kSizeNames[] = {"size1", "size2", "size3", "size4", "size5",
                                             "size6", "size7", "size8", "size9"};
    static const char* const kShownNames[] = {"", "-route", "-trail"};
    for (int size = 1; size <= 9; size++) {
        for (const Shown shown : {Shown::Nothing, Shown::Route, Shown::RouteAndTrail}) {
            cases.push_back(
                {std::string(kSizeNames[size - 1]) + kShownNames[static_cast<int>(shown)],
                 MazeRingsOfSize(size), static_cast<uint32_t>(1000 + size), shown, &kColourInk, 0,
                 kPictureSide});
        }
    }
    cases.push_back(
        {"size5-black", MazeRingsOfSize(5), 55, Shown::RouteAndTrail, &kBlackInk, 0, kPictureSide});
    cases.push_back({"size5-contrast", MazeRingsOfSize(5), 55, Shown::RouteAndTrail, &kContrastInk,
                     0, kPictureSide});
    cases.push_back({"size7-thin", MazeRingsOfSize(7), 77, Shown::Route, &kColourInk, 0.1, 1000});
    cases.push_back(
        {"size7-bold", MazeRingsOfSize(7), 77, Shown::Route, &kContrastInk, 0.45, 1000});
    cases.push_back({"rings38", 38, 38, Shown::Nothing, &kColourInk, 0, 1520});
    cases.push_back({"rings38-route", 38, 38, Shown::Route, &kBlackInk, 0, 1520});
    cases.push_back({"rings38-thin", 38, 38, Shown::Route, &kContrastInk, 0.1, 1520});
    cases.push_back({"rings100", 100, 100, Shown::Nothing, &kColourInk, 0, 4000});
    cases.push_back({"rings100-route", 100, 100, Shown::Route, &kContrastInk, 0, 4000});
    return cases;
}

// What the case shows of the maze: nothing, the route, or the route and
// half of it drawn by hand as a trail.
template <class M>
SolutionShown ShownFor(const PictureCase& c, const M& maze, CMazeTrail& trail) {
    SolutionShown shown;
    if (c.shown != Shown::Nothing) {
        shown = {true, SolveState::Shown, maze.m_nPathLen};
    }
    if constexpr (std::is_same_v<M, CMaze>) {
        if (c.shown == Shown::RouteAndTrail) {
            for (int i = 0; i < maze.m_nPathLen / 2; i++) {
                trail.MoveTo(maze, maze.m_path[i].slot, maze.m_path[i].ring);
            }
            shown.pTrail = &trail;
        }
    }
    return shown;
}

template <class M>
std::map<std::string, std::string> WriteCase(const PictureCase& c, const QDir& dir) {
    auto maze = std::make_unique<M>();
    MakeSolvedMaze(*maze, c.mazeRings, c.seed);
    CMazeTrail trail;
    const SolutionShown shown = ShownFor(c, *maze, trail);
    const MazeInk ink = c.wallFraction > 0 ? WithWallWidth(*c.ink, *maze, c.wallFraction) : *c.ink;
    RasterWriter raster(c.pngPixels);
    raster.DrawSvgWallsWith(DrawPosterWalls);  // as the batch draws them
    std::map<std::string, std::string> digests;
    for (const char* ext : {"bmp", "png", "svg", "pdf"}) {
        const std::string name = c.name + "." + ext;
        const QString path = dir.filePath(QString::fromStdString(name));
        std::string error;
        if (!WriteMazePicture(raster, *maze, TRUE, shown, ink, kA4Paper, path.toStdString(),
                              error)) {
            digests[name] = "failed: " + error;
            continue;
        }
        const std::string e = ext;
        digests[name] = e == "png"   ? PixelDigest(path)
                        : e == "pdf" ? RenderedPdfDigest(path)
                                     : FileDigest(path);
    }
    return digests;
}

TEST(GoldenPictures, EveryFormatOfEveryMazeIsAsPinned) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    std::map<std::string, std::string> made;
    for (const PictureCase& c : Cases()) {
        const auto digests = c.mazeRings <= kMostMazeRings
                                 ? WriteCase<CMaze>(c, QDir(dir.path()))
                                 : WriteCase<CBigMaze>(c, QDir(dir.path()));
        made.insert(digests.begin(), digests.end());
    }
    if (const char* pin = std::getenv("QUENMAR_PIN_PICTURES")) {
        std::ofstream out(pin);
        for (const auto& [name, digest] : made) {
            out << name << ' ' << digest << '\n';
        }
        GTEST_SKIP() << "pictures pinned in " << pin;
    }
    const auto pinned = ReadPinned(QUENMAR_GOLDEN_PICTURES);
    ASSERT_FALSE(pinned.empty()) << "no pinned pictures in " << QUENMAR_GOLDEN_PICTURES;
    EXPECT_EQ(made.size(), pinned.size());
    for (const auto& [name, digest] : made) {
        const auto it = pinned.find(name);
        EXPECT_TRUE(it != pinned.end() && it->second == digest)
            << name << " is now " << digest << ", pinned "
            << (it == pinned.end() ? std::string("nothing") : it->second);
    }
}

// Save draws on the window's true-colour bitmap and reads it back pixel by
// pixel; Export and the batch draw on a palette picture. Both must make the
// pinned file.
TEST(GoldenPictures, SaveWritesTheBmpAsPinned) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const auto pinned = ReadPinned(QUENMAR_GOLDEN_PICTURES);
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kBitmapSide, kBitmapSide));
    CDC memDC;
    memDC.CreateCompatibleDC(nullptr);
    memDC.SelectObject(&bitmap);
    int checked = 0;
    for (const PictureCase& c : Cases()) {
        if (c.mazeRings > kMostMazeRings) {
            continue;
        }
        auto maze = std::make_unique<CMaze>();
        MakeSolvedMaze(*maze, c.mazeRings, c.seed);
        CMazeTrail trail;
        const SolutionShown shown = ShownFor(c, *maze, trail);
        const MazeInk ink =
            c.wallFraction > 0 ? WithWallWidth(*c.ink, *maze, c.wallFraction) : *c.ink;
        const QString path = QDir(dir.path()).filePath("saved.bmp");
        std::string error;
        ASSERT_TRUE(
            WriteMazeBitmap(&memDC, *maze, TRUE, shown, path.toStdString().c_str(), error, ink))
            << error;
        const auto it = pinned.find(c.name + ".bmp");
        ASSERT_TRUE(it != pinned.end()) << c.name;
        EXPECT_EQ(FileDigest(path), it->second) << c.name << ".bmp as Save writes it";
        checked++;
    }
    EXPECT_GT(checked, 0);
}

}  // namespace
