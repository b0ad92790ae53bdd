// SPDX-License-Identifier: MIT
#include <QElapsedTimer>
#include <string>

#include "ProgramFixture.h"
#include "RecordingDC.h"
#include "resource.h"

namespace {

constexpr int kL = -1000;  // an expected step written relative to the path length

struct Event {
    char what;  // N size 4, C clear, S solve, T tick, A all of the path's ticks
    BOOL haveMaze, solved;
    int state, step;  // state: 0 hidden, 1 drawing, 2 erasing, 3 shown
};

class Animation : public ProgramTest {
protected:
    void Apply(char what) {
        switch (what) {
            case 'N':
                Command(ID_GENERATE_SIZE4);
                break;
            case 'C':
                Command(ID_BUTTON_CLEAR);
                break;
            case 'S':
                Command(ID_MAZE_SOLVE);
                break;
            case 'T':
                Tick();
                break;
            case 'A':
                TickThroughRoute();
                break;
        }
    }
    int MenuCheck() {
        CCmdUI ui(ID_MAZE_SOLVE);
        Frame()->UpdateCommandUI(&ui);
        return ui.m_nCheck;
    }
    int ButtonCheck() {
        CCmdUI ui(ID_BUTTON_SOLVE);
        Frame()->UpdateCommandUI(&ui);
        return ui.m_nCheck;
    }
};

TEST_F(Animation, StateTableUnderSolveTicksSizesAndClear) {
    const std::vector<std::vector<Event>> runs = {
        // Solve without a maze does nothing.
        {{'S', 0, 0, 0, -1}, {'T', 0, 0, 0, -1}},
        // Draw two steps, reverse, erase them, then show again without solving.
        {{'N', 1, 0, 0, -1},
         {'S', 1, 1, 1, 0},
         {'T', 1, 1, 1, 1},
         {'T', 1, 1, 1, 2},
         {'S', 1, 1, 2, 2},
         {'T', 1, 1, 2, 1},
         {'T', 1, 1, 2, 0},
         {'T', 1, 1, 0, -1},
         {'T', 1, 1, 0, -1},
         {'S', 1, 1, 1, 0}},
        // The whole path: L ticks to show, L ticks to hide.
        {{'N', 1, 0, 0, -1},
         {'S', 1, 1, 1, 0},
         {'A', 1, 1, 3, kL},
         {'T', 1, 1, 3, kL},
         {'S', 1, 1, 2, kL - 1},
         {'A', 1, 1, 0, -1}},
        // Reversing while erasing draws the last shown step again.
        {{'N', 1, 0, 0, -1},
         {'S', 1, 1, 1, 0},
         {'T', 1, 1, 1, 1},
         {'T', 1, 1, 1, 2},
         {'T', 1, 1, 1, 3},
         {'S', 1, 1, 2, 3},
         {'T', 1, 1, 2, 2},
         {'S', 1, 1, 1, 2},
         {'T', 1, 1, 1, 3}},
        // A size command stops the animation; the next Solve solves anew.
        {{'N', 1, 0, 0, -1},
         {'S', 1, 1, 1, 0},
         {'T', 1, 1, 1, 1},
         {'N', 1, 0, 0, -1},
         {'T', 1, 0, 0, -1},
         {'S', 1, 1, 1, 0}},
        // Clear stops it too and keeps the step; Solve is ignored after it.
        {{'N', 1, 0, 0, -1},
         {'S', 1, 1, 1, 0},
         {'T', 1, 1, 1, 1},
         {'C', 0, 0, 0, 1},
         {'S', 0, 0, 0, 1},
         {'T', 0, 0, 0, 1},
         {'N', 1, 0, 0, -1}},
    };
    for (size_t r = 0; r < runs.size(); r++) {
        Command(ID_MAZE_CLEAR);
        CZelViewProbe::SetSolveStep(*View(), -1);
        for (size_t i = 0; i < runs[r].size(); i++) {
            const Event& e = runs[r][i];
            Apply(e.what);
            const CZelView* v = View();
            const int L = v->GetMaze().m_nPathLen;
            const int step = e.step <= kL + 100 ? L + (e.step - kL) : e.step;
            SCOPED_TRACE(testing::Message() << "run " << r << " event " << i << " " << e.what);
            EXPECT_EQ(v->HaveMaze(), e.haveMaze);
            EXPECT_EQ(v->IsSolved(), e.solved);
            EXPECT_EQ(static_cast<int>(v->GetSolveState()), e.state);
            EXPECT_EQ(v->GetSolveStep(), step);
            EXPECT_EQ(MenuCheck(), e.haveMaze && e.state != 0 ? 1 : 0);
            EXPECT_EQ(ButtonCheck(), !e.haveMaze ? 2 : (e.state != 0 ? 1 : 0));
        }
    }
}

TEST_F(Animation, SolveRunsTheSolverOncePerMaze) {
    Command(ID_GENERATE_SIZE6);
    Command(ID_MAZE_SOLVE);
    const int length = View()->GetMaze().m_nPathLen;
    ASSERT_GT(length, 2);
    // Spoil the records: a second solve would rewrite them.
    CZelViewProbe::Maze(*View()).m_path[0].slot = 99;
    Command(ID_MAZE_SOLVE);
    Command(ID_MAZE_SOLVE);
    EXPECT_EQ(View()->GetMaze().m_path[0].slot, 99);
}

TEST_F(Animation, ARepaintWhileDrawingShowsOneStepMore) {
    Command(ID_GENERATE_SIZE4);
    CRecordingDC walls;
    View()->OnDraw(&walls);
    Command(ID_MAZE_SOLVE);
    Tick();
    Tick();
    CRecordingDC dc;
    View()->OnDraw(&dc);
    auto moves = [](const CRecordingDC& d) {
        int n = 0;
        for (const DcCall& c : d.calls) {
            n += c.kind == DcCall::Move;
        }
        return n;
    };
    EXPECT_EQ(moves(dc) - moves(walls), 3);
}

bool IsPathColour(QRgb c) {
    return c == qRgb(64, 255, 64) || c == qRgb(64, 64, 255);
}

int CountPath(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); y++) {
        for (int x = 0; x < image.width(); x++) {
            n += IsPathColour(image.pixel(x, y));
        }
    }
    return n;
}

TEST_F(Animation, ErasingLeavesTheWallsPictureExceptWherePathCoveredWall) {
    SetClientSize(700, 700);
    Command(ID_GENERATE_SIZE5);
    const QImage walls = Paint();
    const QRgb background = walls.pixel(0, 0);
    Command(ID_MAZE_SOLVE);
    Apply('A');
    const QImage shown = Surface();
    EXPECT_GT(CountPath(shown), 1000);
    Command(ID_MAZE_SOLVE);
    Apply('A');
    const QImage erased = Surface();
    ASSERT_EQ(erased.size(), walls.size());
    int differing = 0;
    for (int y = 0; y < walls.height(); y++) {
        for (int x = 0; x < walls.width(); x++) {
            if (erased.pixel(x, y) != walls.pixel(x, y)) {
                differing++;
                ASSERT_NE(walls.pixel(x, y), background) << x << "," << y;
                ASSERT_EQ(erased.pixel(x, y), background) << x << "," << y;
            }
        }
    }
    EXPECT_EQ(CountPath(erased), 0);
    // The path crosses the ring walls through their openings, touching a few.
    EXPECT_LT(differing, 2000);
}

TEST_F(Animation, ResizingRepaintsAtTheNewScaleAndTheAnimationGoesOn) {
    Command(ID_GENERATE_SIZE3);
    Command(ID_MAZE_SOLVE);
    for (int i = 0; i < 6; i++) {
        Tick();
    }
    SetClientSize(420, 300);
    const QImage small = Paint();
    EXPECT_EQ(small.size(), QSize(420, 300));
    EXPECT_GT(CountPath(small), 20);
    // Nothing outside the 300-pixel square centred in the window.
    for (int y = 0; y < 300; y++) {
        for (int x : {0, 40, 380, 419}) {
            EXPECT_EQ(small.pixel(x, y), small.pixel(0, 0)) << x << "," << y;
        }
    }
    // The repaint already showed the next step; the tick after it adds one.
    const int step = View()->GetSolveStep();
    Tick();
    Tick();
    EXPECT_EQ(View()->GetSolveStep(), step + 2);
    EXPECT_GT(CountPath(Surface()), CountPath(small));
}

TEST_F(Animation, TheWindowTimerDrivesTheAnimation) {
    Command(ID_GENERATE_SIZE9);
    Command(ID_MAZE_SOLVE);
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 300) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    EXPECT_GE(View()->GetSolveStep(), 5);
}

}  // namespace
