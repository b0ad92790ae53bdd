// SPDX-License-Identifier: MIT
// Every maze has a number, its seed: shown in the status bar, typed into
// Generate > Maze by Number to make the maze again, and the batch tool's
// --seed makes the very same picture.
#include <QComboBox>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "MazeDifficulty.h"
#include "MazeSizes.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

// Drives the program through menu commands, keys and the maze dialog, then checks the status bar,
// the maze and the saved pictures. A test fills the fixture's input fields first and issues a
// command after; the modal hook installed in SetUp answers whatever box opens from those fields.
// The same hook records what the dialog showed and the text of message boxes, for the test to
// check once the command returns. The fields keep their values from one command to the next. Two
// tests also run the command-line tool and compare its file byte for byte with the window's.
std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class MazeNumber : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // Message boxes and file dialogs must be answered first: the code further down looks up
        // the maze dialog's own controls and uses them without a null check.
        AfxSetModalHook([this](ModalRequest& r) {
            if (r.kind == ModalRequest::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (r.kind == ModalRequest::FileDialog) {
                return AnswerFileDialog(r, savePath);
            }
            auto edit = [&](UINT id) {
                return r.widget->findChild<QLineEdit*>(QString("ctl%1").arg(id));
            };
            auto* styles = r.widget->findChild<QComboBox*>(QString("ctl%1").arg(IDC_COMBO_STYLE));
            // The values on show are read before anything is typed, as setText would overwrite
            // them.
            shownSize = edit(IDC_EDIT_SIZE)->text().toStdString();
            shownNumber = edit(IDC_EDIT_NUMBER)->text().toStdString();
            shownStyle = styles->currentText().toStdString();
            shownLoops = edit(IDC_EDIT_LOOPS)->text().toStdString();
            // Size and number are written even when empty, which lets a test submit an empty
            // field. An empty style or loops leaves the dialog's own value in place instead.
            edit(IDC_EDIT_SIZE)->setText(QString::fromStdString(size));
            edit(IDC_EDIT_NUMBER)->setText(QString::fromStdString(number));
            if (!style.empty()) {
                styles->setCurrentText(QString::fromStdString(style));
            }
            if (!loops.empty()) {
                edit(IDC_EDIT_LOOPS)->setText(QString::fromStdString(loops));
            }
            r.widget->findChild<QPushButton*>(QString("ctl%1").arg(IDOK))->click();
            // Counts only when OK refused the input. Accepted input makes its maze although this
            // line is reached then too.
            return IDCANCEL;  // what closing the box would answer
        });
    }
    std::string Pane() { return Frame()->m_wndStatusBar.GetPaneText(4); }
    std::string DifficultyPane() { return Frame()->m_wndStatusBar.GetPaneText(5); }
    // Asks the frame's update handlers for the check mark, as opening the menu would, and gives 1
    // for checked and 0 for unchecked.
    int Checked(UINT id) {
        CCmdUI ui(id);
        Frame()->UpdateCommandUI(&ui);
        return ui.m_nCheck;
    }

    std::string size, number, style, loops;  // typed or chosen in the dialog
    std::string shownSize, shownNumber;      // what the dialog showed first
    std::string shownStyle, shownLoops;
    std::vector<std::string> messages;
    std::string savePath;
};

TEST_F(MazeNumber, TheStatusBarShowsTheNumberOfTheMazeOnShow) {
    EXPECT_EQ(Pane(), "");
    Command(ID_GENERATE_SIZE7);
    // The expected text is built from LastSeed because the test does not choose the seed of these
    // mazes.
    EXPECT_EQ(Pane(), "Maze " + std::to_string(View()->GetMaze().LastSeed()) + ", size 7");
    Command(ID_BUTTON_SIZE2);
    EXPECT_EQ(Pane(), "Maze " + std::to_string(View()->GetMaze().LastSeed()) + ", size 2");
    Command(ID_MAZE_CLEAR);
    EXPECT_EQ(Pane(), "");
}

TEST_F(MazeNumber, ANumberMakesTheSameMazeAgain) {
    Command(ID_GENERATE_SIZE4);
    const uint32_t seed = View()->GetMaze().LastSeed();
    CMaze before;
    // The cells are copied out because the next command replaces the maze in the view.
    std::memcpy(before.m_cell, View()->GetMaze().m_cell, sizeof before.m_cell);

    Command(ID_GENERATE_SIZE9);  // another maze in between
    const uint32_t between = View()->GetMaze().LastSeed();
    size = "4";
    number = std::to_string(seed);
    Command(ID_GENERATE_BY_NUMBER);
    EXPECT_EQ(shownSize, "9") << "the dialog starts from the maze on show";
    EXPECT_EQ(shownNumber, std::to_string(between));
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(View()->GetMaze().LastSeed(), seed);
    EXPECT_EQ(View()->GetMaze().m_nRings, GridRingsOf(MazeRingsOfSize(4)));
    // Flag for flag, over the rings the maze has.
    const size_t used = sizeof before.m_cell[0] * static_cast<size_t>(View()->GetMaze().m_nRings);
    // One element of m_cell is a whole ring, so the comparison ends after m_nRings of them and
    // leftovers in unused rings cannot fail it.
    EXPECT_EQ(0, std::memcmp(before.m_cell, View()->GetMaze().m_cell, used));
    EXPECT_EQ(Pane(), "Maze " + std::to_string(seed) + ", size 4");
    EXPECT_EQ(View()->GetSolveState(), SolveState::Hidden);
}

TEST_F(MazeNumber, BadInputIsRefusedInTheDialog) {
    Command(ID_GENERATE_SIZE3);
    const uint32_t seed = View()->GetMaze().LastSeed();
    // Sizes run from 1 to 9, so 0 and 10 lie just outside. 4294967296 is 2^32, one more than a
    // uint32_t holds, and "12a" must not pass as 12.
    const struct {
        const char* size;
        const char* number;
    } rows[] = {{"0", "5"},  {"10", "5"},         {"", "5"},  {"7", ""},
                {"7", "-1"}, {"7", "4294967296"}, {"x", "1"}, {"7", "12a"}};
    for (const auto& row : rows) {
        // Emptied for each row, so that the count of one below belongs to this row alone.
        messages.clear();
        size = row.size;
        number = row.number;
        Command(ID_GENERATE_BY_NUMBER);
        EXPECT_EQ(messages.size(), 1u) << row.size << " / " << row.number;
        EXPECT_EQ(View()->GetMaze().LastSeed(), seed) << "the maze on show stays";
    }
    // The largest number is a number.
    messages.clear();
    size = "1";
    number = "4294967295";
    Command(ID_GENERATE_BY_NUMBER);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(View()->GetMaze().LastSeed(), 4294967295u);
}

TEST_F(MazeNumber, PreviousMazeGoesBackThroughTheLastTwenty) {
    auto enabled = [&]() {
        CCmdUI ui(ID_GENERATE_PREVIOUS);
        Frame()->UpdateCommandUI(&ui);
        return ui.m_bEnabled;
    };
    auto shown = [&]() {
        return std::make_pair(View()->GetMaze().m_nRings, View()->GetMaze().LastSeed());
    };
    EXPECT_FALSE(enabled()) << "nothing shown before";

    std::vector<std::pair<int, uint32_t>> made;
    for (int i = 0; i < 25; i++) {
        // Steps through the nine size commands and wraps, so i = 9 is size 1 again; this needs
        // their ids to be consecutive.
        Command(ID_GENERATE_SIZE1 + i % 9);
        made.push_back(shown());
    }
    // The route is put on show before Clear, so that finding it hidden after the undo means
    // something.
    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    Command(ID_MAZE_CLEAR);  // Clear can be taken back too

    Command(ID_GENERATE_PREVIOUS);
    EXPECT_EQ(shown(), made[24]);
    EXPECT_TRUE(View()->HaveMaze());
    EXPECT_EQ(View()->GetSolveState(), SolveState::Hidden) << "the route hidden";
    // Making 25 mazes puts made[0] to made[23] in the history and Clear adds made[24]. The last
    // twenty of these are made[24] down to made[5]: one was taken back above, and this loop takes
    // the other nineteen.
    for (int back = 23; back >= 5; back--) {
        ASSERT_TRUE(enabled()) << back;
        Command(ID_GENERATE_PREVIOUS);
        EXPECT_EQ(shown(), made[back]) << back;
    }
    EXPECT_FALSE(enabled()) << "twenty kept, the oldest let go";
    // With nothing left to go back to, the command must leave the maze as it is.
    Command(ID_GENERATE_PREVIOUS);
    EXPECT_EQ(shown(), made[5]);
}

TEST_F(MazeNumber, TheBatchToolMakesTheSamePictureFromTheNumber) {
    QTemporaryDir dir;
    size = "6";
    number = "1734270912";
    Command(ID_GENERATE_BY_NUMBER);
    // Set before the save command, since the hook hands this path to the file dialog.
    savePath = dir.filePath("window.bmp").toStdString();
    Command(ID_FILE_SAVE);
    QProcess tool;
    tool.start(QUENMAR_CLI_PATH,
               {"-q", "--size", "6", "--seed", "1734270912", "--out", dir.filePath("tool.bmp")});
    ASSERT_TRUE(tool.waitForFinished(20000));
    ASSERT_EQ(tool.exitCode(), 0);
    const std::vector<char> window = ReadFile(savePath);
    // ReadFile gives an empty vector for a file it cannot open, so the size is checked first: two
    // missing files would compare equal.
    ASSERT_EQ(window.size(), 1470054u);
    EXPECT_TRUE(window == ReadFile(dir.filePath("tool.bmp").toStdString()));
}

TEST_F(MazeNumber, TheStyleChosenGrowsTheNewMazesAndIsKeptForTheNextStart) {
    EXPECT_EQ(Checked(ID_STYLE_CLASSIC), 1) << "classic until another is chosen";
    EXPECT_EQ(Checked(ID_STYLE_LOOPS), 0);
    Command(ID_GENERATE_SIZE4);
    const uint32_t classic = View()->GetMaze().LastSeed();

    Command(ID_STYLE_CORRIDORS);
    EXPECT_EQ(Checked(ID_STYLE_CORRIDORS), 1);
    EXPECT_EQ(Checked(ID_STYLE_CLASSIC), 0);
    EXPECT_EQ(Pane(), "Maze " + std::to_string(classic) + ", size 4") << "the maze on show stays";
    // The menu, the digit keys and the toolbar all grow the chosen style.
    for (const UINT id : {ID_GENERATE_SIZE7, ID_BUTTON_SIZE5}) {
        Command(id);
        EXPECT_EQ(View()->GetMaze().Kind(), (MazeKind{MazeStyle::Corridors, 0})) << id;
    }
    QTest::keyClick(ViewWidget(), Qt::Key_3);
    // The key does not go through Command, so the idle update is run by hand before the pane is
    // read.
    AfxIdleUpdate();
    EXPECT_EQ(View()->ShownSize(), 3);
    EXPECT_EQ(View()->GetMaze().Kind().style, MazeStyle::Corridors);
    EXPECT_EQ(Pane(),
              "Maze " + std::to_string(View()->GetMaze().LastSeed()) + ", size 3, long corridors");
    EXPECT_EQ(DifficultyPane(),
              "Difficulty " + std::to_string(DifficultyOf(View()->GetMaze())) + " of 10");

    // With loops: the pane says so, and Solve shows the shortest way.
    Command(ID_STYLE_LOOPS);
    EXPECT_EQ(Checked(ID_STYLE_LOOPS), 1);
    Command(ID_GENERATE_SIZE8);
    EXPECT_EQ(Pane(), "Maze " + std::to_string(View()->GetMaze().LastSeed()) +
                          ", size 8, long corridors, 33% loops");
    const MazeMeasures measures = MeasureMaze(View()->GetMaze());
    EXPECT_GT(measures.loops, 0);
    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    // The path holds one step more than routeCells counts.
    EXPECT_EQ(View()->GetMaze().m_nPathLen - 1, measures.routeCells);

    // Undo brings back the classic maze, as it was grown.
    Command(ID_GENERATE_PREVIOUS);
    Command(ID_GENERATE_PREVIOUS);
    Command(ID_GENERATE_PREVIOUS);
    Command(ID_GENERATE_PREVIOUS);
    EXPECT_EQ(View()->GetMaze().LastSeed(), classic);
    EXPECT_EQ(View()->GetMaze().Kind(), MazeKind{});

    // The next start grows what was chosen.
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(Checked(ID_STYLE_CORRIDORS), 1);
    EXPECT_EQ(Checked(ID_STYLE_LOOPS), 1);
    Command(ID_GENERATE_SIZE2);
    EXPECT_EQ(View()->GetMaze().Kind(), (MazeKind{MazeStyle::Corridors, 33}));
    Command(ID_STYLE_CLASSIC);
    // The same command switches loops off again, so the pane below names neither style nor loops.
    Command(ID_STYLE_LOOPS);
    ASSERT_TRUE(Start({}));
    EXPECT_EQ(Checked(ID_STYLE_CLASSIC), 1);
    Command(ID_GENERATE_SIZE2);
    EXPECT_EQ(Pane(), "Maze " + std::to_string(View()->GetMaze().LastSeed()) + ", size 2");
}

TEST_F(MazeNumber, TheDialogTakesTheStyleAndTheBatchToolMakesTheSamePicture) {
    // A style other than classic, so the dialog has to take it from the maze on show and not from
    // a default.
    Command(ID_STYLE_UNIFORM);
    Command(ID_GENERATE_SIZE5);
    size = "6";
    number = "1734270912";
    style = "many branches";
    loops = "20";
    Command(ID_GENERATE_BY_NUMBER);
    EXPECT_EQ(shownStyle, "uniform") << "the dialog starts from the maze on show";
    EXPECT_EQ(shownLoops, "0");
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(View()->GetMaze().Kind(), (MazeKind{MazeStyle::Branches, 20}));
    EXPECT_EQ(Pane(), "Maze 1734270912, size 6, many branches, 20% loops");
    // A style picked in the dialog applies to that one maze; the kind for new mazes is held apart
    // from it.
    EXPECT_EQ(View()->GetNewKind(), (MazeKind{MazeStyle::Uniform, 0}))
        << "the style chosen for new mazes stays";

    QTemporaryDir dir;
    savePath = dir.filePath("window.bmp").toStdString();
    Command(ID_FILE_SAVE);
    QProcess tool;
    // The tool takes loops as a fraction, so 0.2 here matches the 20 percent typed in the dialog.
    tool.start(QUENMAR_CLI_PATH, {"-q", "--size", "6", "--style", "branches", "--loops", "0.2",
                                  "--seed", "1734270912", "--out", dir.filePath("tool.bmp")});
    ASSERT_TRUE(tool.waitForFinished(20000));
    ASSERT_EQ(tool.exitCode(), 0);
    EXPECT_TRUE(ReadFile(savePath) == ReadFile(dir.filePath("tool.bmp").toStdString()));

    // Loops beyond every dead end are refused, the maze on show kept.
    loops = "101";
    Command(ID_GENERATE_BY_NUMBER);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_EQ(View()->GetMaze().Kind(), (MazeKind{MazeStyle::Branches, 20}));
}

}  // namespace
