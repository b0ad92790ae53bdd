// A poster's PNG is drawn a band of rows at a time, the bands ahead of the
// encoder on other threads: the picture must not show where one band ends
// or which thread drew it.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>
#include <memory>

#include "MazeSizes.h"
#include "PosterMaze.h"
#include "RasterPictures.h"

namespace {

QImage Poster(const CBigMaze& maze, const MazeInk& ink, int pixels, int bandBytes, int drawers) {
    static QTemporaryDir dir;
    const std::string path =
        dir.filePath(QString("poster-%1-%2.png").arg(bandBytes).arg(drawers)).toStdString();
    RasterCanvas canvas(pixels, bandBytes, drawers);
    std::string error;
    const SolutionShown shown{TRUE, SolveState::Shown, maze.m_nPathLen};
    EXPECT_TRUE(canvas.Write(maze, TRUE, shown, ink, path, error, nullptr)) << error;
    return QImage(QString::fromStdString(path)).convertToFormat(QImage::Format_RGB32);
}

TEST(PosterBands, ThePictureIsTheSameInBandsOfAnySizeDrawnByAnyNumberOfThreads) {
    struct Case {
        int rings, pixels;
        uint32_t seed;
    };
    // Walls of a pixel and wider; a side that the bands do not divide.
    for (const Case c : {Case{100, 1500, 3}, Case{60, 1001, 8}}) {
        auto maze = std::make_unique<CBigMaze>();
        MakeSolvedMaze(*maze, c.rings, c.seed);
        const MazeInk ink = WithWallWidth(kColourInk, *maze, kLargeMazeWallFraction);
        const QImage whole = Poster(*maze, ink, c.pixels, c.pixels * c.pixels, 0);
        ASSERT_FALSE(whole.isNull());
        struct Banding {
            int bandBytes, drawers;
        };
        // Bands of a 64th of the rows and of a few hundred, drawn by the
        // encoder alone, one thread ahead, three.
        for (const Banding b : {Banding{1, 0}, Banding{1, 3}, Banding{200'000, 1}}) {
            SCOPED_TRACE(testing::Message()
                         << c.rings << " rings at " << c.pixels << " px, bands of " << b.bandBytes
                         << " bytes, " << b.drawers << " threads ahead");
            EXPECT_TRUE(Poster(*maze, ink, c.pixels, b.bandBytes, b.drawers) == whole);
        }
    }
}

}  // namespace
