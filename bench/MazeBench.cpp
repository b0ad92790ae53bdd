#include <benchmark/benchmark.h>

#include <memory>

#include "Maze.h"

namespace {

void BM_Generate(benchmark::State& state) {
    auto maze = std::make_unique<CMaze>();
    maze->m_nRings = 2 * static_cast<int>(state.range(0)) + 5;
    maze->Clear();
    uint32_t seed = 1;
    for (auto _ : state) {
        maze->GenerateFromSeed(seed++);
        benchmark::DoNotOptimize(maze->m_cell);
    }
}
BENCHMARK(BM_Generate)->Arg(1)->Arg(5)->Arg(9);

void BM_Solve(benchmark::State& state) {
    auto maze = std::make_unique<CMaze>();
    maze->m_nRings = 2 * static_cast<int>(state.range(0)) + 5;
    maze->Clear();
    maze->GenerateFromSeed(12345);
    for (auto _ : state) {
        maze->Solve();
        benchmark::DoNotOptimize(maze->m_path);
    }
}
BENCHMARK(BM_Solve)->Arg(1)->Arg(5)->Arg(9);

}  // namespace
