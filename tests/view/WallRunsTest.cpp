// The radial walls come out as runs, slot by slot and ring outward in each
// slot, however many slots and rings the grid has and however little of
// them a canvas shows.
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <vector>

#include "MazeDrawing.h"

namespace {

// Just what the wall drawing reads of a maze: its size and which slot
// boundaries have a wall.
struct WallGrid {
    int m_nRings;
    int m_nSlots;
    std::vector<int32_t> m_span;
    std::vector<char> walls;  // [ring][slot]
    int HasWallCcw(int slot, int ring) const {
        return walls[static_cast<size_t>(ring) * m_nSlots + slot];
    }
};

using Run = std::tuple<int, int, int>;

// What a canvas holding part of the picture shows of a slot boundary's
// rings: none of every so many slots, a stretch from inside to outside of
// others, all of the rest.
SlotSpan Shown(int slot, int rings, int hiddenEvery) {
    if (hiddenEvery == 0) {
        return {0, rings};
    }
    if (slot % hiddenEvery == 0) {
        return {0, 0};
    }
    return slot % hiddenEvery == 1 ? SlotSpan{rings / 3, rings - 5} : SlotSpan{0, rings};
}  // slot, first ring, ring past the last

class RunCanvas final : public MazeCanvas {
public:
    explicit RunCanvas(int hiddenEvery = 0) : m_hiddenEvery(hiddenEvery) {}
    std::vector<Run> runs;
    void SetPen(const Pen&) override {}
    void RingWalls(double, int, int) override {}
    void RadialWalls(int slot, int from, int to, int) override {
        runs.emplace_back(slot, from, to);
    }
    void Radial(int, double, double) override {}
    void MoveTo(double, double) override {}
    void LineTo(double, double) override {}
    SlotSpan ShownRings(int slot, int, int rings) override {
        return Shown(slot, rings, m_hiddenEvery);
    }

private:
    int m_hiddenEvery;
};

// Each slot read down its rings, one run for each unbroken stretch of walls.
std::vector<Run> RunsByReadingEachSlot(const WallGrid& grid, int hiddenEvery) {
    std::vector<Run> runs;
    for (int s = 0; s < grid.m_nSlots; s++) {
        const SlotSpan shown = Shown(s, grid.m_nRings, hiddenEvery);
        for (int r = shown.from; r < shown.to; r++) {
            if (grid.HasWallCcw(s, r) && (r == shown.from || !grid.HasWallCcw(s, r - 1))) {
                int end = r;
                while (end < shown.to && grid.HasWallCcw(s, end)) {
                    end++;
                }
                runs.emplace_back(s, r, end);
            }
        }
    }
    return runs;
}

WallGrid Grid(int rings, int slots, double wallChance, unsigned seed) {
    WallGrid grid{rings, slots, std::vector<int32_t>(static_cast<size_t>(rings), 1),
                  std::vector<char>(static_cast<size_t>(rings) * slots)};
    std::mt19937 random(seed);
    std::bernoulli_distribution wall(wallChance);
    for (char& w : grid.walls) {
        w = wall(random);
    }
    return grid;
}

TEST(WallRuns, TheRunsOfEverySlotInSlotOrderWhateverTheGridsSize) {
    struct Case {
        int rings, slots;
        double wallChance;
        unsigned seed;
    };
    // The window's grid; slots that do not fill a whole block; runs across
    // 64 rings; a grid of every wall and one of none; more rings than any
    // poster has.
    const Case cases[] = {{40, 128, 0.5, 1}, {200, 20, 0.7, 2}, {130, 16, 0.95, 3},
                          {70, 33, 1.0, 4},  {70, 33, 0.0, 5},  {3100, 16, 0.6, 6},
                          {3100, 5, 1.0, 7}};
    for (const Case& c : cases) {
        for (const int hiddenEvery : {0, 3}) {
            SCOPED_TRACE(testing::Message() << c.rings << " rings, " << c.slots << " slots, "
                                            << "slots shown in part every " << hiddenEvery);
            const WallGrid grid = Grid(c.rings, c.slots, c.wallChance, c.seed);
            RunCanvas canvas(hiddenEvery);
            drawing::DrawRadialWalls(canvas, grid);
            EXPECT_EQ(canvas.runs, RunsByReadingEachSlot(grid, hiddenEvery));
        }
    }
}

}  // namespace
