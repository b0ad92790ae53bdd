// SPDX-License-Identifier: MIT
// The batch tool started the way services, scripts and odd desktops start
// it: closed streams, names that are not UTF-8, little memory, a display
// setting with no display, interrupts set aside, kills at any moment.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <random>
#include <string>

#include "MazeFromPixels.h"
#include "PixelBox.h"
#include "ToolFixture.h"

namespace {

// Whether any file of the folder holds this text.
bool AnyFileHolds(const QString& folder, const std::string& text) {
    for (const QString& f : AllFiles(folder)) {
        const std::vector<unsigned char> b = Bytes(folder + "/" + f);
        if (std::string(b.begin(), b.end()).find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

// The hidden temporaries in a folder.
QStringList Hidden(const QString& folder) {
    return AllFiles(folder).filter(QRegularExpression("^\\."));
}

// Extra environment for a run that must see no unnamed files (O_TMPFILE).
std::string WithoutUnnamedFiles() {
    return "LD_PRELOAD=" QUENMAR_NO_UNNAMED_FILES
           " ASAN_OPTIONS=$ASAN_OPTIONS:verify_asan_link_order=0 ";
}

TEST_F(Tool, ClosedStandardStreamsNeverEndUpInsidePictures) {
    // Progress goes to standard error and seeds to standard output: with
    // them closed, a picture opened in their place would receive both.
    for (const char* args : {"--size 1 --seed 1 --count 1000 --out s.svg",
                             "--size 1 --seed 1 --count 200 --jobs 2 --out s.bmp"}) {
        const Result r =
            Shell(dir.path().toStdString(), "{ " + ::Cli() + " " + args + " <&- >&- 2>&-; }");
        EXPECT_EQ(r.status, 0) << args << "\n" << r.out;
        EXPECT_FALSE(AnyFileHolds(dir.path(), "quenmar-cli")) << args;
        EXPECT_FALSE(AnyFileHolds(dir.path(), "maze 1:")) << args;
        for (const QString& f : AllFiles(dir.path())) {
            EXPECT_TRUE(EndsWhole(dir.filePath(f))) << f.toStdString();
            QFile::remove(dir.filePath(f));
        }
    }
}

TEST_F(Tool, ANameThatIsNotUtf8IsWrittenUnderItsOwnBytes) {
    // Its twin reads the same once the bytes are replaced by U+FFFD, and
    // must be left alone.
    const std::string bytes = "\xfe\xfd-maze";
    const std::string twin = "\xef\xbf\xbd\xef\xbf\xbd-maze";
    for (const char* ext : {".png", ".bmp", ".svg", ".pdf"}) {
        std::ofstream(dir.path().toStdString() + "/" + twin + ext) << "old";
        const Result r = Cli("--size 2 -q --out '" + bytes + ext + "'");
        EXPECT_EQ(r.status, 0) << ext << "\n" << r.out;
        struct stat st;
        const std::string written = dir.path().toStdString() + "/" + bytes + ext;
        ASSERT_EQ(stat(written.c_str(), &st), 0) << ext << " not written under its bytes";
        EXPECT_GT(st.st_size, 100) << ext;
        EXPECT_EQ(Bytes(QString::fromStdString(dir.path().toStdString() + "/" + twin + ext)).size(),
                  3u)
            << ext << ": the twin was replaced";
    }
}

TEST_F(Tool, RunningOutOfMemoryIsSaidAndKeepsWhatWasFinished) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the sanitizers need more address space than any limit here";
#else
    struct Case {
        const char* limit;  // ulimit -v, in KiB
        const char* args;
    };
    const Case cases[] = {
        {"150000", "--rings 1000 --out p.pdf"},
        {"150000", "--rings 1000 --worksheet w.pdf"},
        {"200000", "--rings 690 --seed 1 --count 4 --jobs 4 --pixels 8192 --out q.png"},
        {"300000", "--rings 1000 --seed 1 --count 4 --jobs 4 --out q.svg"},
    };
    for (const Case& c : cases) {
        const Result r = Shell(dir.path().toStdString(), std::string("ulimit -v ") + c.limit +
                                                             "; " + ::Cli() + " -q " + c.args);
        // Done, or said: never an abort with a half-told story.
        ASSERT_TRUE(r.status == 0 || r.status == 1) << c.args << "\n" << r.out;
        const QStringList files = AllFiles(dir.path());
        if (r.status == 1) {
            EXPECT_NE(r.out.find("not enough memory"), std::string::npos) << r.out;
            const std::string count = std::to_string(files.size()) + " file";
            EXPECT_NE(r.out.find("; " + count), std::string::npos) << r.out;
        }
        for (const QString& f : files) {
            EXPECT_FALSE(f.startsWith('.')) << f.toStdString() << " left behind";
            EXPECT_TRUE(EndsWhole(dir.filePath(f))) << f.toStdString();
            QFile::remove(dir.filePath(f));
        }
    }
    // Threads back off to what fits: SVG posters need little beside their grid.
    const Result r = Shell(dir.path().toStdString(),
                           "ulimit -v 300000; " + ::Cli() +
                               " -q --rings 1000 --seed 1 --count 4 --jobs 4 --out q.svg");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(AllFiles(dir.path()).size(), 4);
#endif
}

TEST_F(Tool, ADesktopsPlatformSettingNeedsNoDisplay) {
    for (const char* platform : {"xcb", "wayland;xcb"}) {
        for (const char* args : {"--out p.pdf", "--worksheet w.pdf", "--out p.png"}) {
            const Result withSetting = Shell(
                dir.path().toStdString(), std::string("env -u DISPLAY -u WAYLAND_DISPLAY "
                                                      "QT_QPA_PLATFORM='") +
                                              platform + "' " + ::Cli() + " -q --size 2 " + args);
            EXPECT_EQ(withSetting.status, 0) << platform << " " << args << "\n" << withSetting.out;
            const QString name = QString::fromStdString(args).section(' ', 1, 1);
            EXPECT_TRUE(EndsWhole(dir.filePath(name))) << args;
            QFile::remove(dir.filePath(name));
        }
    }
}

// Starts a batch of size-1 SVG drawings (or what args say) and interrupts it
// with sig once some files are written; returns the tool's exit status.
TEST_F(Tool, WithoutProcTheDrawingToolIsNeverTakenFromTheWorkingFolder) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer cannot start without /proc";
#else
    // A container or sandbox without /proc: the tool cannot tell where it
    // is, and a program of the drawing tool's name planted in the folder the
    // user stands in must not run in its place.
    if (geteuid() != 0 || Shell("/", "unshare -m true").status != 0) {
        GTEST_SKIP() << "needs a mount namespace of its own (root)";
    }
    const std::string planted = Path("quenmar-cli-draw").toStdString();
    std::ofstream(planted) << "#!/bin/sh\ntouch planted-ran\n";
    chmod(planted.c_str(), 0755);
    const std::pair<const char*, const char*> runs[] = {
        {"--size 3 --out m.pdf", "m.pdf"}, {"--size 3 --worksheet w.pdf --answers", "w.pdf"}};
    for (const auto& [args, file] : runs) {
        const Result r =
            Shell(dir.path().toStdString(), "unshare -m sh -c 'mount -t tmpfs none /proc && exec " +
                                                ::Cli() + " -q " + args + "'");
        EXPECT_FALSE(QFile::exists(Path("planted-ran"))) << args << ": the planted program ran";
        // Where the drawing tool is installed it draws; otherwise the run says so.
        const QString made = Path(file);
        if (r.status == 0) {
            EXPECT_TRUE(EndsWhole(made)) << args;
        } else {
            EXPECT_EQ(r.status, 1) << args << "\n" << r.out;
            EXPECT_NE(r.out.find("the drawing tool /"), std::string::npos) << r.out;
            EXPECT_NE(r.out.find("could not be started"), std::string::npos) << r.out;
            EXPECT_FALSE(QFile::exists(made)) << args;
        }
        QFile::remove(made);
    }
    // With /proc the tool beside the batch tool draws, as always.
    const Result r = Cli("-q --size 3 --out m.pdf");
    EXPECT_EQ(r.status, 0) << r.out;
    EXPECT_TRUE(EndsWhole(Path("m.pdf")));
    EXPECT_FALSE(QFile::exists(Path("planted-ran")));
#endif
}

int Interrupted(const QString& folder, const std::string& setAside, const std::string& args,
                int sig) {
    QProcess tool;
    tool.setWorkingDirectory(folder);
    tool.start("sh", {"-c", QString::fromStdString(setAside + " exec " + ::Cli() + " " + args)});
    if (!tool.waitForStarted()) {
        return -1;
    }
    for (int i = 0; i < 1000 && AllFiles(folder).size() < 4; i++) {
        QThread::msleep(5);
    }
    kill(static_cast<pid_t>(tool.processId()), sig);
    tool.waitForFinished(60000);
    return tool.exitStatus() == QProcess::NormalExit ? tool.exitCode() : 128 + sig;
}

TEST_F(Tool, InterruptsTheUserSetAsideStayAside) {
    // As nohup sets aside a hang-up, and a script's background job Ctrl+C.
    for (const char* args : {"-q --size 1 --seed 1 --count 400 --out m.svg",
                             "-q --size 1 --seed 1 --count 100 --jobs 2 --out m.bmp"}) {
        for (const auto& [sig, trap] : {std::pair{SIGHUP, "HUP"}, std::pair{SIGINT, "INT"}}) {
            const int status =
                Interrupted(dir.path(), std::string("trap '' ") + trap + ";", args, sig);
            EXPECT_EQ(status, 0) << args << " " << trap;
            const QStringList files = AllFiles(dir.path());
            EXPECT_EQ(files.size(), std::string(args).find("400") != std::string::npos ? 400 : 100)
                << args << " " << trap;
            for (const QString& f : files) {
                QFile::remove(dir.filePath(f));
            }
        }
    }
}

TEST_F(Tool, NothingHiddenIsLeftByAnInterruptOnAFileSystemWithoutUnnamedFiles) {
    for (int run = 0; run < 20; run++) {
        const int status = Interrupted(dir.path(), WithoutUnnamedFiles(),
                                       "-q --size 3 --seed 1 --count 2000 --jobs 2 --out m.bmp",
                                       run % 2 ? SIGHUP : SIGTERM);
        EXPECT_GT(status, 128) << run;
        EXPECT_EQ(Hidden(dir.path()), QStringList{}) << run;
        for (const QString& f : AllFiles(dir.path())) {
            EXPECT_TRUE(EndsWhole(dir.filePath(f))) << f.toStdString();
            QFile::remove(dir.filePath(f));
        }
    }
}

TEST_F(Tool, WhatAKilledRunLeftIsRemovedByTheNextRunInThatFolder) {
    // Replacing files takes hidden names everywhere; so does every file
    // where there are no unnamed files.
    std::mt19937 random(7);
    for (const std::string& environment : {std::string(), WithoutUnnamedFiles()}) {
        for (int kill9 = 0; kill9 < 8; kill9++) {
            QProcess tool;
            tool.setWorkingDirectory(dir.path());
            tool.start("sh",
                       {"-c", QString::fromStdString(
                                  environment + " exec " + ::Cli() +
                                  " -q --size 5 --seed 1 --count 3000 --jobs 2 --out m.svg")});
            ASSERT_TRUE(tool.waitForStarted());
            QThread::msleep(50 + random() % 400);
            kill(static_cast<pid_t>(tool.processId()), SIGKILL);
            tool.waitForFinished(10000);
        }
        const Result next = Shell(dir.path().toStdString(),
                                  environment + ::Cli() + " -q --size 1 --seed 2 --out next.svg");
        EXPECT_EQ(next.status, 0) << next.out;
        EXPECT_EQ(Hidden(dir.path()), QStringList{}) << environment;
        for (const QString& f : AllFiles(dir.path())) {
            EXPECT_TRUE(EndsWhole(dir.filePath(f))) << f.toStdString();
        }
    }
}

TEST_F(Tool, ARunningBatchKeepsItsTemporariesWhileAnotherRunStarts) {
    // The other run's sweep must take only what nobody is writing.
    QProcess tool;
    tool.setWorkingDirectory(dir.path());
    tool.start("sh",
               {"-c", QString::fromStdString(WithoutUnnamedFiles() + " exec " + ::Cli() +
                                             " -q --size 5 --seed 1 --count 300 --out m.bmp")});
    ASSERT_TRUE(tool.waitForStarted());
    for (int i = 0; i < 20; i++) {
        const Result other = Shell(
            dir.path().toStdString(),
            WithoutUnnamedFiles() + ::Cli() + " -q --size 1 --out o" + std::to_string(i) + ".svg");
        EXPECT_EQ(other.status, 0) << other.out;
    }
    ASSERT_TRUE(tool.waitForFinished(120000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    EXPECT_EQ(AllFiles(dir.path()).filter(QRegularExpression("^m-")).size(), 300);
    EXPECT_EQ(Hidden(dir.path()), QStringList{});
}

TEST_F(Tool, SeedsThatStopReachingTheirReaderLeaveNoPictureWithoutItsSeed) {
    // A full output: not one seed arrives, so not one picture may stay,
    // however many are drawn at once.
    for (const char* jobs : {"1", "2"}) {
        const Result r = Shell(dir.path().toStdString(),
                               "{ " + ::Cli() + " --size 2 --seed 1 --count 60 --jobs " + jobs +
                                   " --out f.bmp >/dev/full; }");
        EXPECT_EQ(r.status, 1) << jobs << "\n" << r.out;
        EXPECT_NE(r.out.find("could not be printed"), std::string::npos) << r.out;
        EXPECT_EQ(AllFiles(dir.path()), QStringList{}) << jobs;
    }
    // A reader that quits: the tool says so instead of dying by the signal.
    const Result piped =
        Shell(dir.path().toStdString(), "bash -c '" + ::Cli() +
                                            " --size 1 --seed 1 --count 3000 --out p.svg | head -1 "
                                            ">/dev/null; exit ${PIPESTATUS[0]}'");
    EXPECT_EQ(piped.status, 1) << piped.out;
    EXPECT_NE(piped.out.find("could not be printed"), std::string::npos) << piped.out;
    EXPECT_LT(AllFiles(dir.path()).size(), 3000);
}

TEST_F(Tool, ALinkLoopIsCalledALoop) {
    ASSERT_EQ(symlink("b.svg", Path("a.svg").toUtf8().constData()), 0);
    ASSERT_EQ(symlink("a.svg", Path("b.svg").toUtf8().constData()), 0);
    const Result r = Cli("--size 1 -q --out a.svg");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("loop"), std::string::npos) << r.out;
}

}  // namespace

namespace {

// White, give or take a smoothing renderer's rounding: the middle of a
// passage, never the blended edge of a wall.
bool Light(QRgb c) {
    return qRed(c) >= 240 && qGreen(c) >= 240 && qBlue(c) >= 240;
}
bool NotWall(QRgb c) {
    return !IsWallColour(c);
}
bool RouteColour(QRgb c) {
    return (c & 0xFFFFFF) == 0x40FF40 || (c & 0xFFFFFF) == 0x4040FF;
}

// The smallest --pixels the tool says a maze needs, or 0 if it takes any.
int SmallestSaid(const std::string& out) {
    const size_t at = out.find("--pixels ");
    return at == std::string::npos ? 0 : std::atoi(out.c_str() + at + 9);
}

// Every picture a maze, read back from its pixels: the open space one region
// from the centre through the exit to the outside, the route off the walls.
// Pictures too small to show the passages are refused, saying what fits.
TEST_F(Tool, EveryPictureReadsBackAsAMazeFromItsPixels) {
    QImageReader::setAllocationLimit(0);
    struct Case {
        int rings;
        const char* wall;
    };
    std::vector<Case> cases;
    for (int rings : {4, 10, 20, 21, 25, 30, 33, 36, 37, 38, 60, 100}) {
        for (const char* wall : {"", "0.05", "0.12", "0.5"}) {
            cases.push_back({rings, wall});
        }
    }
    cases.insert(cases.end(), {{400, ""}, {400, "0.5"}, {1000, "0.12"}});
    for (const Case& c : cases) {
        const std::string maze = "-q --seed 3 --solution --rings " + std::to_string(c.rings) +
                                 (*c.wall ? std::string(" --wall-width ") + c.wall : "");
        const std::string what = std::to_string(c.rings) + " rings, walls " + c.wall;
        const Result tiny = Cli(maze + " --pixels 16 --out m.png");
        ASSERT_EQ(tiny.status, 2) << what << "\n" << tiny.out;
        const int smallest = SmallestSaid(tiny.out);
        ASSERT_GT(smallest, 16) << what << "\n" << tiny.out;
        EXPECT_EQ(Cli(maze + " --pixels " + std::to_string(smallest - 1) + " --out m.png").status,
                  2)
            << what;
        const std::string pixels = " --pixels " + std::to_string(smallest);
        ASSERT_EQ(Cli(maze + pixels + " --out m.png").status, 0) << what;
        const QImage png(Path("m.png"));
        EXPECT_EQ(OpenRegions(png, NotWall), 1) << what << " at " << smallest << " pixels";
        // The route down the middle of its passages, where pixels allow it
        // to be seen apart from the walls: one drawn over walls touches them
        // all along.
        // (Bold walls leave the route too little room to be told apart.)
        const int roomy = std::min(2 * smallest, 8192);
        if (std::string(c.wall) != "0.5" && 2 * roomy >= 3 * smallest) {
            ASSERT_EQ(Cli(maze + " --pixels " + std::to_string(roomy) + " --out m.png").status, 0);
            const RouteContact route =
                RouteOnWalls(QImage(Path("m.png")), RouteColour, IsWallColour);
            EXPECT_GT(route.pixels, 0) << what;
            EXPECT_LE(route.touching, route.pixels / 40) << what << " at " << roomy << " pixels";
        }
        const Result bmp = Cli(maze + " --out m.bmp");
        EXPECT_EQ(bmp.status, smallest <= 700 ? 0 : 2) << what << "\n" << bmp.out;
        if (bmp.status == 0) {
            const QImage read(Path("m.bmp"));
            EXPECT_EQ(OpenRegions(read, NotWall), 1) << what << " as BMP";
        }
        // The drawing, as a reader nobody here wrote renders it at that size.
        // Without the route, whose colours are light too.
        const std::string unsolved = "-q --seed 3 --rings " + std::to_string(c.rings) +
                                     (*c.wall ? std::string(" --wall-width ") + c.wall : "");
        if (c.rings <= 400) {
            ASSERT_EQ(Cli(unsolved + " --out m.svg").status, 0);
            const Result drawn =
                Shell(dir.path().toStdString(),
                      "rsvg-convert -w " + std::to_string(roomy) + " m.svg -o svg.png");
            ASSERT_EQ(drawn.status, 0) << drawn.out;
            EXPECT_EQ(OpenRegions(QImage(Path("svg.png")), Light), 1) << what << " as SVG";
        }
        // The page, as a PDF reader of its own renders it: the maze, at most
        // 7 inches across, at about the same pixels.
        if (c.rings <= 60) {
            ASSERT_EQ(Cli(unsolved + " --out m.pdf").status, 0) << what;
            const int dpi = roomy / 7 + 1;
            const Result drawn =
                Shell(dir.path().toStdString(),
                      "pdftoppm -r " + std::to_string(dpi) + " -png -singlefile m.pdf pdf");
            ASSERT_EQ(drawn.status, 0) << drawn.out;
            EXPECT_EQ(OpenRegions(QImage(Path("pdf.png")), Light), 1) << what << " as PDF";
        }
    }
}

TEST_F(Tool, OneMazeIsOnePictureAsBmpAndAsPng) {
    // Past the window's 40 rings the BMP is drawn as a poster is: rows
    // from the top, and room for Start and Finish where they are marked.
    for (const char* rings : {"4", "20", "30", "50", "20 --marks"}) {
        for (const char* wall :
             {"", " --wall-width 0.05", " --wall-width 0.12", " --wall-width 0.5"}) {
            if (std::string(rings) == "50" && std::string(wall) == " --wall-width 0.5") {
                continue;  // its passages close at 700 pixels
            }
            const std::string maze = std::string("-q --seed 3 --solution --rings ") + rings + wall;
            ASSERT_EQ(Cli(maze + " --out m.bmp").status, 0) << maze;
            ASSERT_EQ(Cli(maze + " --out m.png").status, 0) << maze;
            const QImage bmp = QImage(Path("m.bmp")).convertToFormat(QImage::Format_RGB32);
            const QImage png = QImage(Path("m.png")).convertToFormat(QImage::Format_RGB32);
            EXPECT_EQ(bmp, png) << maze;
        }
    }
}

}  // namespace
