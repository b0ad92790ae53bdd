// Nothing of a game is lost by a slip: Undo and Redo step through trail moves
// and mazes replaced, Previous Maze brings a maze back with its trail and
// Next Maze goes forward again.
#include <QTest>
#include <vector>

#include "MazeSizes.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

struct Game {
    uint32_t seed;
    std::vector<std::pair<int, int>> trail;  // slot, ring
    bool operator==(const Game&) const = default;
};

class Undo : public ProgramTest {
protected:
    Game Now() const {
        Game game{View()->m_maze.LastSeed(), {}};
        for (int i = 0; i < View()->m_trail.Length(); i++) {
            game.trail.emplace_back(View()->m_trail.At(i).slot, View()->m_trail.At(i).ring);
        }
        return game;
    }
    // A few steps of the trail by keys, whichever ways are open.
    void Walk(int steps) {
        for (int i = 0; i < steps; i++) {
            const int before = View()->m_trail.Length();
            for (Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Down}) {
                QTest::keyClick(ViewWidget(), key);
                if (View()->m_trail.Length() > before) {
                    break;
                }
                if (View()->m_trail.Length() < before) {
                    QTest::keyClick(ViewWidget(), Qt::Key_Up);  // no going back
                }
            }
        }
    }
    bool Enabled(UINT id) {
        CCmdUI ui(id);
        Frame()->UpdateCommandUI(&ui);
        return ui.m_bEnabled;
    }
};

TEST_F(Undo, ADigitPressedByMistakeIsUndoneWithTheTrailAndRedoneAgain) {
    Command(ID_GENERATE_SIZE3);
    Walk(6);
    std::vector<Game> steps = {Now()};
    ASSERT_GE(steps[0].trail.size(), 2u);
    Command(ID_GENERATE_SIZE5);  // the slip
    const Game slip = Now();
    EXPECT_TRUE(slip.trail.empty());

    Command(ID_MAZE_UNDO);
    EXPECT_EQ(Now(), steps[0]);
    EXPECT_EQ(View()->ShownSize(), 3);
    // Each Undo takes back one step of the trail, down to the maze alone.
    while (!Now().trail.empty()) {
        const size_t length = Now().trail.size();
        Command(ID_MAZE_UNDO);
        EXPECT_EQ(Now().seed, steps[0].seed);
        EXPECT_EQ(Now().trail.size(), length - 1);
        steps.insert(steps.begin(), Now());
    }
    // Redo brings it all back in order, then the slip.
    for (size_t i = 1; i < steps.size(); i++) {
        Command(ID_MAZE_REDO);
        EXPECT_EQ(Now(), steps[i]) << i;
    }
    EXPECT_TRUE(Enabled(ID_MAZE_REDO));
    Command(ID_MAZE_REDO);
    EXPECT_EQ(Now(), slip);
    EXPECT_FALSE(Enabled(ID_MAZE_REDO));
}

TEST_F(Undo, ClearAndMazeByNumberAreUndoneAndANewStepForgetsTheRedo) {
    Command(ID_GENERATE_SIZE2);
    Walk(3);
    const Game before = Now();
    Command(ID_MAZE_CLEAR);
    EXPECT_FALSE(View()->m_bHaveMaze);
    Command(ID_MAZE_UNDO);
    EXPECT_TRUE(View()->m_bHaveMaze);
    EXPECT_EQ(Now(), before);
    Walk(1);
    EXPECT_FALSE(Enabled(ID_MAZE_REDO));
    // Undo all the way: no maze, as the program started.
    while (Enabled(ID_MAZE_UNDO)) {
        Command(ID_MAZE_UNDO);
    }
    EXPECT_FALSE(View()->m_bHaveMaze);
}

TEST_F(Undo, TheKeysAreControlZControlYAndControlShiftZ) {
    Command(ID_GENERATE_SIZE1);
    Walk(2);
    const Game two = Now();
    Walk(1);
    const Game three = Now();
    Window()->activateWindow();
    QTest::keyClick(Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), two);
    QTest::keyClick(Window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), three);
    QTest::keyClick(Window(), Qt::Key_Z, Qt::ControlModifier);
    QTest::keyClick(Window(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(Now(), three);
}

TEST_F(Undo, PreviousMazeBringsItsTrailBackAndNextMazeGoesForward) {
    Command(ID_GENERATE_SIZE4);
    Walk(5);
    const Game first = Now();
    Command(ID_GENERATE_SIZE6);
    Walk(4);
    const Game second = Now();
    EXPECT_FALSE(Enabled(ID_GENERATE_NEXT));

    Command(ID_GENERATE_PREVIOUS);
    EXPECT_EQ(Now(), first);
    EXPECT_EQ(View()->ShownSize(), 4);
    EXPECT_EQ(View()->m_solveState, 0) << "the route stays hidden";
    ASSERT_TRUE(Enabled(ID_GENERATE_NEXT));
    Command(ID_GENERATE_NEXT);
    EXPECT_EQ(Now(), second);
    EXPECT_FALSE(Enabled(ID_GENERATE_NEXT));
    Command(ID_GENERATE_PREVIOUS);
    Command(ID_GENERATE_SIZE1);  // a new maze: nothing to go forward to
    EXPECT_FALSE(Enabled(ID_GENERATE_NEXT));
}

// Maze 1134 of size 1 and the keys along its route.
TEST_F(Undo, TheSolvedMessageGoesWithItsMaze) {
    View()->ShowMazeFromNumber(MazeRingsOfSize(1), 1134);
    const std::pair<Qt::Key, Qt::KeyboardModifiers> route[] = {{Qt::Key_Up, {}},
                                                               {Qt::Key_Up, {}},
                                                               {Qt::Key_Up, {}},
                                                               {Qt::Key_Right, {}},
                                                               {Qt::Key_Right, {}},
                                                               {Qt::Key_Down, {}},
                                                               {Qt::Key_Left, {}},
                                                               {Qt::Key_Down, {}},
                                                               {Qt::Key_Right, {}},
                                                               {Qt::Key_Right, {}},
                                                               {Qt::Key_Right, {}},
                                                               {Qt::Key_Up, {}},
                                                               {Qt::Key_Right, {}},
                                                               {Qt::Key_Up, {}},
                                                               {Qt::Key_Left, {}},
                                                               {Qt::Key_Left, {}},
                                                               {Qt::Key_Right, Qt::ShiftModifier},
                                                               {Qt::Key_Right, {}},
                                                               {Qt::Key_Right, {}},
                                                               {Qt::Key_Right, {}}};
    for (const auto& [key, mods] : route) {
        QTest::keyClick(ViewWidget(), key, mods);
    }
    ASSERT_TRUE(View()->m_trail.ReachedExit(View()->m_maze));
    EXPECT_EQ(Frame()->GetMessageText().rfind("Solved! ", 0), 0u);
    Command(ID_GENERATE_SIZE2);
    EXPECT_EQ(Frame()->GetMessageText(), "Ready");
}

}  // namespace
