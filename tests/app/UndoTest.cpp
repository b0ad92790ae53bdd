// SPDX-License-Identifier: MIT
// Nothing of a game is lost by a slip: Undo and Redo step through trail moves
// and mazes replaced, Previous Maze brings a maze back with its trail and
// Next Maze goes forward again.
#include <QTest>
#include <initializer_list>
#include <vector>

#include "MazeSizes.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

// A copy of what Undo must bring back: which maze, by its seed, and the trail step by step. The
// defaulted comparison covers both, so two states are equal only if every step agrees in order.
// The size of the maze is not part of it, which is why tests check ShownSize separately.
struct Game {
    uint32_t seed;
    std::vector<std::pair<int, int>> trail;  // slot, ring
    bool operator==(const Game&) const = default;
};

class Undo : public ProgramTest {
protected:
    // The steps are copied out, so a Game kept by a test stays as it was while the view moves on.
    Game Now() const {
        Game game{View()->GetMaze().LastSeed(), {}};
        for (int i = 0; i < View()->GetTrail().Length(); i++) {
            game.trail.emplace_back(View()->GetTrail().At(i).slot, View()->GetTrail().At(i).ring);
        }
        return game;
    }
    // Keys pressed on the trail, whichever ways are open; every state the
    // game passes through is kept in m_seen.
    void Walk(int keys) {
        const Qt::Key order[] = {Qt::Key_Up, Qt::Key_Right, Qt::Key_Left, Qt::Key_Up};
        for (int i = 0; i < keys; i++) {
            const Game before = Now();
            QTest::keyClick(ViewWidget(), order[i % 4]);
            // A key that is blocked changes nothing and adds nothing, so Walk(12) goes through the
            // four keys three times but may record fewer than 12 states.
            if (!(Now() == before)) {
                m_seen.push_back(Now());
            }
        }
    }
    // States in the order they were reached. Walk adds only changes, so a test that needs the
    // untouched maze as entry 0 puts it there before walking.
    std::vector<Game> m_seen;
    // Maze 1134 of size 1, whose route starts Up Up Up Right Right.
    void ShowKnownMaze() { View()->ShowMazeFromNumber(MazeRingsOfSize(1), 1134); }
    void Press(std::initializer_list<Qt::Key> keys) {
        for (Qt::Key key : keys) {
            QTest::keyClick(ViewWidget(), key);
        }
    }
    // Asks the frame in the way a menu does before it is shown: the frame fills in the CCmdUI for
    // this command, and the flag is read back.
    bool Enabled(UINT id) {
        CCmdUI ui(id);
        Frame()->UpdateCommandUI(&ui);
        return ui.m_bEnabled;
    }
};

TEST_F(Undo, ADigitPressedByMistakeIsUndoneWithTheTrailAndRedoneAgain) {
    Command(ID_GENERATE_SIZE3);
    m_seen.push_back(Now());
    Walk(12);
    // The maze alone and at least two moves, so that Undo and Redo have an order to get wrong.
    ASSERT_GE(m_seen.size(), 3u);
    Command(ID_GENERATE_SIZE5);  // the slip
    const Game slip = Now();
    EXPECT_TRUE(slip.trail.empty());

    // Each Undo goes back one state, down to the maze alone.
    for (size_t i = m_seen.size(); i-- > 0;) {
        ASSERT_TRUE(Enabled(ID_MAZE_UNDO));
        Command(ID_MAZE_UNDO);
        EXPECT_EQ(Now(), m_seen[i]) << i;
        EXPECT_EQ(View()->ShownSize(), 3);
    }
    // Redo brings it all back in order, then the slip.
    for (size_t i = 1; i < m_seen.size(); i++) {
        Command(ID_MAZE_REDO);
        EXPECT_EQ(Now(), m_seen[i]) << i;
    }
    EXPECT_TRUE(Enabled(ID_MAZE_REDO));
    Command(ID_MAZE_REDO);
    EXPECT_EQ(Now(), slip);
    EXPECT_FALSE(Enabled(ID_MAZE_REDO));
}

TEST_F(Undo, ClearIsUndoneAndANewStepForgetsTheRedo) {
    ShowKnownMaze();
    Press({Qt::Key_Up, Qt::Key_Up, Qt::Key_Up});
    const Game before = Now();
    Command(ID_MAZE_CLEAR);
    EXPECT_FALSE(View()->HaveMaze());
    Command(ID_MAZE_UNDO);
    EXPECT_TRUE(View()->HaveMaze());
    EXPECT_EQ(Now(), before);
    // Takes back the third Up, so Redo now holds that step and the Clear. Pressing Up again
    // reaches the very same state, but as a new step, and Redo must be empty all the same.
    Command(ID_MAZE_UNDO);
    EXPECT_TRUE(Enabled(ID_MAZE_REDO));
    Press({Qt::Key_Up});
    EXPECT_EQ(Now(), before);
    EXPECT_FALSE(Enabled(ID_MAZE_REDO));
    // Undo all the way: no maze, as the program started.
    while (Enabled(ID_MAZE_UNDO)) {
        Command(ID_MAZE_UNDO);
    }
    EXPECT_FALSE(View()->HaveMaze());
}

TEST_F(Undo, TheKeysAreControlZControlYAndControlShiftZ) {
    ShowKnownMaze();
    Press({Qt::Key_Up, Qt::Key_Up});
    const Game two = Now();
    Press({Qt::Key_Up});
    const Game three = Now();
    ASSERT_EQ(three.trail.size(), 3u);
    // Shortcuts work only in the active window. The keys go to the window and not to the view,
    // unlike those that draw the trail.
    Window()->activateWindow();
    QTest::keyClick(Window(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(Now(), two);
    QTest::keyClick(Window(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Now(), three);
    // Undone once more so that Ctrl+Shift+Z has a step to bring back; Ctrl+Y has just used up the
    // last one.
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
    // With an empty trail, coming back to the first maze would not show that trails are kept.
    ASSERT_FALSE(first.trail.empty());
    EXPECT_FALSE(Enabled(ID_GENERATE_NEXT));

    Command(ID_GENERATE_PREVIOUS);
    EXPECT_EQ(Now(), first);
    EXPECT_EQ(View()->ShownSize(), 4);
    EXPECT_EQ(View()->GetSolveState(), SolveState::Hidden) << "the route stays hidden";
    ASSERT_TRUE(Enabled(ID_GENERATE_NEXT));
    Command(ID_GENERATE_NEXT);
    EXPECT_EQ(Now(), second);
    EXPECT_FALSE(Enabled(ID_GENERATE_NEXT));
    // Steps back first so that there is a next maze to lose when the new one is made.
    Command(ID_GENERATE_PREVIOUS);
    Command(ID_GENERATE_SIZE1);  // a new maze: nothing to go forward to
    EXPECT_FALSE(Enabled(ID_GENERATE_NEXT));
}

// Maze 1134 of size 1 and the keys along its route.
TEST_F(Undo, TheSolvedMessageGoesWithItsMaze) {
    View()->ShowMazeFromNumber(MazeRingsOfSize(1), 1134);
    // Each key carries its modifiers because one step of the route, the seventeenth, needs Shift.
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
    // Stops here if the keys no longer lead to the exit, for instance because number 1134 gives
    // another maze, since the checks on the message would then mean nothing.
    ASSERT_TRUE(View()->GetTrail().ReachedExit(View()->GetMaze()));
    EXPECT_EQ(Frame()->GetMessageText().rfind("Solved! ", 0), 0u);
    Command(ID_GENERATE_SIZE2);
    // The message is about the maze just solved, so replacing that maze must bring back the idle
    // text.
    EXPECT_EQ(Frame()->GetMessageText(), "Ready");
}

}  // namespace
