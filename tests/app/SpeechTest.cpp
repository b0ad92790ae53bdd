// SPDX-License-Identifier: MIT
// What a screen reader speaks while a player who cannot see the maze plays
// it: each thing the view says takes the focus within the view, as a child
// whose name is the text.
#include <QAccessible>
#include <QTest>
#include <string>

#include "MazeSizes.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

class Speech : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ViewWidget()->setFocus();
    }
    // What the view said last, if it said anything since the last call.
    std::string Said() {
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(ViewWidget());
        QAccessibleInterface* said = view->childCount() == 1 ? view->child(0) : nullptr;
        if (!said || QAccessible::uniqueId(said) == m_lastId) {
            return std::string();
        }
        m_lastId = QAccessible::uniqueId(said);
        EXPECT_EQ(said->state().focused, 1) << "it takes the focus within the focused view";
        const std::string text = said->text(QAccessible::Name).toStdString();
        EXPECT_EQ(text.find_first_of(":;"), std::string::npos) << text;
        return text;
    }
    void Key(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(ViewWidget(), key, mods);
    }

    QAccessible::Id m_lastId = 0;
};

TEST_F(Speech, EveryMazeCommandSaysTheMazeItMadeAndClearSaysThereIsNone) {
    for (UINT id : {ID_GENERATE_SIZE5, ID_BUTTON_SIZE9, ID_GENERATE_PREVIOUS}) {
        Command(id);
        const std::string number = std::to_string(View()->GetMaze().LastSeed());
        const std::string size = std::to_string(View()->ShownSize());
        const std::string rooms = std::to_string(View()->GetMaze().m_nCellsToVisit);
        const std::string level = std::to_string(View()->GetDifficulty());
        EXPECT_EQ(Said(), "Size " + size + " maze, number " + number + ", " + rooms +
                              " rooms, difficulty " + level + " of 10")
            << id;
    }
    Command(ID_MAZE_CLEAR);
    EXPECT_EQ(Said(), "No maze, choose a size from the Generate menu");
}

// Maze 1134 of size 1: four rings, its first cell at nine o'clock.
TEST_F(Speech, EachKeySaysWhereTheTrailIsAWallOrAStepBack) {
    View()->ShowMazeFromNumber(MazeRingsOfSize(1), 1134);
    Said();
    Key(Qt::Key_Left);
    EXPECT_EQ(Said(), "wall");
    Key(Qt::Key_Up);
    EXPECT_EQ(Said(), "ring 1 of 4, 9 o'clock, cell 12 of 16, open out, anticlockwise, in");
    Key(Qt::Key_Up);
    EXPECT_EQ(Said(), "ring 2 of 4, 9 o'clock, cell 12 of 16, open out, in");
    Key(Qt::Key_Down);
    EXPECT_EQ(Said(), "back, ring 1 of 4, 9 o'clock, cell 12 of 16, open out, anticlockwise, in");
    Key(Qt::Key_Down);
    EXPECT_EQ(Said(), "back, centre, open out");
}

// W says how far the exit is along the passages, which the route's keys then
// bear out from every cell of the route and from a dead end off it.
TEST_F(Speech, WhereAmISaysTheStepsTakenAndTheStepsToTheExit) {
    View()->ShowMazeFromNumber(MazeRingsOfSize(3), 1734270912);
    CZelViewProbe::Maze(*View()).Solve();
    const int exitCell = View()->GetMaze().m_nPathLen - 2;
    Key(Qt::Key_W);
    EXPECT_EQ(Said(), "centre, open out, 0 steps taken, " + std::to_string(exitCell + 1) +
                          " steps to the exit");
    Key(Qt::Key_Up);
    for (int i = 0; i < exitCell; i++) {
        Key(Qt::Key_W);
        const std::string said = Said();
        const std::string tail = ", " + std::to_string(i + 1) + (i == 0 ? " step" : " steps") +
                                 " taken, " + std::to_string(exitCell - i) +
                                 (exitCell - i == 1 ? " step" : " steps") + " to the exit";
        ASSERT_GE(said.size(), tail.size());
        EXPECT_EQ(said.substr(said.size() - tail.size()), tail) << "on route cell " << i;
        KeyAlongRoute(i);
    }
    EXPECT_EQ(Said().rfind("Solved! ", 0), 0u);
}

TEST_F(Speech, AStepOffTheRouteAddsTheWayBack) {
    View()->ShowMazeFromNumber(MazeRingsOfSize(3), 1734270912);
    CZelViewProbe::Maze(*View()).Solve();
    const CMaze& maze = View()->GetMaze();
    const int exitCell = maze.m_nPathLen - 2;
    // Along the route to the first cell with an open way the route does not
    // take, then one step that way.
    Key(Qt::Key_Up);
    for (int i = 0; i < exitCell; i++) {
        const int length = View()->GetTrail().Length();
        for (Qt::Key key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Left}) {
            Key(key);
            const PathStep& end = View()->GetTrail().At(View()->GetTrail().Length() - 1);
            const PathStep& next = maze.m_path[i + 1];
            if (View()->GetTrail().Length() > length &&
                (end.slot != next.slot || end.ring != next.ring)) {
                Key(Qt::Key_W);
                const std::string tail =
                    ", " + std::to_string(exitCell - i + 1) + " steps to the exit";
                const std::string said = Said();
                ASSERT_GE(said.size(), tail.size());
                EXPECT_EQ(said.substr(said.size() - tail.size()), tail) << said;
                return;
            }
            if (View()->GetTrail().Length() != length) {
                Key(Qt::Key_Down);
            }
        }
        KeyAlongRoute(i);
    }
    FAIL() << "the route never passes an open way it does not take";
}

TEST_F(Speech, TheExitAndTheEndsOfSolveAreSaid) {
    View()->ShowMazeFromNumber(MazeRingsOfSize(1), 1134);
    CZelViewProbe::Maze(*View()).Solve();
    Key(Qt::Key_Up);
    for (int i = 0; i < View()->GetMaze().m_nPathLen - 2; i++) {
        KeyAlongRoute(i);
    }
    const std::string solved = Said();
    EXPECT_EQ(solved.rfind("Solved! ", 0), 0u) << solved;
    EXPECT_NE(solved.find(", 20 steps"), std::string::npos) << solved;
    EXPECT_EQ(solved, Frame()->GetMessageText());
    Key(Qt::Key_Up);
    EXPECT_EQ(Said(), "the exit") << "up at the exit's cell is the way out";

    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    EXPECT_EQ(Said(), "Solution shown");
    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    EXPECT_EQ(Said(), "Solution taken back");
}

// Every cell a player can stand in is said unlike its neighbours along the
// ring, in every size; neighbours across rings differ by their ring.
TEST_F(Speech, NoTwoNeighbouringCellsAreSaidAlike) {
    for (int size = 1; size <= 9; size++) {
        View()->ShowMazeFromNumber(MazeRingsOfSize(size), 7);
        const CMaze& maze = View()->GetMaze();
        for (int ring = maze.m_startRing; ring <= maze.m_nRings - 2; ring++) {
            const int span = maze.m_span[ring];
            for (int slot = 0; slot < maze.m_nSlots; slot += span) {
                const int next = (slot + span) % maze.m_nSlots;
                if (next != slot) {
                    EXPECT_NE(CZelView::CellText(maze, slot, ring),
                              CZelView::CellText(maze, next, ring))
                        << "size " << size << ", ring " << ring << ", slot " << slot;
                }
            }
        }
    }
}

// Previous and Next Maze say the maze that came back, as a new one is said,
// then where its trail is.
TEST_F(Speech, PreviousAndNextMazeSayTheMazeThenTheTrail) {
    View()->ShowMazeFromNumber(MazeRingsOfSize(1), 1134);
    Key(Qt::Key_Up);
    Key(Qt::Key_Up);
    Command(ID_GENERATE_SIZE2);
    Said();
    Command(ID_GENERATE_PREVIOUS);
    EXPECT_EQ(Said(),
              "Size 1 maze, number 1134, 80 rooms, difficulty 2 of 10, ring 2 of 4, 9 o'clock, "
              "cell 12 of 16, open out, in");
    Command(ID_GENERATE_NEXT);
    EXPECT_EQ(Said().rfind("Size 2 maze, number ", 0), 0u);
}

}  // namespace
