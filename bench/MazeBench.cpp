// SPDX-License-Identifier: MIT
#include <benchmark/benchmark.h>

#include <memory>

#include "Maze.h"
#include "MazeSizes.h"
#include "MazeStyle.h"
#include "PosterMaze.h"

namespace {

void BM_Generate(benchmark::State& state) {
    auto maze = std::make_unique<CMaze>();
    SetUpGrid(*maze, MazeRingsOfSize(static_cast<int>(state.range(0))));
    uint32_t seed = 1;
    for (auto _ : state) {
        maze->GenerateFromSeed(seed++);
        benchmark::DoNotOptimize(maze->m_cell);
    }
}
BENCHMARK(BM_Generate)->Arg(1)->Arg(5)->Arg(9);

void BM_Solve(benchmark::State& state) {
    auto maze = std::make_unique<CMaze>();
    SetUpGrid(*maze, MazeRingsOfSize(static_cast<int>(state.range(0))));
    maze->GenerateFromSeed(12345);
    for (auto _ : state) {
        maze->Solve();
        benchmark::DoNotOptimize(maze->m_path);
    }
}
BENCHMARK(BM_Solve)->Arg(1)->Arg(5)->Arg(9);

// A poster's maze, generated and solved as the batch tool makes it: 690
// maze rings are about a million cells (target: 50 ns a cell).
void BM_GenerateAndSolvePoster(benchmark::State& state) {
    auto maze = std::make_unique<CBigMaze>();
    maze->UseOwnRandom(true);
    uint32_t seed = 1;
    for (auto _ : state) {
        MakeSolvedMaze(*maze, static_cast<int>(state.range(0)), seed++);
        benchmark::DoNotOptimize(maze->m_nPathLen);
    }
    state.counters["cells"] = maze->m_nCellsToVisit;
    state.counters["ns/cell"] = benchmark::Counter(
        static_cast<double>(maze->m_nCellsToVisit) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateAndSolvePoster)
    ->Arg(100)
    ->Arg(400)
    ->Arg(690)
    ->Arg(1000)
    ->Unit(benchmark::kMillisecond);

// Every style at 690 maze rings, against the classic one above (target: no
// more than 1.5 times its time a cell), without loops and with a third of
// the dead ends opened; and each at the largest poster.
void BM_GenerateAndSolveStyle(benchmark::State& state) {
    auto maze = std::make_unique<CBigMaze>();
    maze->UseOwnRandom(true);
    maze->SetKind({kMazeStyles[state.range(1)], static_cast<int>(state.range(2))});
    state.SetLabel(StyleName(kMazeStyles[state.range(1)]));
    uint32_t seed = 1;
    for (auto _ : state) {
        MakeSolvedMaze(*maze, static_cast<int>(state.range(0)), seed++);
        benchmark::DoNotOptimize(maze->m_nPathLen);
    }
    state.counters["ns/cell"] = benchmark::Counter(
        static_cast<double>(maze->m_nCellsToVisit) * static_cast<double>(state.iterations()),
        benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_GenerateAndSolveStyle)
    ->ArgsProduct({{690}, {0, 1, 2, 3}, {0, 33}})
    ->ArgsProduct({{3000}, {0, 1, 2, 3}, {0}})
    ->Unit(benchmark::kMillisecond);

}  // namespace

namespace {

// The same generation with a source that costs next to nothing, to show how
// much of the time is the standard library's rand().
class CheapRandom : public CMazeRandom {
public:
    void Seed(uint32_t seed) override { m_state = seed; }
    int Next() override {
        m_state = m_state * 1103515245u + 12345u;
        return static_cast<int>((m_state >> 16) & 0x7fff);
    }

private:
    uint32_t m_state = 1;
};

void BM_GenerateCheapRandom(benchmark::State& state) {
    CheapRandom source;
    auto maze = std::make_unique<CMaze>();
    maze->SetRandomSource(&source);
    SetUpGrid(*maze, MazeRingsOfSize(static_cast<int>(state.range(0))));
    uint32_t seed = 1;
    for (auto _ : state) {
        maze->GenerateFromSeed(seed++);
        benchmark::DoNotOptimize(maze->m_cell);
    }
}
BENCHMARK(BM_GenerateCheapRandom)->Arg(9);

}  // namespace
