// SPDX-License-Identifier: MIT
// The batch tool as a person runs it: a process with arguments, files out.
#include <dirent.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPageLayout>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "PixelBox.h"
#include "ToolFixture.h"

namespace {

// Runs the batch tool as a separate process in a temporary folder and judges it from outside: by
// its exit status, its words and the files left there. Most tests give a command line to Cli, or
// to Shell when they need an environment variable, a redirection or a resource limit; tests that
// send signals start the tool directly through QProcess. The expected statuses are 0 for done, 2
// for a request refused and 1 for a request that could not be carried out. Other programs such as
// pdfinfo, xmllint and rsvg-convert read the results back, and fixed seeds make files comparable
// byte for byte.
TEST_F(Tool, BadInputIsRefusedWithAMessageAndWritesNothing) {
    struct Case {
        // Pasted into a shell command line, so quotes work: ' 5' reaches the tool as one value
        // with a leading space.
        const char* args;
        const char* says;
    };
    // Many values sit just outside a range, such as 3001 rings, 32769 pixels or 17 jobs. Others
    // are spellings a lenient number parser would take (+5, 0x10, 1e-1), options given without the
    // one they depend on, and arguments left over at the end.
    const Case cases[] = {
        {"--size 0 --out a.png", "--size"},
        {"--size 10 --out a.png", "--size"},
        {"--count 0 --out a.png", "--count"},
        {"--count 20000 --out a.png", "--count"},
        {"--seed -1 --out a.png", "--seed"},
        {"--rings 3001 --out a.png", "--rings"},
        {"--rings 0 --out a.png", "--rings"},
        {"--pixels 5 --out a.png", "--pixels"},
        {"--pixels 32769 --out a.png", "--pixels"},
        {"--paper a3 --worksheet a.pdf", "--paper"},
        {"--paper 6x9 --worksheet a.pdf", "--paper"},
        {"--paper 6x9cm --worksheet a.pdf", "--paper"},
        {"--paper 1x9in --worksheet a.pdf", "--paper"},
        {"--paper 61x9in --worksheet a.pdf", "--paper"},
        {"--paper x9in --worksheet a.pdf", "--paper"},
        {"--paper 6x-9in --worksheet a.pdf", "--paper"},
        {"--gutter 0.25 --worksheet a.pdf", "--gutter"},
        {"--gutter 3in --worksheet a.pdf", "--gutter"},
        {"--bleed --out a.png", "go with --worksheet"},
        {"--gutter 5mm --out a.png", "go with --worksheet"},
        {"--poster-sheets 1x1 --out a.pdf", "--poster-sheets"},
        {"--poster-sheets 0x3 --out a.pdf", "--poster-sheets"},
        {"--poster-sheets 61x2 --out a.pdf", "--poster-sheets"},
        {"--poster-sheets 3 --out a.pdf", "--poster-sheets"},
        {"--poster-width 2in --out a.pdf", "--poster-width"},
        {"--poster-width 1.2 --out a.pdf", "--poster-width"},
        {"--poster-width 30m --out a.pdf", "--poster-width"},
        {"--poster-sheets 2x2 --poster-width 1m --out a.pdf", "not both"},
        {"--poster-sheets 2x2 --out a.png", "give --out FILE.pdf"},
        {"--poster-sheets 2x2 --worksheet a.pdf", "give --out FILE.pdf"},
        {"--route-width 0.9 --out a.png", "--route-width"},
        {"--route-width 0.01 --out a.png", "--route-width"},
        {"--ink blue --out a.png", "--ink"},
        {"--size 3 --rings 5 --out a.png", "either"},
        {"--frobnicate --out a.png", "unknown option --frobnicate"},
        {"--size 3", "nothing to write"},
        {"--out a.gif", "cannot write a.gif"},
        {"--worksheet sheet.png", "must end in .pdf"},
        {"--answers --out a.png", "--answers goes with --worksheet"},
        {"--out", "--out needs a file name"},
        {"--solution=no --out a.png", "--solution takes no value"},
        {"--quiet=0 --out a.png", "--quiet takes no value"},
        {"--help=x", "--help takes no value"},
        {"--size ' 5' --out a.png", "--size"},
        {"--size +5 --out a.png", "--size"},
        {"--count 0x10 --out a.png", "--count"},
        {"--jobs 0 --out a.png", "--jobs"},
        {"--jobs 17 --out a.png", "--jobs"},
        {"--wall-width 0.01 --out a.png", "--wall-width"},
        {"--wall-width 0.6 --out a.png", "--wall-width"},
        {"--wall-width 1e-1 --out a.png", "--wall-width"},
        {"--wall-width -0.1 --out a.png", "--wall-width"},
        {"--wall-width 0.1.2 --out a.png", "--wall-width"},
        {"--wall-width --out a.png", "--wall-width"},
        {"--size 3 -o a.svg extra", "unexpected argument extra"},
        {"--size 3 -o a.svg -- extra", "unexpected argument extra"},
        {"-qx -o a.svg", "unknown option -qx"},
        {"-j -o a.svg", "--jobs"},
        {"-j0 -o a.svg", "--jobs"},
        {"-q=1 -o a.svg", "unknown option -q=1"},
        {"--out -", "say what with --format"},
        {"--out - --format gif", "--format takes png, svg, pdf or bmp"},
        {"--out - --format png --count 2", "writes one picture"},
        {"--out a.svg --format png", "--format goes with --out -"},
    };
    for (const Case& c : cases) {
        const Result r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        // The status alone would not do: each case must be refused for its own reason, since a
        // different mistake in the same line would also give 2.
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
        // The folder is not cleared between cases, so a file written by one of them would show in
        // the later ones too.
        EXPECT_TRUE(Files().isEmpty()) << c.args;
    }
}

// Every name in the folder: files, links (to nothing too) and folders.
QStringList NamesIn(const QTemporaryDir& dir) {
    // QDir::System is what makes Qt list links whose target does not exist; without it a dangling
    // link would be missed.
    return QDir(dir.path())
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name);
}

// Each case runs twice, first without the shared file and then with it holding "OLD". After both
// runs the folder must hold exactly what the test put there, unchanged.
TEST_F(Tool, TwoOutputsOfOneRunOnOneFileAreRefusedAndWriteNothing) {
    // The later output would silently replace the earlier one.
    struct Case {
        const char* args;
        const char* link;    // made first: a link of this name ...
        const char* target;  // ... to this name, or none
        const char* says;
    };
    // Besides equal names there are names that become equal only once the tool has worked them
    // out: "w.pdf" with --count 2 becomes w-001.pdf and w-002.pdf, "./x.pdf" is x.pdf, and "here"
    // links to ".", which makes here/p.pdf the same file as p.pdf.
    const Case cases[] = {
        {"--size 3 --solution --out same.pdf --worksheet same.pdf --answers", nullptr, nullptr,
         "same.pdf and same.pdf are the same file"},
        {"--count 2 --out w.pdf --worksheet w-001.pdf", nullptr, nullptr,
         "w-001.pdf and w-001.pdf are the same file"},
        {"--out ./x.pdf --worksheet x.pdf", nullptr, nullptr, "./x.pdf and x.pdf"},
        {"--count 2 --out a.svg", "a-001.svg", "a-002.svg", "a-001.svg and a-002.svg"},
        {"--out p.pdf --worksheet w.pdf", "w.pdf", "p.pdf", "p.pdf and w.pdf"},
        {"--out p.pdf --worksheet here/p.pdf", "here", ".", "p.pdf and here/p.pdf"},
    };
    for (const Case& c : cases) {
        if (c.link) {
            // The target is stored in the link as written and is looked up from the link's own
            // folder. In the first round a-002.svg does not exist yet, so the link points to
            // nothing.
            ASSERT_EQ(symlink(c.target, Path(c.link).toLocal8Bit().constData()), 0) << c.link;
        }
        // Also when the file they share is there already.
        for (const bool exists : {false, true}) {
            // The target "." is the folder itself, which exists already and cannot be written as a
            // file, so that case runs the same way twice.
            if (exists && c.target && std::string(c.target) != ".") {
                std::ofstream(Path(c.target).toStdString()) << "OLD";
            }
            const Result r = Cli(std::string("-q --seed 5 ") + c.args);
            EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
            EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
            QStringList expected;
            if (c.link) {
                expected << c.link;
            }
            if (exists && c.target && std::string(c.target) != ".") {
                expected << c.target;
                // Still the three bytes of "OLD".
                EXPECT_EQ(Bytes(Path(c.target)).size(), 3u) << c.args;
            }
            // NamesIn lists by name while the link was added first: w.pdf and then p.pdf must
            // become p.pdf and then w.pdf to compare equal.
            expected.sort();
            EXPECT_EQ(NamesIn(dir).join(" ").toStdString(), expected.join(" ").toStdString())
                << c.args;
        }
        // Removing a link takes away the link and not what it points to, so the link "here" goes
        // without touching the folder it names.
        for (const QString& f : NamesIn(dir)) {
            QFile::remove(dir.filePath(f));
        }
    }
    // Outputs that only look alike are written.
    const Result r = Cli("-q --seed 5 --count 2 --out w.pdf --worksheet w.pdf");
    EXPECT_EQ(r.status, 0) << r.out;
    // With --count 2 the pictures get numbers and the worksheet does not, so one spelling given
    // twice ends as three different files.
    EXPECT_EQ(Files(), (QStringList{"w-001.pdf", "w-002.pdf", "w.pdf"}));
}

// Options as Linux tools take them: short ones run together, a value
// attached or after '=', "--" ending the options; every spelling makes the
// same files.
TEST_F(Tool, EverySpellingOfTheOptionsMakesTheSameFiles) {
    // In the third spelling -qj2 is -q and -j 2 run together, -olong.svg has its value attached,
    // and the closing "--" has nothing after it.
    const char* spellings[] = {
        "--quiet --jobs 2 --count 3 --seed 11 --size 2 --out long.svg",
        "-q -j 2 --count=3 --seed=11 --size=2 -o long.svg",
        "-qj2 --count 3 --seed 11 --size 2 -olong.svg --",
    };
    // The files of the first spelling, which the later ones are compared with.
    std::vector<std::vector<unsigned char>> first;
    for (const char* args : spellings) {
        const Result r = Cli(args);
        ASSERT_EQ(r.status, 0) << args << "\n" << r.out;
        EXPECT_TRUE(r.out.empty()) << args << " is quiet\n" << r.out;
        std::vector<std::vector<unsigned char>> files;
        for (const char* name : {"long-001.svg", "long-002.svg", "long-003.svg"}) {
            files.push_back(Bytes(Path(name)));
            // Checked before the comparison, because two runs that both wrote nothing would also
            // compare as equal.
            EXPECT_FALSE(files.back().empty()) << args << ": " << name;
            // Removed so that the next spelling must write its own files and cannot pass on these.
            QFile::remove(Path(name));
        }
        if (first.empty()) {
            first = files;
        }
        EXPECT_EQ(files, first) << args;
    }
}

// "--out -" sends one picture down a pipe, byte for byte the file the same
// maze makes, with the seed on the standard error and nothing left behind.
TEST_F(Tool, OnePictureGoesToTheStandardOutput) {
    // A second folder, used as TMPDIR, so that the tool's temporaries can be looked for apart from
    // the pictures in the test's folder.
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    // A PDF made in another second is the same with its date fixed.
    const std::string tmp = "SOURCE_DATE_EPOCH=1 TMPDIR='" + scratch.path().toStdString() + "' ";
    for (const char* format : {"svg", "png", "pdf", "bmp"}) {
        const std::string file = std::string("file.") + format;
        ASSERT_EQ(Shell(dir.path().toStdString(),
                        "SOURCE_DATE_EPOCH=1 " + ::Cli() + " -q --seed 9 --size 4 --out " + file)
                      .status,
                  0)
            << format;
        const std::string piped = std::string("piped.") + format;
        // The two streams go to separate files: the picture must reach the standard output with
        // nothing mixed in, and the seed line must go to the standard error.
        const Result r = Shell(dir.path().toStdString(),
                               "(" + tmp + ::Cli() + " --seed 9 --size 4 --out - --format " +
                                   format + " 2>seeds.txt >" + piped + ")");
        EXPECT_EQ(r.status, 0) << format << "\n" << r.out;
        EXPECT_EQ(Bytes(Path(piped.c_str())), Bytes(Path(file.c_str()))) << format;
        const std::vector<unsigned char> seeds = Bytes(Path("seeds.txt"));
        // The whole of the standard error is compared, so one extra word on it fails the test.
        EXPECT_EQ(std::string(seeds.begin(), seeds.end()), "maze 1: size 4, seed 9, difficulty 6\n")
            << format;
        EXPECT_TRUE(QDir(scratch.path()).entryList({"quenmar*"}, QDir::AllEntries).isEmpty())
            << format << ": a temporary left behind";
    }
    // A reader that quits early fails the run, and still nothing is left.
    const Result closed =
        Shell(dir.path().toStdString(),
              "(" + tmp + ::Cli() + " -q --rings 60 --out - --format svg | head -c 10)");
    // The status of a pipeline is that of its last command, here head, so the tool's failure is
    // read from its message instead.
    EXPECT_NE(closed.out.find("could not be written to the standard output"), std::string::npos)
        << closed.out;
    EXPECT_TRUE(QDir(scratch.path()).entryList({"quenmar*"}, QDir::AllEntries).isEmpty());
}

// Interrupted with a picture for a pipe under way, the moment its private
// folder is made, while it is drawn (a poster) or while it waits on a reader
// that reads nothing (the pipe full): the folder goes with the picture in it.
TEST_F(Tool, AnInterruptedPictureForAPipeLeavesNoFolderBehind) {
    QTemporaryDir scratch;
    ASSERT_TRUE(scratch.isValid());
    const QDir tmp(scratch.path());
    // How far the tool has come: its private folder exists (kMade), the folder has no maze.* file
    // in it yet (kDrawing), or it has one (kDrawn).
    enum When { kMade, kDrawing, kDrawn };
    struct Moment {
        const char* args;
        When when;
    };
    // Whether the folder is there, looked for as fast as the system can say.
    auto folderMade = [&] {
        DIR* dir = opendir(scratch.path().toLocal8Bit().constData());
        bool found = false;
        // A folder that cannot be opened skips the loop and counts as not found.
        while (dir && !found) {
            const dirent* e = readdir(dir);
            if (!e) {
                break;
            }
            found = std::strncmp(e->d_name, "quenmar", 7) == 0;
        }
        if (dir) {
            closedir(dir);
        }
        return found;
    };
    // The 2000-ring posters take long enough to be caught before they are ready. The other two are
    // small enough to finish soon, yet too big for a pipe: a BMP of 700 x 700 pixels is about 1.4
    // MB, while a Linux pipe normally holds 64 KB, so the tool is held up in mid-copy.
    for (const Moment& moment :
         {Moment{"--rings 2000 --format svg", kMade}, Moment{"--rings 2000 --format svg", kDrawing},
          Moment{"--rings 150 --format svg", kDrawn}, Moment{"--size 9 --format bmp", kDrawn}}) {
        // The moment it is made is short: it is tried many times.
        for (int round = 0; round < (moment.when == kMade ? 20 : 1); round++) {
            for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
                QProcess tool;
                QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
                env.insert("TMPDIR", scratch.path());
                tool.setProcessEnvironment(env);
                // Started without a shell between, so the process number used below is the tool's
                // own and the signal goes to the tool. Each word split off here is one argument.
                tool.start(QString::fromStdString(::Cli()),
                           QString("-q --seed 1 --out - ").append(moment.args).split(' '));
                ASSERT_TRUE(tool.waitForStarted());
                // No event loop runs here, so nothing is read from the pipe.
                auto reached = [&] {
                    if (moment.when == kMade) {
                        return folderMade();
                    }
                    // The folder must exist in both of these moments; whether a maze.* file is in
                    // it must match the moment asked for, empty for kDrawing and not empty for
                    // kDrawn.
                    const QStringList folders = tmp.entryList({"quenmar*"}, QDir::Dirs);
                    return !folders.isEmpty() &&
                           QDir(tmp.filePath(folders[0])).entryList({"maze.*"}).isEmpty() ==
                               (moment.when == kDrawing);
                };
                QElapsedTimer waited;
                waited.start();
                // The wait gives up after 10 seconds. Only the later moments sleep between looks:
                // 5 ms could miss the short time in which the folder has just been made.
                while (!reached() && waited.elapsed() < 10000) {
                    if (moment.when != kMade) {
                        QThread::msleep(5);
                    }
                }
                ASSERT_TRUE(reached()) << moment.args;
                if (moment.when == kDrawn) {
                    QThread::msleep(50);  // into the copy, past the file's last close
                }
                kill(static_cast<pid_t>(tool.processId()), sig);
                ASSERT_TRUE(tool.waitForFinished(20000));
#if !defined(__SANITIZE_THREAD__)  // which ends the program itself after a signal
                // CrashExit is how Qt reports a process ended by a signal. The tool must therefore
                // clean up and still die of the signal, not exit with a status of its own, so that
                // a calling shell can tell it was interrupted.
                EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit) << moment.args << " " << sig;
#endif
                EXPECT_EQ(tmp.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
                          QStringList{})
                    << moment.args << " signal " << sig;
                // If the check above failed, what was left is cleared here; otherwise the next
                // round would find the old folder and send its signal too early.
                for (const QString& left : tmp.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
                    QDir(tmp.filePath(left)).removeRecursively();
                }
            }
        }
    }
}

// With SOURCE_DATE_EPOCH a PDF made again is the same file, its date the one
// given, whatever the time zone; without it, the date is now.
TEST_F(Tool, APdfMadeAgainIsTheSameFileWithTheSourceDate) {
    for (const char* job : {"--out page.pdf", "--count 2 --answers --worksheet sheet.pdf"}) {
        std::vector<std::vector<unsigned char>> made;
        // Two zones whose local times differ: a date written in local time would make the two
        // files differ.
        for (const char* zone : {"UTC", "Europe/Paris"}) {
            // 1700000000 seconds after the start of 1970 is 14 November 2023, 22:13:20 in UTC, the
            // date looked for below.
            const std::string env = std::string("SOURCE_DATE_EPOCH=1700000000 TZ=") + zone + " ";
            const Result r =
                Shell(dir.path().toStdString(), env + ::Cli() + " -q --seed 3 --size 2 " + job);
            ASSERT_EQ(r.status, 0) << job << "\n" << r.out;
            const QString name = QString(job).contains("sheet") ? "sheet.pdf" : "page.pdf";
            made.push_back(Bytes(Path(name.toUtf8().constData())));
            // pdfinfo shows dates in its own local time, so it is run in UTC to make the expected
            // text the same on every machine.
            const Result info =
                Shell(dir.path().toStdString(), "TZ=UTC pdfinfo " + name.toStdString());
            EXPECT_NE(info.out.find("Nov 14 22:13:20 2023"), std::string::npos) << info.out;
            QThread::msleep(1100);  // the next run in another second
        }
        EXPECT_EQ(made[0], made[1]) << job;
    }
}

// A folder that cannot be written is a file that cannot be written (status
// 1); options that do nothing for what was asked are said to; help fits a
// terminal.
TEST_F(Tool, StatusesAndWordsAsTheManualSays) {
    struct Case {
        const char* args;
        int status;
        const char* says;
    };
    // A folder that cannot be written gives 1, because the request itself was sound. An option
    // with no effect gives 0 and a remark, because the picture is still made.
    const Case cases[] = {
        {"-q --out /nonexistent/folder/a.svg", 1, "cannot write into /nonexistent/folder"},
        {"-q --worksheet /nonexistent/w.pdf", 1, "cannot write into /nonexistent"},
        {"-q --pixels 900 --out a.svg", 0, "--pixels sizes PNG pictures only; ignored"},
        {"-q --pixels 900 --out a.bmp", 0, "--pixels sizes PNG pictures only; ignored"},
        {"-q --caption --out a.pdf", 0, "--caption goes on worksheet pages only; ignored"},
        {"--version", 0, "\nLicense MIT: <https://opensource.org/licenses/MIT>.\n"},
        {"--version", 0, "\nCopyright (C) 2026 Harrowind and the Quenmar contributors.\n"},
    };
    for (const Case& c : cases) {
        const Result r = Cli(c.args);
        EXPECT_EQ(r.status, c.status) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
        // The first and the last place of the text being the same means that it occurs exactly
        // once.
        EXPECT_EQ(r.out.find(c.says), r.out.rfind(c.says)) << c.args << " said twice";
    }
    const Result help = Cli("--help");
    size_t start = 0;
    // Each line is the stretch between two newlines, counted in bytes; 80 still passes and 81 does
    // not.
    for (size_t end; (end = help.out.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_LE(end - start, 80u) << help.out.substr(start, end - start);
    }
}

// Thin, as the window, bold: the walls and the route grow together, and
// without the option the picture is the window's own.
TEST_F(Tool, WallWidthMakesLinesThinnerOrBolder) {
    struct Look {
        const char* option;
        const char* file;
    };
    // The middle look has no option and is what the other two are measured against. The value ".5"
    // also shows that the leading zero may be left out.
    const Look looks[] = {
        {"--wall-width 0.05", "thin.bmp"}, {"", "usual.bmp"}, {"--wall-width .5", "bold.bmp"}};
    int walls[3], route[3];
    for (int i = 0; i < 3; i++) {
        const Result r = Cli(std::string("-q --size 9 --seed 21 --solution ") + looks[i].option +
                             " --out " + looks[i].file);
        ASSERT_EQ(r.status, 0) << r.out;
        const QImage image(Path(looks[i].file));
        ASSERT_FALSE(image.isNull());
        walls[i] = route[i] = 0;
        for (int y = 0; y < image.height(); y++) {
            for (int x = 0; x < image.width(); x++) {
                const QRgb c = image.pixel(x, y);
                walls[i] += IsWallColour(c) ? 1 : 0;
                // The route is drawn in a strong green and a strong blue, both with little red.
                // Asking for little red keeps out white paper and the orange walls, whose red is
                // 255.
                route[i] += (qGreen(c) > 200 && qRed(c) < 100) || (qBlue(c) > 200 && qRed(c) < 100);
            }
        }
    }
    // Loose factors are used because strokes are whole pixels: the thin walls must cover less than
    // a third of the usual ones, and the thin route less than half of the bold one.
    EXPECT_LT(walls[0] * 3, walls[1]);
    EXPECT_LT(walls[1], walls[2]);
    EXPECT_LT(route[0] * 2, route[2]);
    const Result same = Cli("-q --size 9 --seed 21 --solution --out again.bmp");
    ASSERT_EQ(same.status, 0);
    EXPECT_EQ(Bytes(Path("again.bmp")), Bytes(Path("usual.bmp")));
    EXPECT_NE(Cli("--help").out.find("--wall-width F"), std::string::npos);
}

// The SVG drawing is small, well formed, and a real renderer draws from it
// what the PNG shows: the two differ only along the edges of strokes, where
// one is smoothed and the other not.
TEST_F(Tool, SvgIsSmallWellFormedAndDrawsWhatThePngShows) {
    // The smallest, a middle and the largest numbered size.
    for (const char* size : {"1", "5", "9"}) {
        SCOPED_TRACE(size);
        const std::string args = std::string("-q --size ") + size + " --seed 21 --solution";
        ASSERT_EQ(Cli(args + " --out m.svg").status, 0);
        ASSERT_EQ(Cli(args + " --out m.png").status, 0);
        // The same limit serves every size, so even the drawing of size 9 must stay below 60 KB.
        EXPECT_LT(QFileInfo(Path("m.svg")).size(), 60 * 1024);
        EXPECT_EQ(Shell(dir.path().toStdString(), "xmllint --noout m.svg").status, 0);
        // No size is given, so the renderer uses the one stated in the SVG; the size check below
        // holds only if that is the PNG's.
        const Result drawn = Shell(dir.path().toStdString(), "rsvg-convert m.svg -o svg.png");
        ASSERT_EQ(drawn.status, 0) << drawn.out;
        const QImage svg = QImage(Path("svg.png")).convertToFormat(QImage::Format_RGB32);
        const QImage png = QImage(Path("m.png")).convertToFormat(QImage::Format_RGB32);
        ASSERT_EQ(svg.size(), png.size());
        // A pixel whose 5 x 5 neighbourhood in the PNG is all one colour is
        // away from every edge: there the two must agree.
        auto uniform = [&](int x, int y) {
            const QRgb c = png.pixel(x, y);
            // Two pixels are looked at on every side, which is why the loops below start at 2 and
            // stop 2 short of the far edge: no pixel outside the image is read.
            for (int dy = -2; dy <= 2; dy++) {
                for (int dx = -2; dx <= 2; dx++) {
                    if (png.pixel(x + dx, y + dy) != c) {
                        return false;
                    }
                }
            }
            return true;
        };
        int inside = 0, apart = 0;
        for (int y = 2; y < png.height() - 2; y++) {
            for (int x = 2; x < png.width() - 2; x++) {
                if (!uniform(x, y)) {
                    continue;
                }
                inside++;
                const QRgb a = png.pixel(x, y), b = svg.pixel(x, y);
                // How far apart two colours are is the largest difference in any one channel:
                // (255, 128, 64) against (250, 100, 60) gives 28, which is within the 40 allowed.
                const int d =
                    std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                              std::abs(qBlue(a) - qBlue(b))});
                apart += d > 40 ? 1 : 0;
            }
        }
        // Guards the check after it: with few uniform pixels, finding none apart would prove
        // nothing.
        EXPECT_GT(inside, 200000);
        EXPECT_EQ(apart, 0);
        // Thin strokes have no such inside: each ink covers about as much in
        // both.
        for (const QRgb ink : {qRgb(255, 128, 64), qRgb(64, 255, 64), qRgb(64, 64, 255)}) {
            auto count = [ink](const QImage& image) {
                int n = 0;
                for (int y = 0; y < image.height(); y++) {
                    for (int x = 0; x < image.width(); x++) {
                        const QRgb c = image.pixel(x, y);
                        // A pixel counts as this ink when its three channel differences add up to
                        // less than 90. For orange (255, 128, 64), a pixel of (230, 140, 80) gives
                        // 25 + 12 + 16 = 53 and counts.
                        n += std::abs(qRed(c) - qRed(ink)) + std::abs(qGreen(c) - qGreen(ink)) +
                                         std::abs(qBlue(c) - qBlue(ink)) <
                                     90
                                 ? 1
                                 : 0;
                    }
                }
                return n;
            };
            const int inPng = count(png), inSvg = count(svg);
            // The ink must be in the picture at all, or the factors below would compare next to
            // nothing.
            EXPECT_GT(inPng, 50);
            // Smoothing mixes edge pixels with the paper and moves them out of the ink's range, so
            // a factor of three is allowed either way: 300 pixels in the PNG call for 101 to 899
            // in the SVG.
            EXPECT_GT(inSvg, inPng / 3) << std::hex << ink;
            EXPECT_LT(inSvg, inPng * 3) << std::hex << ink;
        }
    }
}

// Several pictures are drawn at once; the files, their bytes and the seeds
// printed are those of one at a time.
TEST_F(Tool, ABatchDrawnAtOnceIsTheBatchDrawnInTurn) {
    for (const char* ext : {"bmp", "png", "svg"}) {
        SCOPED_TRACE(ext);
        QDir(dir.path()).mkpath("one");
        QDir(dir.path()).mkpath("four");
        // 37 mazes do not divide evenly among 4 jobs, so some job has fewer to draw than another.
        const std::string args = std::string("--size 2 --count 37 --seed 77 --out m.") + ext;
        // Each run has a folder of its own and the same relative file name, so both the files and
        // the printed lines can be compared directly.
        const Result one = Shell(Path("one").toStdString(), ::Cli() + " --jobs 1 " + args);
        const Result four = Shell(Path("four").toStdString(), ::Cli() + " --jobs 4 " + args);
        ASSERT_EQ(one.status, 0) << one.out;
        ASSERT_EQ(four.status, 0) << four.out;
        // Pictures may be finished in any order when several are drawn at once, but the lines must
        // still come in the order of the mazes.
        EXPECT_EQ(one.out, four.out) << "the same seeds, in the same order";
        const QStringList names = QDir(Path("one")).entryList(QDir::Files);
        ASSERT_EQ(names.size(), 37);
        // Hidden names are listed for the run of four jobs, so a temporary file it left behind
        // makes the lists differ.
        EXPECT_EQ(QDir(Path("four")).entryList(QDir::Files | QDir::Hidden), names);
        for (const QString& name : names) {
            EXPECT_EQ(Bytes(Path("one") + "/" + name), Bytes(Path("four") + "/" + name))
                << name.toStdString();
        }
        // Both folders go before the next format, whose count of 37 would otherwise include these
        // files.
        QDir(Path("one")).removeRecursively();
        QDir(Path("four")).removeRecursively();
    }
}

// On a terminal one progress line is redrawn in place; in a pipe or a log,
// plain lines; with --quiet, nothing.
TEST_F(Tool, ProgressIsOneLineOnATerminalAndPlainLinesElsewhere) {
    const std::string batch = ::Cli() + " --size 1 --count 120 --seed 3 --out p.bmp";
    // script runs the command on a terminal of its own, so the tool finds one although the test
    // has none. Its -e passes on the tool's exit status, and /dev/null takes the recording.
    const Result tty = Shell(dir.path().toStdString(), "script -qec '" + batch + "' /dev/null");
    ASSERT_EQ(tty.status, 0) << tty.out;
    // The carriage return sends the cursor back to the start of the line, so each progress text
    // overwrites the one before.
    EXPECT_NE(tty.out.find("\rquenmar-cli: 120 of 120 mazes, "), std::string::npos) << tty.out;
    EXPECT_NE(tty.out.find("done in "), std::string::npos);
    EXPECT_EQ(tty.out.find("quenmar-cli: 12 of 120 mazes\n"), std::string::npos)
        << "no plain lines on a terminal";
    // Here the output is collected by the test with no terminal in between, so the same command
    // must turn to whole lines, with no carriage return among them.
    const Result piped = Shell(dir.path().toStdString(), batch);
    ASSERT_EQ(piped.status, 0);
    EXPECT_NE(piped.out.find("quenmar-cli: 12 of 120 mazes\n"), std::string::npos) << piped.out;
    EXPECT_EQ(piped.out.find('\r'), std::string::npos);
    const Result quiet =
        Shell(dir.path().toStdString(), "script -qec '" + batch + " -q' /dev/null");
    EXPECT_EQ(quiet.status, 0);
    EXPECT_EQ(quiet.out.find("mazes"), std::string::npos) << quiet.out;
}

// Beyond the window's largest grid: a poster, in every format, its walls and
// route drawn, one page for a PDF.
TEST_F(Tool, APosterOfManyRingsIsWrittenInEveryFormat) {
    const std::string poster = "-q --rings 150 --seed 5 --solution";
    ASSERT_EQ(Cli(poster + " --out p.svg").status, 0);
    EXPECT_EQ(Shell(dir.path().toStdString(), "xmllint --noout p.svg").status, 0);
    ASSERT_EQ(Cli(poster + " --pixels 3000 --out p.png").status, 0);
    const QImage png(Path("p.png"));
    ASSERT_EQ(png.size(), QSize(3000, 3000));
    const PixelBox walls = FindPixels(png, IsWallColour);
    // The walls must come within 20 of the 3000 pixels of both edges.
    EXPECT_LE(walls.left, 20);
    EXPECT_GE(walls.right, 2980) << "the maze fills the picture";
    const Result drawn = Shell(dir.path().toStdString(), "rsvg-convert -w 3000 p.svg -o svg.png");
    ASSERT_EQ(drawn.status, 0) << drawn.out;
    // The SVG is rendered at the PNG's width of 3000, so the right edges of the two can be
    // compared pixel for pixel, with 2 pixels allowed for smoothing.
    EXPECT_NEAR(FindPixels(QImage(Path("svg.png")), IsWallColour).right, walls.right, 2);
    ASSERT_EQ(Cli(poster + " --out p.pdf").status, 0);
    EXPECT_EQ(Pages(Shell(dir.path().toStdString(), "pdfinfo p.pdf").out), 1);
    // A BMP is 700 pixels across: too few for these rings' passages.
    const Result bmp = Cli(poster + " --out p.bmp");
    // Refused with status 2 and not drawn illegibly; the message must name the way out, a PNG with
    // --pixels.
    EXPECT_EQ(bmp.status, 2) << bmp.out;
    EXPECT_NE(bmp.out.find("a PNG with --pixels "), std::string::npos) << bmp.out;
    // 60 rings still fit in the BMP's fixed 700 pixels, so it is the number of rings that was
    // refused above and not posters as BMP.
    ASSERT_EQ(Cli("-q --rings 60 --seed 5 --out p.bmp").status, 0);
    EXPECT_EQ(QImage(Path("p.bmp")).size(), QSize(700, 700));
    // Several at once draw the same posters as one at a time.
    ASSERT_EQ(Cli("-q --rings 60 --seed 8 --count 3 --jobs 1 --out one.svg").status, 0);
    ASSERT_EQ(Cli("-q --rings 60 --seed 8 --count 3 --jobs 3 --out three.svg").status, 0);
    for (const char* k : {"001", "002", "003"}) {
        EXPECT_EQ(Bytes(Path((std::string("one-") + k + ".svg").c_str())),
                  Bytes(Path((std::string("three-") + k + ".svg").c_str())));
    }
}

// The largest poster's drawing, some 45 MB, opens in readers that keep the
// XML parser's default limits.
TEST_F(Tool, TheLargestPostersDrawingOpensInEveryReader) {
    ASSERT_EQ(Cli("-q --rings 1000 --seed 4 --solution --out big.svg").status, 0);
    // xmllint keeps the parser's limits on size and depth unless it is given --huge, so passing
    // here means that the drawing stays within them.
    const Result xml = Shell(dir.path().toStdString(), "xmllint --noout big.svg");
    // Only the first 500 characters are shown, since a parser's complaint may quote long pieces of
    // a file this big.
    EXPECT_EQ(xml.status, 0) << xml.out.substr(0, 500);
    const Result rendered =
        Shell(dir.path().toStdString(), "rsvg-convert -w 700 big.svg -o big.png");
    ASSERT_EQ(rendered.status, 0) << rendered.out.substr(0, 500);
    const QImage png(Path("big.png"));
    ASSERT_EQ(png.size(), QSize(700, 700));
    // Walls this fine are shades, not the wall colour itself.
    const PixelBox drawn = FindPixels(png, [](QRgb c) { return qGray(c) < 250; });
    // Ten of 700 pixels are allowed at each side. A renderer that stopped part way could leave a
    // side empty.
    EXPECT_LE(drawn.left, 10) << "the maze reaches the edges";
    EXPECT_GE(drawn.right, 690) << "the maze reaches the edges";
}

TEST_F(Tool, HelpShowsExamples) {
    const Result r = Cli("--help");
    EXPECT_EQ(r.status, 0);
    EXPECT_NE(r.out.find("Examples:"), std::string::npos);
    EXPECT_NE(r.out.find("--worksheet"), std::string::npos);
}

// The tool's help and messages in the reader's language; the seed lines on
// the standard output, which scripts read, stay as they are in every one.
TEST_F(Tool, TheToolSpeaksTheReadersLanguageAndItsSeedLinesStayAsTheyAre) {
    struct Case {
        // One row for each language: the text the help must begin with, the whole message for a
        // bad size, and a piece of the message for a poster that is refused.
        const char* locale;
        const char* usage;
        const char* badSize;
        const char* poster;
    };
    const Case cases[] = {
        {"de_DE.UTF-8", "Aufruf: quenmar-cli ", "--size nimmt eine ganze Zahl von 1 bis 9",
         "ein Labyrinth aus 300 Ringen auf 3 x 3 Blättern: seine Gänge wären auf Papier"},
        {"fr_FR.UTF-8", "Usage : quenmar-cli ", "--size prend un nombre entier de 1 à 9",
         "un labyrinthe de 300 anneaux sur 3 x 3 feuilles : ses couloirs feraient"},
        {"C", "Usage: quenmar-cli ", "--size takes a whole number from 1 to 9",
         "a maze of 300 rings on 3 x 3 sheets: its passages would be"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.locale);
        const std::string env = std::string("LC_ALL=") + c.locale + " ";
        const Result help = Shell(dir.path().toStdString(), env + ::Cli() + " --help");
        EXPECT_EQ(help.status, 0);
        // Searching backwards from position 0 can only match at position 0, so this asks whether
        // the help begins with the text.
        EXPECT_EQ(help.out.rfind(c.usage, 0), 0u) << help.out.substr(0, 80);
        const Result size =
            Shell(dir.path().toStdString(), env + ::Cli() + " --size 12 --out x.png");
        EXPECT_EQ(size.status, 2);
        // The whole output is compared: one line after the tool's name, with no English beside the
        // translation.
        EXPECT_EQ(size.out, std::string("quenmar-cli: ") + c.badSize + "\n");
        const Result poster = Shell(dir.path().toStdString(),
                                    env + ::Cli() + " --rings 300 --poster-sheets 3x3 --out p.pdf");
        EXPECT_EQ(poster.status, 2);
        EXPECT_NE(poster.out.find(c.poster), std::string::npos) << poster.out;
        const Result seeds = Shell(dir.path().toStdString(),
                                   env + ::Cli() + " --size 3 --count 2 --seed 5 --out m.svg");
        EXPECT_EQ(seeds.status, 0);
        // The expected text has no row in the table, because it is the same in every language: a
        // script that reads it need not know the reader's locale.
        EXPECT_EQ(seeds.out.rfind("maze 1: size 3, seed 5, difficulty ", 0), 0u) << seeds.out;
    }
}

// No language's help leaves out an option or a value that is typed.
TEST_F(Tool, EveryLanguagesHelpNamesEveryOption) {
    const Result english = Shell(dir.path().toStdString(), "LC_ALL=C " + ::Cli() + " --help");
    // Long options, and the two lists of values for --ink and for the format. These words are
    // typed as they stand, so a translator must leave them alone.
    const std::regex typed("--[a-z-]+|\\bcolour\\|black\\|contrast\\b|png\\|svg\\|pdf\\|bmp");
    // A set, because the help may name an option more than once and each needs to be looked for
    // only once.
    std::set<std::string> options;
    for (auto it = std::sregex_iterator(english.out.begin(), english.out.end(), typed);
         it != std::sregex_iterator(); ++it) {
        options.insert(it->str());
    }
    // If the pattern stopped matching the help, the set would be nearly empty and the loops below
    // would pass without checking much.
    ASSERT_GT(options.size(), 30u);
    for (const char* locale : {"de_DE.UTF-8", "fr_FR.UTF-8", "es_ES.UTF-8", "it_IT.UTF-8",
                               "nl_NL.UTF-8", "pt_PT.UTF-8"}) {
        const Result help = Shell(dir.path().toStdString(),
                                  std::string("LC_ALL=") + locale + " " + ::Cli() + " --help");
        // A language whose texts were not found would show the English help, which names every
        // option and would pass the loop below.
        EXPECT_NE(help.out, english.out) << locale;
        for (const std::string& option : options) {
            EXPECT_NE(help.out.find(option), std::string::npos) << locale << ": " << option;
        }
    }
}

TEST_F(Tool, EveryFormatIsWrittenAndReadsBack) {
    // Four runs in one shell command: Cli puts the tool before the first, the others bring their
    // own. Joined by &&, the first run that fails stops the rest and gives its status.
    const Result r = Cli("--size 4 --seed 5 --solution -q --out m.bmp && " + ::Cli() +
                         " --size 4 --seed 5 --solution -q --pixels 300 --out m.png && " + ::Cli() +
                         " --size 4 --seed 5 --solution -q --out m.svg && " + ::Cli() +
                         " --size 4 --seed 5 --solution -q --out m.pdf");
    ASSERT_EQ(r.status, 0) << r.out;
    // A BMP of 24 bits: 700 x 700 pixels of 3 bytes are 1,470,000, and its headers add 14 + 40 =
    // 54. A row of 2100 bytes divides by 4 and needs no padding.
    EXPECT_EQ(Bytes(Path("m.bmp")).size(), 1470054u);
    const QImage png(Path("m.png"));
    EXPECT_EQ(png.size(), QSize(300, 300));
    EXPECT_EQ(Shell(dir.path().toStdString(), "xmllint --noout m.svg").status, 0);
    const Result info = Shell(dir.path().toStdString(), "pdfinfo m.pdf");
    EXPECT_EQ(Pages(info.out), 1) << info.out;
    // The SVG holds the drawing as vector lines in the wall colour.
    std::ifstream svg(Path("m.svg").toStdString());
    const std::string text{std::istreambuf_iterator<char>(svg), std::istreambuf_iterator<char>()};
    // #ff8040 is (255, 128, 64), the orange of the walls in colour ink.
    EXPECT_NE(text.find("#ff8040"), std::string::npos);
}

// SVG drawings are made by the tool itself, which links none of the window
// or drawing libraries; every other job goes to the drawing tool beside it,
// and without it the tool says so and writes nothing.
TEST_F(Tool, PicturesNeedNoWindowSystemAndDocumentsNeedTheDrawingTool) {
    const Result needed = Shell(dir.path().toStdString(), "readelf -d " + ::Cli());
    ASSERT_EQ(needed.status, 0) << needed.out;
    // Shows that readelf did list the linked libraries; without it, finding no libQt below could
    // mean that nothing had been read.
    EXPECT_NE(needed.out.find("(NEEDED)"), std::string::npos);
    EXPECT_EQ(needed.out.find("libQt"), std::string::npos) << needed.out;

    ASSERT_TRUE(QDir(dir.path()).mkdir("alone"));
    // A copy in a folder of its own has no drawing tool beside it, while the tool that was built
    // may have one.
    ASSERT_EQ(Shell(dir.path().toStdString(), "cp " + ::Cli() + " alone/").status, 0);
    auto alone = [&](const std::string& args) {
        // The command runs from the test's folder, so the pictures land there and not beside the
        // copy.
        return Shell(dir.path().toStdString(), "alone/quenmar-cli " + args);
    };
    for (const char* name : {"a.svg", "a.png", "a.bmp"}) {
        const Result r = alone(std::string("--size 3 --seed 2 --out ") + name);
        EXPECT_EQ(r.status, 0) << name << r.out;
        // Compared whole, so any complaint about the drawing tool that is not there would fail
        // even when the picture was written.
        EXPECT_EQ(r.out, "maze 1: size 3, seed 2, difficulty 4\n");
    }
    EXPECT_EQ(Shell(dir.path().toStdString(), "xmllint --noout a.svg").status, 0);
    EXPECT_EQ(Shell(dir.path().toStdString(), "pngcheck -q a.png").status, 0);
    const QImage png(Path("a.png"));
    const QImage bmp(Path("a.bmp"));
    ASSERT_EQ(bmp.size(), QSize(700, 700));
    // Both are brought to one pixel format first, because the comparison is of every pixel and the
    // two files may load in different formats.
    EXPECT_EQ(png.convertToFormat(QImage::Format_RGB32), bmp.convertToFormat(QImage::Format_RGB32))
        << "the PNG and the BMP of one maze are one picture";
    for (const char* args : {"--size 3 --out a.pdf", "--count 2 --worksheet w.pdf"}) {
        const Result r = alone(args);
        // Status 1 and not 2: the request is a proper one, but this copy cannot carry it out.
        EXPECT_EQ(r.status, 1) << args;
        EXPECT_NE(r.out.find("the drawing tool"), std::string::npos) << r.out;
    }
    // A name it cannot write is refused before the drawing tool is needed.
    const Result gif = alone("--size 3 --out a.gif");
    EXPECT_EQ(gif.status, 2);
    EXPECT_NE(gif.out.find("cannot write a.gif"), std::string::npos) << gif.out;
    // The exact list shows that neither the refused PDFs nor the GIF left even an empty file.
    EXPECT_EQ(Files(), (QStringList{"a.bmp", "a.png", "a.svg"}));
}

TEST_F(Tool, ABatchIsNumberedAndAnyMazeOfItCanBeMadeAgain) {
    const Result r = Cli("--size 2 --count 3 --seed 100 --out m.bmp");
    ASSERT_EQ(r.status, 0) << r.out;
    // Seeds count up by one from the given seed, so maze 2 of a batch from 100 has seed 101 and
    // can be made again alone with --seed 101.
    EXPECT_NE(r.out.find("maze 2: size 2, seed 101"), std::string::npos) << r.out;
    EXPECT_EQ(Files(), (QStringList{"m-001.bmp", "m-002.bmp", "m-003.bmp"}));
    ASSERT_EQ(Cli("--size 2 --seed 101 -q --out again.bmp").status, 0);
    EXPECT_EQ(Bytes(Path("again.bmp")), Bytes(Path("m-002.bmp")));
    // Guards the line above: if the seed had no effect, all the pictures would match.
    EXPECT_NE(Bytes(Path("m-001.bmp")), Bytes(Path("m-002.bmp")));
    // Without a seed the clock seeds them, and the seeds are told.
    const Result clock = Cli("--size 2 --count 2 --out c.png");
    EXPECT_NE(clock.out.find("maze 2: size 2, seed "), std::string::npos) << clock.out;
}

TEST_F(Tool, AWorksheetIsAPuzzleAPageInBlackThenTheAnswersSixAPage) {
    const Result r =
        Cli("--size 5 --count 3 --seed 9 --answers --caption --paper letter -q "
            "--worksheet sheet.pdf");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string folder = dir.path().toStdString();
    const Result info = Shell(folder, "pdfinfo sheet.pdf");
    // Three puzzles on a page each, and one page for the three answers.
    EXPECT_EQ(Pages(info.out), 4) << info.out;
    // Letter paper is 8.5 x 11 inches, at 72 points an inch 612 x 792.
    EXPECT_NE(info.out.find("612 x 792 pts (letter)"), std::string::npos) << info.out;
    const char* expected[] = {"Maze 1", "Maze 2", "Maze 3", "Answer 1"};
    for (int page = 1; page <= 4; page++) {
        const Result text = Shell(folder, "pdftotext -f " + std::to_string(page) + " -l " +
                                              std::to_string(page) + " sheet.pdf -");
        EXPECT_NE(text.out.find(expected[page - 1]), std::string::npos) << page << text.out;
        // Pages 1 to 3 give seeds 9, 10 and 11. On page 4 the remainder is 0 again, so seed 9 is
        // looked for, that of the first answer.
        EXPECT_NE(text.out.find("seed " + std::to_string(9 + (page - 1) % 3)), std::string::npos);
    }
    const Result answers = Shell(folder, "pdftotext -f 4 -l 4 sheet.pdf -");
    for (const char* each : {"Answer 1", "Answer 2", "Answer 3", "seed 10", "seed 11"}) {
        EXPECT_NE(answers.out.find(each), std::string::npos) << each << answers.out;
    }
    // Page 1 at 100 pixels an inch: black walls only, the maze as wide as
    // the page less its margins of at least 0.375 inch, centred across it.
    ASSERT_EQ(Shell(folder,
                    "pdftoppm -r 100 -aa no -aaVector no -png -f 1 -l 1 -singlefile "
                    "sheet.pdf page")
                  .status,
              0);
    const QImage page(Path("page.png"));
    // With no pixel of the wall colour found, the box's right side stays at -1.
    EXPECT_EQ(FindPixels(page, IsWallColour).right, -1) << "orange walls on a worksheet";
    const PixelBox maze =
        FindPixels(page, [](QRgb c) { return qRed(c) < 60 && qGreen(c) < 60 && qBlue(c) < 60; });
    // At 100 pixels an inch the least margin of 0.375 inch is 37.5 pixels and the page is 850
    // wide, so the black must lie between 37 and 813.
    EXPECT_GE(maze.left, 37) << maze.right;
    EXPECT_LE(maze.right, 850 - 37) << maze.left;
    // The margins alone would also allow a tiny maze; this asks for more than 7 inches of the 8.5.
    EXPECT_GT(maze.right - maze.left, 700);
    // 425 is half of the page's 850 pixels; the 3 pixels allowed cover rounding and the width of a
    // stroke.
    EXPECT_NEAR((maze.left + maze.right) / 2.0, 425, 3.0);
}

TEST_F(Tool, BlackInkHasNoColour) {
    ASSERT_EQ(Cli("--size 6 --seed 3 --solution --ink black -q --out m.png").status, 0);
    const QImage png(Path("m.png"));
    int black = 0;
    for (int y = 0; y < png.height(); y++) {
        for (int x = 0; x < png.width(); x++) {
            const QRgb c = png.pixel(x, y);
            // Equal red, green and blue make a grey, so smoothed edges are allowed and any tint is
            // not.
            ASSERT_TRUE(qRed(c) == qGreen(c) && qGreen(c) == qBlue(c)) << x << "," << y;
            black += c == qRgb(0, 0, 0);
        }
    }
    // A blank page would pass the check for colour, so enough full black must be there too.
    EXPECT_GT(black, 5000);
}

TEST_F(Tool, ContrastInkIsTheWindowsHighContrastColours) {
    ASSERT_EQ(Cli("--size 6 --seed 3 --solution --ink contrast -q --out m.png").status, 0);
    const QImage png(Path("m.png"));
    std::set<QRgb> colours;
    for (int y = 0; y < png.height(); y++) {
        for (int x = 0; x < png.width(); x++) {
            // The mask drops the alpha byte, so that the values compare with the plain colours
            // listed below.
            colours.insert(png.pixel(x, y) & 0xFFFFFF);
        }
    }
    // The sets must be equal, so a missing colour fails, and so does any shade in between, such as
    // smoothing would add.
    const std::set<QRgb> expected = {0xFFFFFF, 0x000000, 0x0072B2, 0xD55E00};
    EXPECT_EQ(colours, expected);
}

TEST_F(Tool, AFailedWriteLeavesNoFileBehind) {
    std::ofstream(Path("m.bmp").toStdString()) << "old";
    // A file size limit of 100 KB: the 1.4 MB picture cannot be written.
    const Result r =
        Shell(dir.path().toStdString(), "ulimit -f 100; " + ::Cli() + " --size 3 -q --out m.bmp");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("m.bmp"), std::string::npos) << r.out;
    EXPECT_EQ(Files(), QStringList{"m.bmp"});
    // The three bytes of "old": the file that was there is neither cut short nor replaced by part
    // of a new one.
    EXPECT_EQ(Bytes(Path("m.bmp")).size(), 3u);
}

// Each entry is an option, one space and a file name; Target relies on that form to get the name.
const char* const kOutputs[] = {"--out m.bmp", "--out m.png", "--out m.svg", "--out m.pdf",
                                "--worksheet m.pdf"};

std::string Target(const std::string& output) {
    // Everything after the first space: in "--out m.bmp" the space is at 5, so the name starts at
    // 6. Without a space, npos + 1 wraps round to 0 and the whole text comes back.
    return output.substr(output.find(' ') + 1);
}

TEST_F(Tool, AWriteCutShortKeepsTheOldFileInEveryFormat) {
    for (const std::string output : kOutputs) {
        const std::string name = Target(output);
        std::ofstream(Path(name.c_str()).toStdString()) << "OLD";
        // A 4 KB file size limit: no maze fits.
        const Result r = Shell(dir.path().toStdString(),
                               "ulimit -f 4; " + ::Cli() + " --size 9 --seed 1 -q " + output);
        EXPECT_EQ(r.status, 1) << output << "\n" << r.out;
        // This is the system's text for EFBIG. By default a write over the limit ends the process
        // by SIGXFSZ, so the tool can say this only if that signal does not stop it.
        EXPECT_NE(r.out.find(name + ": File too large"), std::string::npos) << r.out;
        // The old file must be the only one: a partly written file under another name would show
        // here.
        EXPECT_EQ(AllFiles(dir.path()), QStringList{QString::fromStdString(name)}) << output;
        EXPECT_EQ(Bytes(Path(name.c_str())).size(), 3u) << output;
        QFile::remove(Path(name.c_str()));
    }
}

TEST_F(Tool, AFullDiskKeepsEveryFinishedFileWholeAndLeavesNothingElse) {
    const std::string mount = dir.filePath("small").toStdString();
    QDir().mkpath(QString::fromStdString(mount));
    // Mounting needs rights that an ordinary user lacks, so a failure skips the test and does not
    // fail it.
    if (std::system(("mount -t tmpfs -o size=100k tmpfs '" + mount + "' 2>/dev/null").c_str()) !=
        0) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    for (const char* ext : {"bmp", "png", "svg", "pdf"}) {
        // 40 pictures are more than 100 KB holds in any of these formats. A BMP of about 1.4 MB
        // does not fit even once, while the smaller formats run out part way through the batch.
        const Result r = Shell(mount, ::Cli() + " --size 9 --seed 5 --count 40 -q --out m." + ext);
        EXPECT_EQ(r.status, 1) << ext << "\n" << r.out;
        for (const QString& f : AllFiles(QString::fromStdString(mount))) {
            EXPECT_FALSE(f.startsWith('.')) << f.toStdString() << " left behind";
            // How many files were kept depends on the format, so no number is asked for, only that
            // each one kept is complete.
            EXPECT_TRUE(EndsWhole(QString::fromStdString(mount) + "/" + f)) << f.toStdString();
            // Empties the small disk, so that the next format starts with all its room.
            QFile::remove(QString::fromStdString(mount) + "/" + f);
        }
    }
    // Unmounted before the test ends, because a folder with a file system on it cannot be removed
    // with the rest.
    std::system(("umount '" + mount + "'").c_str());
}

// Pictures are named a group at a time; every group boundary and a failure
// inside a group must still leave exactly the finished pictures.
TEST_F(Tool, ABatchKeepsEveryPictureItFinishedBeforeTheDiskFilled) {
    const Result many = Cli("--size 1 --seed 2 --count 70 -q --out g.svg");
    ASSERT_EQ(many.status, 0) << many.out;
    QStringList files = AllFiles(dir.path());
    // First without any shortage of room: all 70 must be there, so none was left unnamed at the
    // end of the batch.
    EXPECT_EQ(files.size(), 70);
    for (const QString& f : files) {
        EXPECT_TRUE(EndsWhole(dir.filePath(f))) << f.toStdString();
        QFile::remove(dir.filePath(f));
    }

    const std::string mount = dir.filePath("small").toStdString();
    QDir().mkpath(QString::fromStdString(mount));
    if (std::system(("mount -t tmpfs -o size=4m tmpfs '" + mount + "' 2>/dev/null").c_str()) != 0) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    // One at a time: two 700 x 700 pictures fit, the third does not.
    const Result r =
        Shell(mount, ::Cli() + " --jobs 1 --size 9 --seed 5 --count 40 -q --out m.bmp");
    EXPECT_EQ(r.status, 1) << r.out;
    // Each picture takes 1,470,054 bytes. Two make 2,940,108, three would make 4,410,162, and the
    // disk holds 4 x 1,048,576 = 4,194,304, so it is the third that fails.
    EXPECT_NE(r.out.find("m-003.bmp: No space left on device"), std::string::npos) << r.out;
    files = AllFiles(QString::fromStdString(mount));
    EXPECT_EQ(files, QStringList({"m-001.bmp", "m-002.bmp"}));
    for (const QString& f : files) {
        EXPECT_TRUE(EndsWhole(QString::fromStdString(mount) + "/" + f)) << f.toStdString();
        // The room is needed again by the run below.
        QFile::remove(QString::fromStdString(mount) + "/" + f);
    }
    // Several at once share the room while they are written: fewer may fit,
    // but each one kept is whole, the one named as failed is not there, and
    // nothing else is left behind.
    const Result at =
        Shell(mount, ::Cli() + " --jobs 4 --size 9 --seed 5 --count 40 -q --out m.bmp");
    EXPECT_EQ(at.status, 1) << at.out;
    const size_t named = at.out.find(".bmp: No space left on device");
    ASSERT_NE(named, std::string::npos) << at.out;
    // The match starts at the dot, so five characters before it begin the name and nine take it
    // whole: "m-003" and ".bmp".
    const QString failed = QString::fromStdString(at.out.substr(named - 5, 9));
    files = AllFiles(QString::fromStdString(mount));
    // The picture reported as failed must not also be there, neither whole nor in part.
    EXPECT_FALSE(files.contains(failed)) << failed.toStdString();
    // No more than two fit at any time. There may be fewer, since unfinished pictures of the other
    // jobs take up room as well.
    EXPECT_LE(files.size(), 2);
    for (const QString& f : files) {
        EXPECT_TRUE(f.startsWith("m-") && f.endsWith(".bmp")) << f.toStdString();
        EXPECT_TRUE(EndsWhole(QString::fromStdString(mount) + "/" + f)) << f.toStdString();
    }
    std::system(("umount '" + mount + "'").c_str());
}

TEST_F(Tool, AReplacedFileKeepsItsModeAndALinkStaysALink) {
    for (const std::string output : kOutputs) {
        const QString name = QString::fromStdString(Target(output));
        // Modes 0600 and 0640. A new file usually gets neither, so the mode found afterwards must
        // have been carried over from the old one.
        for (const auto mode : {QFile::ReadOwner | QFile::WriteOwner,
                                QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup}) {
            std::ofstream(Path(name.toUtf8()).toStdString()) << "OLD";
            QFile::setPermissions(Path(name.toUtf8()), mode);
            const Result r = Cli("--size 2 --seed 3 -q " + output);
            EXPECT_EQ(r.status, 0) << output << "\n" << r.out;
            EXPECT_TRUE(EndsWhole(Path(name.toUtf8()))) << output;
            // The mask leaves out 0x0700, in which Qt reports what the user running the test may
            // do; owner, group and others are compared.
            EXPECT_EQ(QFile::permissions(Path(name.toUtf8())) & 0x7077, mode & 0x7077) << output;
            QFile::remove(Path(name.toUtf8()));
        }
        // Written through a link: the file it names is replaced, the link stays.
        std::ofstream(Path("real").toStdString()) << "OLD";
        ASSERT_TRUE(QFile::link(Path("real"), Path(name.toUtf8())));
        const Result r = Cli("--size 2 --seed 3 -q " + output);
        EXPECT_EQ(r.status, 0) << output << "\n" << r.out;
        EXPECT_TRUE(QFileInfo(Path(name.toUtf8())).isSymLink()) << output;
        // More than the three bytes of "OLD", so the new picture went into the file behind the
        // link.
        EXPECT_GT(Bytes(Path("real")).size(), 3u) << output;
        // The link and the file it names, with no temporary beside them.
        EXPECT_EQ(AllFiles(dir.path()).size(), 2) << AllFiles(dir.path()).join(' ').toStdString();
        QFile::remove(Path(name.toUtf8()));
        QFile::remove(Path("real"));
    }
}

TEST_F(Tool, AFileTheUserMayNotWriteIsRefusedAndKept) {
    // As an ordinary user: root may write anything.
    std::string as;
    // For an ordinary user the prefix stays empty. For root, the tool is run as user 65534, who
    // has no special rights.
    if (geteuid() == 0) {
        as = "setpriv --reuid=65534 --regid=65534 --clear-groups ";
        // The folder is opened to everyone. That user could therefore put a new file over the old
        // one, and only the old file's own mode stands in the way.
        ASSERT_TRUE(QFile::setPermissions(dir.path(), QFileDevice::Permissions(0x7777)));
    }
    for (const std::string output : kOutputs) {
        const std::string name = Target(output);
        const std::string path = Path(name.c_str()).toStdString();
        std::ofstream(path) << "OLD";
        if (geteuid() == 0) {
            // The file is given to the user the tool runs as, so that the refusal comes from the
            // read-only mode and not from somebody else owning it.
            ASSERT_EQ(chown(path.c_str(), 65534, 65534), 0);
        }
        // Read-only for everyone. Replacing a file by renaming needs rights on the folder alone,
        // so the tool has to look at the file's own mode to refuse.
        chmod(path.c_str(), 0444);
        const Result r = Shell(dir.path().toStdString(), as + ::Cli() + " --size 2 -q " + output);
        EXPECT_EQ(r.status, 1) << output << "\n" << r.out;
        EXPECT_NE(r.out.find("Permission denied"), std::string::npos) << r.out;
        EXPECT_EQ(Bytes(Path(name.c_str())).size(), 3u) << output;
        EXPECT_EQ(AllFiles(dir.path()).size(), 1) << output;
        QFile::remove(Path(name.c_str()));
    }
}

TEST_F(Tool, ANameAtTheLengthLimitIsWritten) {
    for (const char* ext : {"bmp", "png", "svg", "pdf"}) {
        // 246 letters, a dot and 3 more make 250 characters. Linux file systems commonly allow 255
        // bytes, so a temporary name made by adding more than five to this one would not fit.
        const std::string name = std::string(250 - 4, 'n') + "." + ext;
        const Result r = Cli("--size 2 -q --out " + name);
        EXPECT_EQ(r.status, 0) << ext << "\n" << r.out;
        EXPECT_TRUE(EndsWhole(Path(name.c_str()))) << ext;
        QFile::remove(Path(name.c_str()));
    }
}

TEST_F(Tool, AnInterruptedBatchKeepsWhatItFinishedAndNothingElse) {
    for (const int sig : {SIGINT, SIGTERM, SIGHUP}) {
        for (const char* ext : {"bmp", "pdf"}) {
            QProcess tool;
            tool.setWorkingDirectory(dir.path());
            // The tool's message and any other output arrive in one stream, which readAll takes
            // below.
            tool.setProcessChannelMode(QProcess::MergedChannels);
            // 5000 mazes keep the tool busy well past the fourth file, so the signal finds it at
            // work.
            tool.start(QString::fromStdString(::Cli()), {"--size", "9", "--count", "5000", "-q",
                                                         "--out", QStringLiteral("m.") + ext});
            ASSERT_TRUE(tool.waitForStarted());
            // Waits for four files, for at most 1000 x 10 ms = 10 seconds, so that there is
            // something finished to keep.
            for (int i = 0; i < 1000 && AllFiles(dir.path()).size() < 4; i++) {
                QThread::msleep(10);
            }
            kill(static_cast<pid_t>(tool.processId()), sig);
            ASSERT_TRUE(tool.waitForFinished(10000));
            EXPECT_EQ(tool.exitStatus(), QProcess::CrashExit) << "signal " << sig;
            // Listed only after the process has ended, because files may still be given their
            // names between the signal and the end.
            const QStringList files = AllFiles(dir.path());
            const std::string said = tool.readAll().toStdString();
            // The number the tool reports must be the number of files really there, neither one
            // too many nor one too few.
            EXPECT_NE(said.find("interrupted; " + std::to_string(files.size()) + " file"),
                      std::string::npos)
                << said << " with " << files.size() << " files";
            for (const QString& f : files) {
                EXPECT_FALSE(f.startsWith('.')) << f.toStdString() << " left behind";
                EXPECT_TRUE(EndsWhole(dir.filePath(f))) << f.toStdString();
                QFile::remove(dir.filePath(f));
            }
        }
    }
}

TEST_F(Tool, SeedsThatCannotBePrintedFailTheRun) {
    // Every write to /dev/full fails as if the disk were full. Only the standard output is sent
    // there, so the complaint on the standard error still reaches the test.
    const Result r = Shell(dir.path().toStdString(),
                           "{ " + ::Cli() + " --size 1 --count 3 --out f.svg >/dev/full; }");
    EXPECT_EQ(r.status, 1) << r.out;
    EXPECT_NE(r.out.find("could not be printed"), std::string::npos) << r.out;
    // Help that could not be shown counts as a failure too.
    EXPECT_EQ(Shell(dir.path().toStdString(), "{ " + ::Cli() + " --help >/dev/full; }").status, 1);
}

TEST_F(Tool, RunsWithoutASeedMakeDifferentMazes) {
    std::set<std::string> seeds;
    for (int i = 0; i < 3; i++) {
        const Result r = Cli("--size 1 --out v.svg");
        ASSERT_EQ(r.status, 0) << r.out;
        // Keeps the text from the word "seed" on, so the part that is the same in every run is
        // left out of the comparison.
        seeds.insert(r.out.substr(r.out.find("seed")));
    }
    // The runs follow each other quickly, so a seed taken from whole seconds alone could come out
    // the same twice and leave fewer than three entries.
    EXPECT_EQ(seeds.size(), 3u);
}

}  // namespace
