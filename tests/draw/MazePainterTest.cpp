// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "MazePainter.h"
#include "MazeSizes.h"
#include "RecordingDC.h"

namespace {

// Checks the exact integer lines the maze painter sends to a device context, by recording the
// calls instead of comparing pixels. A test takes a maze, either blank with hand-set cells or
// generated from a size and a seed, and paints it into a CRecordingDC. It then reads the recorded
// calls directly, counted by kind, or paired into segments. The wall tests go through PaintMaze,
// while most route tests call PaintPathStep on one step and compare it with the row FindStepShape
// returns. The order of calls is part of what is checked, since moves, pens and lines are matched
// by position.
struct Segment {
    int x0, y0, x1, y1;
    bool operator==(const Segment&) const = default;
};

// googletest finds this operator through the type's namespace, so a failed comparison prints
// coordinates instead of raw bytes.
std::ostream& operator<<(std::ostream& os, const Segment& s) {
    return os << "(" << s.x0 << "," << s.y0 << ")-(" << s.x1 << "," << s.y1 << ")";
}

// Each move followed by lines, as separate segments.
std::vector<Segment> Segments(const std::vector<DcCall>& calls) {
    std::vector<Segment> out;
    // The current point is carried over: a line starts where the last move or line ended, so one
    // move and two lines give two joined segments. Pen calls leave the point alone.
    int x = 0, y = 0;
    for (const DcCall& c : calls) {
        if (c.kind == DcCall::Move) {
            x = c.x;
            y = c.y;
        } else if (c.kind == DcCall::Line) {
            out.push_back({x, y, c.x, c.y});
            x = c.x;
            y = c.y;
        }
    }
    return out;
}

int Count(const std::vector<DcCall>& calls, DcCall::Kind kind) {
    int n = 0;
    for (const DcCall& c : calls) {
        n += c.kind == kind;
    }
    return n;
}

std::unique_ptr<CMaze> Blank(int nRings) {
    auto m = std::make_unique<CMaze>();
    m->m_nRings = nRings;
    m->Clear();
    return m;
}

std::unique_ptr<CMaze> Generated(int size, uint32_t seed) {
    auto m = std::make_unique<CMaze>();
    MakeSolvedMaze(*m, MazeRingsOfSize(size), seed);
    return m;
}

// Points are radius times sine and cosine, cut toward zero. With 7 rings the ring width is 50, so
// the wall at ring 2, slot 0 starts at (0,100); one slot on, 100 * sin(360/128 degrees) = 4.9 and
// 100 * cos = 99.88 give (4,99).
TEST(WallDrawing, FixedPointsOfTheSmallestAndLargestSizes) {
    struct Case {
        int nRings;
        std::vector<std::pair<int, int>> wallsIn;  // (slot, ring) given WALL_IN
        std::vector<Segment> expectFirst;
        // The two sides of the exit opening, half a ring long. With 23 rings of width 15 they run
        // from radius 330 to 337.5, cut to 337. The second post stands four slots on from the
        // first with 7 rings, but one slot on with 23.
        Segment post0, post1;
    };
    const Case cases[] = {
        {7, {{0, 2}}, {{0, 100, 4, 99}}, {0, 300, 0, 325}, {58, 294, 63, 318}},
        // Quarter angles land on the axes despite the noise in sine and cosine.
        {7,
         {{64, 2}, {96, 2}},
         {{0, -100, -4, -99}, {-100, 0, -99, 4}},
         {0, 300, 0, 325},
         {58, 294, 63, 318}},
        {23, {}, {}, {0, 330, 0, 337}, {16, 329, 16, 337}},
    };
    for (const Case& c : cases) {
        auto m = Blank(c.nRings);
        for (auto [slot, ring] : c.wallsIn) {
            m->m_cell[ring][slot] |= WALL_IN;
        }
        CRecordingDC dc;
        PaintMaze(&dc, *m, TRUE, SolutionShown{}, 0, 0);
        const std::vector<Segment> segs = Segments(dc.calls);
        // Must stop the test here: the index size() - 2 below would wrap round on a shorter list.
        ASSERT_GE(segs.size(), c.expectFirst.size() + 2);
        for (size_t i = 0; i < c.expectFirst.size(); i++) {
            EXPECT_EQ(segs[i], c.expectFirst[i]) << "rings " << c.nRings;
        }
        // The posts are expected last, after the walls, so they are found from the end however
        // many walls were drawn.
        EXPECT_EQ(segs[segs.size() - 2], c.post0) << "rings " << c.nRings;
        EXPECT_EQ(segs.back(), c.post1) << "rings " << c.nRings;
    }
}

// Scans all 128 slots of each ring, and the 2 added to the flag count are the exit posts.
TEST(WallDrawing, OneSegmentPerWallFlagWithTheWallPenRestoredAfter) {
    for (int size = 1; size <= 9; size++) {
        auto m = Generated(size, 77u + size);
        int flags = 0;
        for (int r = 0; r < m->m_nRings; r++) {
            for (int s = 0; s < 128; s++) {
                flags += m->HasWallIn(s, r) + m->HasWallCcw(s, r);
            }
        }
        CRecordingDC dc;
        CPen* before = dc.GetCurrentPen();
        PaintMaze(&dc, *m, TRUE, SolutionShown{}, 0, 0);
        EXPECT_EQ(static_cast<int>(Segments(dc.calls).size()), flags + 2) << "size " << size;
        ASSERT_EQ(dc.calls.front().kind, DcCall::Pen);
        // A COLORREF holds its bytes as 0x00BBGGRR, so this is red 255, green 128, blue 64.
        EXPECT_EQ(dc.calls.front().colour, 0x004080FFu);
        EXPECT_EQ(dc.calls.front().width, 6);
        // The last recorded call must itself select the old pen, since a device context must not
        // keep a pen whose owner is about to go.
        EXPECT_EQ(dc.calls.back().pen, before);
        EXPECT_EQ(dc.GetCurrentPen(), before);
    }
}

// Order matters for negative coordinates: -4.9 cut to -4 and moved by 350 is 346, whereas adding
// first gives 345.1, cut to 345. Adding last makes the moved picture an exact copy.
TEST(WallDrawing, OffsetsAreAddedAfterTruncation) {
    auto m = Generated(5, 3);
    CRecordingDC a, b;
    PaintMaze(&a, *m, TRUE, SolutionShown{true, SolveState::Shown, m->m_nPathLen}, 0, 0);
    PaintMaze(&b, *m, TRUE, SolutionShown{true, SolveState::Shown, m->m_nPathLen}, 350, -20);
    ASSERT_EQ(a.calls.size(), b.calls.size());
    for (size_t i = 0; i < a.calls.size(); i++) {
        if (a.calls[i].kind == DcCall::Move || a.calls[i].kind == DcCall::Line) {
            EXPECT_EQ(a.calls[i].x + 350, b.calls[i].x);
            EXPECT_EQ(a.calls[i].y - 20, b.calls[i].y);
        }
    }
}

// The FALSE flag wins even though the maze has walls and a full solution is asked for.
TEST(WallDrawing, NothingWithoutAMaze) {
    auto m = Generated(3, 9);
    CRecordingDC dc;
    PaintMaze(&dc, *m, FALSE, SolutionShown{true, SolveState::Shown, m->m_nPathLen}, 0, 0);
    EXPECT_EQ(Count(dc.calls, DcCall::Move), 0);
    EXPECT_EQ(Count(dc.calls, DcCall::Line), 0);
}

TEST(PathDrawing, EveryTableRowAlternatesItsPensStartingWithA) {
    // Ring 2 of 23 rings is a plain cell (span 8 under span 8), ring 4 a
    // split one (span 8 under span 4).
    auto m = Blank(23);
    CPen a(PS_SOLID, 3, RGB(1, 2, 3));
    CPen b(PS_SOLID, 3, RGB(4, 5, 6));
    for (int ring : {2, 4}) {
        const bool split = ring == 4;
        // The range runs to 5, one past the directions that have rows, so pairs without a shape
        // are covered too; they must draw nothing and select no pen.
        for (int entry = 0; entry <= 5; entry++) {
            for (int exit = 0; exit <= 5; exit++) {
                m->m_path[0] = PathStep{16, static_cast<int16_t>(ring), static_cast<int8_t>(exit),
                                        static_cast<int8_t>(entry)};
                CRecordingDC dc;
                const CPen* before = dc.GetCurrentPen();
                PaintPathStep(*m, 0, &dc, 15.0, SlotAngle(*m), &a, &b, 0, 0);
                EXPECT_EQ(dc.GetCurrentPen(), before);
                const StepShape* shape = FindStepShape(split, entry, exit);
                SCOPED_TRACE(testing::Message()
                             << "ring " << ring << " entry " << entry << " exit " << exit);
                if (!shape) {
                    EXPECT_TRUE(dc.calls.empty());
                    continue;
                }
                const int segments = shape->nPoints - 1;
                EXPECT_TRUE(segments == 2 || segments == 4);
                // A move, a pen and a line a segment, then the pen it had.
                ASSERT_EQ(static_cast<int>(dc.calls.size()), 2 + 2 * segments);
                EXPECT_EQ(dc.calls[0].kind, DcCall::Move);
                // Call 0 is the move, then segment k has its pen at 2k - 1 and its line at 2k. Two
                // segments make 6 calls and four make 10, counting the final pen. Odd segments use
                // pen a, even ones b.
                for (int k = 1; k <= segments; k++) {
                    EXPECT_EQ(dc.calls[2 * k - 1].kind, DcCall::Pen);
                    EXPECT_EQ(dc.calls[2 * k - 1].colour, k % 2 ? a.m_color : b.m_color);
                    EXPECT_EQ(dc.calls[2 * k].kind, DcCall::Line);
                }
            }
        }
    }
}

TEST(PathDrawing, TablesListWhatTheyShould) {
    int plain = 0, split = 0;
    for (int entry = 0; entry <= 5; entry++) {
        for (int exit = 0; exit <= 5; exit++) {
            plain += FindStepShape(false, entry, exit) != nullptr;
            split += FindStepShape(true, entry, exit) != nullptr;
            if (entry == exit || exit == 5 || entry == 5) {
                EXPECT_EQ(FindStepShape(true, entry, exit), nullptr);
                EXPECT_EQ(FindStepShape(false, entry, exit), nullptr);
            }
            if (entry == 1 || exit == 1) {
                EXPECT_EQ(FindStepShape(false, entry, exit), nullptr);
            }
        }
    }
    // With the exclusions above, these totals leave no gaps: a plain cell has directions 0, 2, 3
    // and 4, giving 4 * 3 = 12 ordered pairs, and a split one has 0 to 4, giving 5 * 4 = 20.
    EXPECT_EQ(plain, 12);
    EXPECT_EQ(split, 20);
    // Hand-checked rows, with their five-place constants as they stand.
    const StepShape* row = FindStepShape(true, 1, 2);
    ASSERT_NE(row, nullptr);
    // Compared exactly on purpose: 0.64644 here and 0.64645 in the plain row below differ in the
    // last place, and a tolerance could hide a change to either.
    EXPECT_EQ(row->points[1].u, 0.64644);
    EXPECT_EQ(row->points[1].v, 0.67678);
    row = FindStepShape(false, 0, 2);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->points[1].u, 0.64645);
}

TEST(PathDrawing, TablesAreReversibleAndMirrorSymmetric) {
    for (bool split : {false, true}) {
        for (int a = 0; a < 5; a++) {
            for (int b = 0; b < 5; b++) {
                const StepShape* row = FindStepShape(split, a, b);
                if (!row) {
                    continue;
                }
                SCOPED_TRACE(testing::Message() << (split ? "split " : "plain ") << a << "," << b);
                const StepShape* back = FindStepShape(split, b, a);
                ASSERT_NE(back, nullptr);
                ASSERT_EQ(back->nPoints, row->nPoints);
                // Mirroring swaps directions 0 and 3 and keeps 4. In a split cell it also swaps 1
                // and 2; in a plain one 2 maps to itself, and 1 has no rows.
                const int mirror[5] = {3, split ? 2 : 1, split ? 1 : 2, 0, 4};
                const StepShape* image = FindStepShape(split, mirror[a], mirror[b]);
                ASSERT_NE(image, nullptr);
                ASSERT_EQ(image->nPoints, row->nPoints);
                for (int k = 0; k < row->nPoints; k++) {
                    const CellPoint& p = row->points[k];
                    // The opposite row must list the same points from the other end, so a route
                    // walked backwards covers the same lines.
                    const CellPoint& r = back->points[row->nPoints - 1 - k];
                    EXPECT_EQ(p.u, r.u);
                    EXPECT_EQ(p.v, r.v);
                    // The mirror image keeps u and turns v into 1 - v, so 0.67678 becomes 0.32322.
                    // The small tolerance only absorbs the rounding of that subtraction.
                    EXPECT_NEAR(image->points[k].u, p.u, 1e-12);
                    EXPECT_NEAR(image->points[k].v, 1 - p.v, 1e-12);
                }
            }
        }
    }
}

// Ring 6 is the outermost of 7. The middle of the opening is slot 2, where 300 * sin = 29.4 and
// 300 * cos = 298.6 are cut to (29,298).
TEST(PathDrawing, TheBoundaryStepIsOneRadialSegmentInPenA) {
    auto m = Blank(7);
    m->m_path[0] = PathStep{0, 6, 3, 1};  // its direction fields are not read
    CPen a(PS_SOLID, 3, RGB(1, 2, 3));
    CPen b(PS_SOLID, 3, RGB(4, 5, 6));
    CRecordingDC dc;
    PaintPathStep(*m, 0, &dc, 50.0, SlotAngle(*m), &a, &b, 0, 0);
    ASSERT_EQ(dc.calls.size(), 4u);  // the last gives the context its pen back
    EXPECT_EQ(dc.calls[1].colour, a.m_color);
    // Radius 300 to 325 at the middle of the four-slot exit opening.
    EXPECT_EQ(Segments(dc.calls)[0], (Segment{29, 298, 31, 323}));
}

// Each step must begin on the very pixel where the one before ended, although neighbouring cells
// work out the shared point separately; a difference of one in rounding would break the line.
TEST(PathDrawing, ConsecutiveStepsOfRealSolutionsJoin) {
    for (int size = 1; size <= 9; size++) {
        for (uint32_t seed = 1; seed <= 10; seed++) {
            auto m = Generated(size, seed * 31u);
            CPen a, b;
            int lastX = 0, lastY = 0;
            for (int i = 0; i < m->m_nPathLen; i++) {
                // A fresh recorder for each step makes its first call that step's opening move.
                CRecordingDC dc;
                PaintPathStep(*m, i, &dc, RingWidth(*m), SlotAngle(*m), &a, &b, 350, 350);
                ASSERT_FALSE(dc.calls.empty()) << "size " << size << " step " << i;
                if (i > 0) {
                    EXPECT_EQ(dc.calls.front().x, lastX) << "size " << size << " step " << i;
                    EXPECT_EQ(dc.calls.front().y, lastY) << "size " << size << " step " << i;
                }
                for (const DcCall& c : dc.calls) {
                    if (c.kind == DcCall::Line) {
                        lastX = c.x;
                        lastY = c.y;
                    }
                }
            }
        }
    }
}

// A step makes exactly one move, so the moves beyond those of the walls count the steps drawn.
TEST(PathDrawing, OverlayPassDrawsTheShownSteps) {
    auto m = Generated(4, 11);
    const int L = m->m_nPathLen;
    struct Case {
        SolutionShown shown;
        int steps;
    };
    // The step number is the index of the last one drawn, so 0 draws one, 5 draws six and -1 none.
    // Numbers past the end of the path are held to its length: L + 7 still draws L.
    const Case cases[] = {
        {{false, SolveState::Drawing, 5}, 0}, {{true, SolveState::Hidden, 5}, 0},
        {{true, SolveState::Drawing, 0}, 1},  {{true, SolveState::Drawing, 5}, 6},
        {{true, SolveState::Erasing, -1}, 0}, {{true, SolveState::Erasing, L - 1}, L},
        {{true, SolveState::Shown, L}, L},    {{true, SolveState::Drawing, L + 7}, L},
    };
    auto walls = [&]() {
        CRecordingDC dc;
        PaintMaze(&dc, *m, TRUE, SolutionShown{}, 0, 0);
        return Count(dc.calls, DcCall::Move);
    }();
    for (const Case& c : cases) {
        CRecordingDC dc;
        PaintMaze(&dc, *m, TRUE, c.shown, 0, 0);
        EXPECT_EQ(Count(dc.calls, DcCall::Move) - walls, c.steps)
            << "state " << static_cast<int>(c.shown.state) << " step " << c.shown.step;
    }
}

}  // namespace
