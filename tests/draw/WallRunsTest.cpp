// SPDX-License-Identifier: MIT
// The walls come out as runs: along the rings ring by ring and round each
// ring from the top, on the slot boundaries slot by slot and outward in
// each; however many slots and rings the grid has and however little of
// them a canvas shows.
#include <gtest/gtest.h>

#include <random>
#include <tuple>
#include <utility>
#include <vector>

#include "MazeDrawing.h"

namespace {

// Just what the wall drawing reads of a maze: its size and which slot
// boundaries have a wall.
struct WallGrid final : MazeFace {
    WallGrid(int rings, int slots, std::vector<int32_t> span, std::vector<char> ccw,
             std::vector<char> in)
        : m_nRings(rings),
          m_nSlots(slots),
          m_span(std::move(span)),
          walls(std::move(ccw)),
          wallsIn(std::move(in)) {}
    int m_nRings;
    int m_nSlots;
    std::vector<int32_t> m_span;
    std::vector<char> walls;    // [ring][slot], on the line where the slot starts
    std::vector<char> wallsIn;  // [ring][slot], along the ring's inner edge
    int Rings() const override { return m_nRings; }
    int Slots() const override { return m_nSlots; }
    const int32_t* Spans() const override { return m_span.data(); }
    int CellsToVisit() const override { return 0; }
    int RouteLength() const override { return 0; }
    const PathStep* Route() const override { return nullptr; }
    int HasWallCcw(int slot, int ring) const {
        return walls[static_cast<size_t>(ring) * m_nSlots + slot];
    }
    int HasWallIn(int slot, int ring) const {
        return wallsIn[static_cast<size_t>(ring) * m_nSlots + slot];
    }
    uint64_t WallsIn(int ring, int first, int count) const override {
        return Bits(first, count, [&](int s) { return HasWallIn(s, ring); });
    }
    uint64_t WallsCcw(int ring, int first, int count) const override {
        return Bits(first, count, [&](int s) { return HasWallCcw(s, ring); });
    }
    void WallsCcw(int fromRing, int toRing, int first, int count, uint64_t rows[]) const override {
        for (int r = fromRing; r < toRing; r++) {
            rows[r - fromRing] = WallsCcw(r, first, count);
        }
    }
    template <class Has>
    static uint64_t Bits(int first, int count, Has has) {
        uint64_t bits = 0;
        for (int i = 0; i < count; i++) {
            bits |= static_cast<uint64_t>(has(first + i)) << i;
        }
        return bits;
    }
};

using Run = std::tuple<int, int, int>;  // slot, first ring, ring past the last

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
}

// What a canvas holding part of the picture shows of a ring: all of it, or two stretches.
int ShownOfRing(int slots, int hiddenEvery, SlotSpan spans[2]) {
    if (hiddenEvery == 0) {
        spans[0] = {0, slots};
        return 1;
    }
    spans[0] = {3, slots / 2 + 1};
    spans[1] = {slots / 2 + 7, slots - 1};
    return 2;
}

class RunCanvas final : public MazeCanvas {
public:
    explicit RunCanvas(int hiddenEvery = 0) : m_hiddenEvery(hiddenEvery) {}
    std::vector<Run> runs;
    std::vector<Run> arcs;  // radius, first slot, slots
    void SetPen(const Pen&) override {}
    void RingWalls(double radius, int from, int count) override {
        arcs.emplace_back(static_cast<int>(radius), from, count);
    }
    void RadialWalls(int slot, int from, int to, int) override {
        runs.emplace_back(slot, from, to);
    }
    void Radial(int, double, double) override {}
    void MoveTo(double, double) override {}
    void LineTo(double, double) override {}
    SlotSpan ShownRings(int slot, int, int rings) override {
        return Shown(slot, rings, m_hiddenEvery);
    }
    int ShownArcs(double, int slots, SlotSpan spans[2]) override {
        return ShownOfRing(slots, m_hiddenEvery, spans);
    }

private:
    int m_hiddenEvery;
};

// Each ring read round its slots, one run for each unbroken stretch of
// walls within what is shown.
std::vector<Run> ArcsByReadingEachRing(const WallGrid& grid, int ringWidth, int hiddenEvery) {
    std::vector<Run> arcs;
    for (int r = 0; r < grid.m_nRings; r++) {
        SlotSpan spans[2];
        const int n = ShownOfRing(grid.m_nSlots, hiddenEvery, spans);
        for (int i = 0; i < n; i++) {
            for (int s = spans[i].from; s < spans[i].to; s++) {
                if (grid.HasWallIn(s, r) && (s == spans[i].from || !grid.HasWallIn(s - 1, r))) {
                    int end = s;
                    while (end < spans[i].to && grid.HasWallIn(end, r)) {
                        end++;
                    }
                    arcs.emplace_back(r * ringWidth, s, end - s);
                }
            }
        }
    }
    return arcs;
}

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
                  std::vector<char>(static_cast<size_t>(rings) * slots),
                  std::vector<char>(static_cast<size_t>(rings) * slots)};
    std::mt19937 random(seed);
    std::bernoulli_distribution wall(wallChance);
    for (char& w : grid.walls) {
        w = wall(random);
    }
    for (char& w : grid.wallsIn) {
        w = wall(random);
    }
    return grid;
}

TEST(WallRuns, TheRunsOfEveryRingAndSlotInOrderWhateverTheGridsSize) {
    struct Case {
        int rings, slots;
        double wallChance;
        unsigned seed;
    };
    // Rings of 64 slots, of some not a multiple of 64, runs across 64
    // slots; the window's grid; slots that do not fill a whole block; runs
    // across 64 rings; a grid of every wall and one of none; more rings than
    // any poster has.
    const Case cases[] = {{40, 64, 0.5, 8},  {12, 200, 0.8, 9}, {12, 256, 0.97, 10},
                          {40, 128, 0.5, 1}, {200, 20, 0.7, 2}, {130, 16, 0.95, 3},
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
            drawing::DrawRingWalls(canvas, grid);
            EXPECT_EQ(canvas.arcs, ArcsByReadingEachRing(grid, RingWidth(grid), hiddenEvery));
        }
    }
}

}  // namespace
