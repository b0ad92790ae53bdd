// SPDX-License-Identifier: MIT
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>
#include <utility>

#include "DialogAnswers.h"
#include "MazeSizes.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

int CountPixels(const QImage& image, bool (*match)(QRgb)) {
    int n = 0;
    for (int y = 0; y < image.height(); y++) {
        for (int x = 0; x < image.width(); x++) {
            n += match(image.pixel(x, y)) ? 1 : 0;
        }
    }
    return n;
}

class Play : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        View()->ShowMazeFromNumber(MazeRingsOfSize(3), kSeed);
        CZelViewProbe::Maze(*View()).Solve();
        Paint();
    }
    static constexpr uint32_t kSeed = 1734270912;

    const CMaze& Maze() const { return View()->GetMaze(); }
    const CMazeTrail& Trail() const { return View()->GetTrail(); }
    bool EndsAt(int slot, int ring) const {
        const int n = Trail().Length();
        return n > 0 && Trail().At(n - 1).slot == slot && Trail().At(n - 1).ring == ring;
    }
    void Key(Qt::Key key) { QTest::keyClick(ViewWidget(), key); }

    // Where the middle of a cell is in the window.
    QPoint CellCentre(int slot, int ring) {
        CClientDC dc(View());
        View()->OnPrepareDC(&dc, nullptr);
        const double r = (ring + 0.5) * RingWidth(Maze());
        const double a = (slot + 0.5 * Maze().m_span[ring]) * SlotAngle(Maze());
        const CPoint p =
            dc.LPtoDP({static_cast<int>(r * std::sin(a)), static_cast<int>(r * std::cos(a))});
        return {p.x, p.y};
    }

    // Follows the maze's route with the arrow keys, as a person would.
    void KeyThroughRoute(int steps) {
        Key(Qt::Key_Up);
        ASSERT_TRUE(EndsAt(Maze().m_path[0].slot, Maze().m_path[0].ring));
        for (int i = 0; i < steps; i++) {
            KeyAlongRoute(i);
            const PathStep& next = Maze().m_path[i + 1];
            ASSERT_TRUE(EndsAt(next.slot, next.ring)) << "step " << i;
        }
    }
};

// A maze whose route leaves a cell by the outer half that Up does not take,
// where Right steps back: Shift and Right takes it.
TEST_F(Play, ShiftWithASideKeyTakesTheOuterCellOnThatSide) {
    View()->ShowMazeFromNumber(MazeRingsOfSize(1), 1134);
    CZelViewProbe::Maze(*View()).Solve();
    KeyThroughRoute(Maze().m_nPathLen - 2);
    EXPECT_TRUE(Trail().ReachedExit(Maze()));
}

TEST_F(Play, TheArrowKeysFollowPassagesToTheExitWhichIsCelebrated) {
    View()->KillTimer(1);                     // the test runs the ticks
    const int steps = Maze().m_nPathLen - 2;  // to the exit's cell
    KeyThroughRoute(steps);
    EXPECT_TRUE(Trail().ReachedExit(Maze()));
    const CString said = Frame()->GetMessageText();
    EXPECT_EQ(said.rfind("Solved! ", 0), 0u) << said;
    EXPECT_NE(said.find(" steps"), std::string::npos) << said;
    EXPECT_GT(CountPixels(Paint(), IsTrailColour), 100);

    // The celebration flashes on the trail's own timer, then the trail stays.
    ASSERT_GT(View()->CelebrationFlashesLeft(), 0);
    QImage flash;
    for (int i = 0; i < 40 && View()->CelebrationFlashesLeft() > 0; i++) {
        View()->OnTimer(CZelView::kCelebrationTimerId);
        if (i == 0) {
            flash = Paint();
        }
    }
    EXPECT_EQ(View()->CelebrationFlashesLeft(), 0);
    EXPECT_EQ(CountPixels(flash, IsTrailColour), 0) << "the first flash is all gold";
    EXPECT_GT(CountPixels(Paint(), IsTrailColour), 100);
    EXPECT_EQ(View()->GetSolveState(), SolveState::Hidden) << "the route's animation is untouched";
}

TEST_F(Play, AWallStopsAKeyAndDownGoesBackOverTheTrail) {
    Key(Qt::Key_Down);
    EXPECT_EQ(Trail().Length(), 0) << "nothing to go back over in the disc";
    Key(Qt::Key_Up);
    ASSERT_EQ(Trail().Length(), 1);
    // Every key from the first cell either moves through a gap or leaves the
    // trail as it was.
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right}) {
        const int before = Trail().Length();
        Key(key);
        EXPECT_LE(std::abs(Trail().Length() - before), 1);
        if (Trail().Length() > before) {
            Key(key == Qt::Key_Left ? Qt::Key_Right : Qt::Key_Left);  // and back
        }
        EXPECT_EQ(Trail().Length(), before);
    }
    Key(Qt::Key_Down);
    EXPECT_EQ(Trail().Length(), 0) << "back out into the disc";
}

TEST_F(Play, DraggingDrawsTheTrailAndDraggingBackErasesIt) {
    QTest::mousePress(ViewWidget(), Qt::LeftButton, Qt::NoModifier, CellCentre(0, 0));
    for (int i = 0; i <= 5; i++) {
        QTest::mouseMove(ViewWidget(), CellCentre(Maze().m_path[i].slot, Maze().m_path[i].ring));
    }
    EXPECT_EQ(Trail().Length(), 6);
    EXPECT_TRUE(EndsAt(Maze().m_path[5].slot, Maze().m_path[5].ring));
    // Back over the trail: it is taken back to where the pointer is.
    QTest::mouseMove(ViewWidget(), CellCentre(Maze().m_path[2].slot, Maze().m_path[2].ring));
    EXPECT_EQ(Trail().Length(), 3);
    QTest::mouseRelease(ViewWidget(), Qt::LeftButton, Qt::NoModifier,
                        CellCentre(Maze().m_path[2].slot, Maze().m_path[2].ring));
    // Without the button, moving draws nothing.
    QTest::mouseMove(ViewWidget(), CellCentre(Maze().m_path[3].slot, Maze().m_path[3].ring));
    EXPECT_EQ(Trail().Length(), 3);
}

TEST_F(Play, TheTrailIsPartOfThePictureUntilANewMazeOrClear) {
    KeyThroughRoute(6);
    const int trailPixels = CountPixels(Paint(), IsTrailColour);
    EXPECT_GT(trailPixels, 20);

    // Solve draws the route over it; both are on show.
    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    EXPECT_GT(CountPixels(Paint(), IsTrailColour), 0);
    // Taking the route back shows the whole trail again.
    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    EXPECT_GE(CountPixels(Surface(), IsTrailColour), trailPixels * 9 / 10);

    // A new window size redraws it.
    SetClientSize(420, 360);
    EXPECT_GT(CountPixels(Paint(), IsTrailColour), 10);

    // Saved with the picture.
    QTemporaryDir dir;
    const std::string path = dir.filePath("trail.bmp").toStdString();
    AfxSetModalHook([&](ModalRequest& r) { return AnswerFileDialog(r, path); });
    Command(ID_FILE_SAVE);
    const QImage saved(QString::fromStdString(path));
    ASSERT_FALSE(saved.isNull());
    EXPECT_GT(CountPixels(saved, IsTrailColour), 20);

    // Gone with a new maze, and with Clear: only the head's dot in the
    // centre is left.
    Command(ID_GENERATE_SIZE3);
    EXPECT_EQ(Trail().Length(), 0);
    QImage fresh = Paint();
    QPainter(&fresh).fillRect(QRect(fresh.rect().center() - QPoint(12, 12), QSize(25, 25)),
                              Qt::white);
    EXPECT_EQ(CountPixels(fresh, IsTrailColour), 0);
    Key(Qt::Key_Up);
    EXPECT_EQ(Trail().Length(), 1);
    Command(ID_MAZE_CLEAR);
    EXPECT_EQ(Trail().Length(), 0);
    Key(Qt::Key_Up);
    EXPECT_EQ(Trail().Length(), 0) << "no maze, no trail";
}

// How far a colour runs through a point, across and down, in pixels.
std::pair<int, int> RunsThrough(const QImage& image, QPoint at, bool (*match)(QRgb)) {
    auto run = [&](int dx, int dy) {
        int n = 0;
        for (int x = at.x(), y = at.y(); x >= 0 && y >= 0 && x < image.width() &&
                                         y < image.height() && match(image.pixel(x, y));
             x += dx, y += dy) {
            n++;
        }
        return n;
    };
    return {run(1, 0) + run(-1, 0) - 1, run(0, 1) + run(0, -1) - 1};
}

bool IsBumpColour(QRgb c) {
    return (c & 0xFFFFFF) == 0xE60000;
}

// A dot marks where the trail's head is, in the centre before the first
// step: wider than the trail across and down. Only the window has it.
TEST_F(Play, TheTrailsHeadIsMarkedInTheWindowOnly) {
    const QImage start = Paint();
    const auto [acrossAtStart, downAtStart] =
        RunsThrough(start, QPoint(start.width() / 2, start.height() / 2), IsTrailColour);
    EXPECT_GE(acrossAtStart, 8);
    EXPECT_GE(downAtStart, 8);
    KeyThroughRoute(4);
    const PathStep& head = Trail().At(Trail().Length() - 1);
    const auto [across, down] =
        RunsThrough(Paint(), CellCentre(head.slot, head.ring), IsTrailColour);
    EXPECT_GE(across, 8);
    EXPECT_GE(down, 8);

    QTemporaryDir dir;
    const std::string path = dir.filePath("head.bmp").toStdString();
    AfxSetModalHook([&](ModalRequest& r) { return AnswerFileDialog(r, path); });
    View()->ShowMazeFromNumber(MazeRingsOfSize(3), kSeed);
    Command(ID_FILE_SAVE);
    const QImage saved(QString::fromStdString(path));
    ASSERT_FALSE(saved.isNull());
    EXPECT_EQ(CountPixels(saved, IsTrailColour), 0) << "the saved picture has no dot";
}

// A key into a wall marks that wall a moment, in the window only.
TEST_F(Play, ABumpIntoAWallShowsBrieflyOnThatWall) {
    Key(Qt::Key_Up);
    ASSERT_EQ(Trail().Length(), 1);
    Qt::Key wall = Qt::Key_unknown;
    for (Qt::Key key : {Qt::Key_Left, Qt::Key_Right, Qt::Key_Up}) {
        const int before = Trail().Length();
        Key(key);
        if (Trail().Length() == before) {
            wall = key;
            break;
        }
        Key(Qt::Key_Down);
    }
    ASSERT_NE(wall, Qt::Key_unknown) << "the first cell has a wall on some side";
    EXPECT_GT(CountPixels(Paint(), IsBumpColour), 20);
    QTemporaryDir dir;
    const std::string path = dir.filePath("bump.bmp").toStdString();
    AfxSetModalHook([&](ModalRequest& r) { return AnswerFileDialog(r, path); });
    Command(ID_FILE_SAVE);
    EXPECT_EQ(CountPixels(QImage(QString::fromStdString(path)), IsBumpColour), 0);
    EXPECT_TRUE(TimerSet(View(), CZelView::kBumpTimerId));
    View()->OnTimer(CZelView::kBumpTimerId);
    EXPECT_EQ(CountPixels(Paint(), IsBumpColour), 0) << "the mark goes";
    EXPECT_FALSE(TimerSet(View(), CZelView::kBumpTimerId));
}

// After the exit, keys neither count nor win again; Undo of the winning step
// takes the win back.
TEST_F(Play, TheGameIsWonOnce) {
    View()->KillTimer(1);
    KeyThroughRoute(Maze().m_nPathLen - 2);
    const CString won = Frame()->GetMessageText();
    ASSERT_EQ(won.rfind("Solved! ", 0), 0u);
    const int steps = View()->GetTrailMoves();
    Key(Qt::Key_Down);
    Key(Qt::Key_Up);
    ASSERT_TRUE(Trail().ReachedExit(Maze()));
    EXPECT_EQ(View()->GetTrailMoves(), steps) << "steps after the win do not count";
    EXPECT_EQ(Frame()->GetMessageText(), won) << "a second arrival is no second win";
    for (int i = 0; i < 3; i++) {
        QTest::keyClick(ViewWidget(), Qt::Key_Z, Qt::ControlModifier);
    }
    ASSERT_FALSE(Trail().ReachedExit(Maze())) << "back before the winning step";
    EXPECT_EQ(Frame()->GetMessageText(), "Ready");
    KeyAlongRoute(Maze().m_nPathLen - 3);
    EXPECT_EQ(View()->GetTrailMoves(), steps) << "the steps count again";
    EXPECT_EQ(Frame()->GetMessageText().rfind("Solved! ", 0), 0u) << "and the game is won again";
}

}  // namespace
