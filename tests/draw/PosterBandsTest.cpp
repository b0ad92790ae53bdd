// SPDX-License-Identifier: MIT
// A poster's PNG is drawn a band of rows at a time, the bands ahead of the
// encoder on other threads: the picture must not show where one band ends
// or which thread drew it.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QImage>
#include <QTemporaryDir>
#include <fstream>
#include <memory>
#include <string>

#include "MazeSizes.h"
#include "PosterMaze.h"
#include "RasterPictures.h"

namespace {

QImage Poster(const CBigMaze& maze, const MazeInk& ink, int pixels, int bandBytes, int drawers) {
    static QTemporaryDir dir;
    const std::string path =
        dir.filePath(QString("poster-%1-%2.png").arg(bandBytes).arg(drawers)).toStdString();
    RasterWriter writer(pixels, bandBytes, drawers);
    std::string error;
    const SolutionShown shown{true, SolveState::Shown, maze.m_nPathLen};
    EXPECT_TRUE(writer.Write(maze, TRUE, shown, ink, path, error, nullptr)) << error;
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

namespace {

// A picture whose memory cannot be had is a failure said as such, in a child
// process whose address space is cut to what it has plus a little: whole, or
// in bands.
TEST(PosterBands, APictureWithoutItsMemoryFailsAndSaysSo) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than any limit here";
#else
    auto maze = std::make_unique<CBigMaze>();
    MakeSolvedMaze(*maze, 80, 3);
    const MazeInk ink = WithWallWidth(kColourInk, *maze, 0.3);
    for (const int bandBytes : {1 << 30, 1 << 28}) {
        SCOPED_TRACE(bandBytes);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            rlimit limit{};
            getrlimit(RLIMIT_AS, &limit);
            std::ifstream status("/proc/self/statm");
            long pages = 0;
            status >> pages;
            limit.rlim_cur = static_cast<rlim_t>(pages) * 4096 + (rlim_t{48} << 20);
            setrlimit(RLIMIT_AS, &limit);
            RasterWriter writer(32768, bandBytes, 0);
            std::string error;
            const bool written =
                writer.Write(*maze, TRUE, {}, ink, "/tmp/never-written.png", error, nullptr);
            _exit(!written && writer.LackedMemory() &&
                          error.find("not enough memory") != std::string::npos
                      ? 0
                      : 1);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    }
#endif
}

}  // namespace
