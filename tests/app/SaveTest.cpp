// SPDX-License-Identifier: MIT
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "DialogAnswers.h"
#include "ProgramFixture.h"
#include "QuenmarVersion.h"
#include "resource.h"

namespace {

// A file that cannot be opened gives an empty vector, not an error, so a missing file shows up as
// a wrong size or content.
std::vector<unsigned char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The pixel at (x, y) of the picture as a viewer shows it, exit at the top.
QRgb Shown(const std::vector<unsigned char>& bmp, int x, int y) {
    // Rows lie bottom first in the file, so y = 0 is its row 699. A row takes 700 * 3 = 2100
    // bytes, a multiple of four, so there is no padding to count. For (350, 16) this gives 54 +
    // (683 * 700 + 350) * 3 = 1435404. Bounds are not checked: the vector must hold the whole
    // picture.
    const size_t at = 54 + (static_cast<size_t>(699 - y) * 700 + x) * 3;
    // A pixel's bytes are stored blue, green, red.
    return qRgb(bmp[at + 2], bmp[at + 1], bmp[at]);
}

class Save : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The hook answers for the person at the dialogs. It holds a pointer to this fixture,
        // which is sound because the base TearDown removes the hook before the fixture is
        // destroyed.
        AfxSetModalHook([this](ModalRequest& r) {
            if (r.kind == ModalRequest::FileDialog) {
                if (answer.empty()) {
                    return IDCANCEL;
                }
                return AnswerFileDialog(r, answer);
            }
            messages.push_back(r.text);
            return IDOK;
        });
    }
    std::string Path(const char* name) { return dir.filePath(name).toStdString(); }
    // Reads back exactly the path given, so a name the program extends with .bmp returns an empty
    // vector here. The answer stays set for later commands.
    std::vector<unsigned char> SaveAs(const std::string& path) {
        answer = path;
        Command(ID_FILE_SAVE);
        return ReadFile(path);
    }

    QTemporaryDir dir;
    // What the file dialog is answered with; empty means Cancel.
    std::string answer;
    // The texts of the other dialogs, in order, kept for the whole test. Each was answered with
    // OK.
    std::vector<std::string> messages;
};

// Thirty of the 54 bytes are written out; the language sets the other 24 to zero, and the
// comparison holds the file to those as well.
const unsigned char kHeader[54] = {0x42, 0x4D, 0x66, 0x6E, 0x16, 0x00, 0x00, 0x00, 0x00, 0x00,
                                   0x36, 0x00, 0x00, 0x00, 0x28, 0x00, 0x00, 0x00, 0xBC, 0x02,
                                   0x00, 0x00, 0xBC, 0x02, 0x00, 0x00, 0x01, 0x00, 0x18, 0x00};

TEST_F(Save, BeforeAnyMazeAWhiteImageOfTheFixedSize) {
    const auto bmp = SaveAs(Path("blank.bmp"));
    // 54 + 700 * 700 * 3 = 1470054. A shorter file must end the test here, as the comparison below
    // reads 54 bytes unchecked.
    ASSERT_EQ(bmp.size(), 1470054u);
    EXPECT_TRUE(std::equal(bmp.begin(), bmp.begin() + 54, kHeader));
    for (size_t i = 54; i < bmp.size(); i++) {
        ASSERT_EQ(bmp[i], 0xFF) << i;
    }
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(Frame()->GetMessageText(), "Ready");
    EXPECT_EQ(Frame()->GetWindowText(), "Quenmar " QUENMAR_VERSION);
}

TEST_F(Save, TheMazeExitAtTheTopWithTheShownPath) {
    Command(ID_GENERATE_SIZE9);
    const auto walls = SaveAs(Path("walls.bmp"));
    ASSERT_EQ(walls.size(), 1470054u);
    const QRgb white = qRgb(255, 255, 255);
    const QRgb orange = qRgb(255, 128, 64);
    // The exit posts stand above the centre (column 350, row 349), the
    // corners stay white.
    EXPECT_EQ(Shown(walls, 350, 349 - 333), orange);
    EXPECT_EQ(Shown(walls, 350, 349 + 345), white);
    EXPECT_EQ(Shown(walls, 0, 0), white);
    EXPECT_EQ(Shown(walls, 699, 699), white);

    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    const auto solved = SaveAs(Path("solved.bmp"));
    // The maze is not a fixed one, so its path varies in length. The test asks for more than 200
    // pixels of each colour among the 490000, not for an exact count.
    int green = 0, blue = 0;
    for (int y = 0; y < 700; y++) {
        for (int x = 0; x < 700; x++) {
            green += Shown(solved, x, y) == qRgb(64, 255, 64);
            blue += Shown(solved, x, y) == qRgb(64, 64, 255);
        }
    }
    EXPECT_GT(green, 200);
    EXPECT_GT(blue, 200);

    // The second Solve takes the path back over as many ticks. The file must then equal the first
    // one byte for byte, so no trace of the path may remain.
    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    EXPECT_EQ(SaveAs(Path("erased.bmp")), walls);

    // A real decoder reads the same picture.
    QProcess identify;
    // Column 350, row 16 is the exit post checked above, 349 - 333 = 16. The identify program must
    // be installed: if it cannot start, waitForFinished returns false and the test fails.
    identify.start("identify", {"-format", "%m %w %h %[pixel:p{350,16}]",
                                QString::fromStdString(Path("walls.bmp"))});
    ASSERT_TRUE(identify.waitForFinished(20000));
    const QString info = QString::fromUtf8(identify.readAllStandardOutput());
    EXPECT_TRUE(info.startsWith("BMP")) << info.toStdString();
    EXPECT_TRUE(info.contains(" 700 700 ")) << info.toStdString();
    EXPECT_TRUE(info.contains("255,128,64")) << info.toStdString();
}

TEST_F(Save, TheSameFileWhateverTheWindowSize) {
    Command(ID_GENERATE_SIZE4);
    // No command makes a new maze between the two saves, so a wide window and a tall one must give
    // equal bytes.
    SetClientSize(700, 400);
    const auto a = SaveAs(Path("a.bmp"));
    SetClientSize(260, 900);
    const auto b = SaveAs(Path("b.bmp"));
    EXPECT_EQ(a, b);
}

TEST_F(Save, ANameWithoutExtensionGetsBmpAndCancelChangesNothing) {
    SaveAs(Path("plain"));
    EXPECT_EQ(ReadFile(Path("plain.bmp")).size(), 1470054u);
    answer.clear();
    // A text the program would not set by itself, so any message written on Cancel would show.
    Frame()->SetMessageText("untouched");
    Command(ID_FILE_SAVE);
    EXPECT_EQ(Frame()->GetMessageText(), "untouched");
    // The one file is plain.bmp from the first save: nothing was left under the bare name, and
    // Cancel added nothing.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 1);
}

TEST_F(Save, AFailedSaveKeepsTheOldFileAndSaysWhy) {
    Command(ID_GENERATE_SIZE2);
    // A folder that cannot exist: its parent is a file.
    const std::string parent = Path("afile");
    std::ofstream(parent) << "x";
    SaveAs(parent + "/maze.bmp");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find(parent + "/maze.bmp"), std::string::npos) << messages[0];
    EXPECT_EQ(Frame()->GetMessageText(), "Ready");

    // A disk that fills up midway: the old picture stays as it was.
    const std::string old = Path("old.bmp");
    std::ofstream(old) << "the user's old picture";
    struct rlimit saved;
    getrlimit(RLIMIT_FSIZE, &saved);
    struct rlimit small = saved;
    // Far below the picture's 1470054 bytes, so the write fails partway. The hard limit stays as
    // it was, which lets the soft one be raised again afterwards.
    small.rlim_cur = 100000;
    // By default this signal ends the process when a write passes the limit. Ignored, the write
    // fails with an error the program can report.
    signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    answer = old;
    Command(ID_FILE_SAVE);
    // The limit holds for the whole process, so it is lifted before the checks run.
    setrlimit(RLIMIT_FSIZE, &saved);
    const auto kept = ReadFile(old);
    EXPECT_EQ(std::string(kept.begin(), kept.end()), "the user's old picture");
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_NE(messages[1].find(old), std::string::npos) << messages[1];
    // No half-written file is left beside it, hidden or not.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

TEST_F(Save, APrivatePictureStaysPrivateAndALinkStaysALink) {
    Command(ID_GENERATE_SIZE2);
    const std::string mine = Path("mine.bmp");
    std::ofstream(mine) << "old";
    chmod(mine.c_str(), 0600);
    SaveAs(mine);
    struct stat st;
    ASSERT_EQ(stat(mine.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
    EXPECT_EQ(st.st_size, 1470054);

    const std::string link = Path("link.bmp");
    ASSERT_EQ(symlink(mine.c_str(), link.c_str()), 0);
    // Short content again, so the full size read below proves that the second save reached the
    // file through the link.
    std::ofstream(mine) << "old";
    SaveAs(link);
    // lstat looks at the link itself; stat would follow it and report the picture.
    ASSERT_EQ(lstat(link.c_str(), &st), 0);
    EXPECT_TRUE(S_ISLNK(st.st_mode));
    EXPECT_EQ(ReadFile(mine).size(), 1470054u);
    EXPECT_TRUE(messages.empty());
}

}  // namespace

namespace {

TEST_F(Save, TheBatchToolWritesTheWindowsFileByteForByte) {
    Command(ID_GENERATE_SIZE9);
    // The seed and size are all the tool is told about the maze. The window's other maze settings
    // are the defaults, as the fixture empties the settings folder.
    const uint32_t seed = View()->GetMaze().LastSeed();
    const auto window = SaveAs(Path("window.bmp"));
    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    const auto solved = SaveAs(Path("solved.bmp"));
    // With && the second run starts only if the first succeeded, so a result of 0 covers both.
    const std::string cli = std::string(QUENMAR_CLI_PATH) + " -q --size 9 --seed " +
                            std::to_string(seed) + " --out " + Path("cli.bmp") + " && " +
                            QUENMAR_CLI_PATH + " -q --size 9 --solution --seed " +
                            std::to_string(seed) + " --out " + Path("cli-solved.bmp");
    ASSERT_EQ(std::system(cli.c_str()), 0);
    EXPECT_EQ(ReadFile(Path("cli.bmp")), window);
    EXPECT_EQ(ReadFile(Path("cli-solved.bmp")), solved);
}

}  // namespace
