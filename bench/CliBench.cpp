// The batch tool's big jobs: a class worksheet and folders of pictures.
#include <benchmark/benchmark.h>

#include <QDir>
#include <QTemporaryDir>

#include "Batch.h"
#include "Documents.h"
#include "Resources.h"

namespace {

void BM_Worksheet100Size9WithAnswers(benchmark::State& state) {
    QTemporaryDir dir;
    CliOptions o;
    o.size = 9;
    o.mazeRings = MazeRingsOfSize(9);
    o.count = 100;
    o.seed = 1;
    o.answers = true;
    o.caption = true;
    o.worksheet = dir.filePath("sheet.pdf").toStdString();
    for (auto _ : state) {
        std::string error;
        if (!RunBatch(o, nullptr, nullptr, error)) {
            state.SkipWithError(error.c_str());
        }
    }
}
BENCHMARK(BM_Worksheet100Size9WithAnswers)->Unit(benchmark::kMillisecond)->Iterations(3);

// A folder of size-9 pictures, from seed 1, in the format the name gives,
// drawn with that many threads (0: one a core).
void MakePictures(benchmark::State& state, const char* name, int count, int jobs = 0) {
    QTemporaryDir dir;
    CliOptions o;
    o.size = 9;
    o.mazeRings = MazeRingsOfSize(9);
    o.count = count;
    o.seed = 1;
    o.out = dir.filePath(name).toStdString();
    o.jobs = jobs;
    for (auto _ : state) {
        std::string error;
        if (!RunBatch(o, nullptr, nullptr, error)) {
            state.SkipWithError(error.c_str());
        }
    }
}

void BM_Bmp100Size9(benchmark::State& state) {
    MakePictures(state, "maze.bmp", 100);
}
BENCHMARK(BM_Bmp100Size9)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_Png1000Size9At700(benchmark::State& state) {
    MakePictures(state, "maze.png", 1000);
}
BENCHMARK(BM_Png1000Size9At700)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

void BM_Png1000Size9At700OneAtATime(benchmark::State& state) {
    MakePictures(state, "maze.png", 1000, 1);
}
BENCHMARK(BM_Png1000Size9At700OneAtATime)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

void BM_Svg100Size9(benchmark::State& state) {
    MakePictures(state, "maze.svg", 100);
}
BENCHMARK(BM_Svg100Size9)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
    AfxToolInit(argc, argv, QuenmarResources());
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
