// SPDX-License-Identifier: MIT
// The batch tool's big jobs: a class worksheet and folders of pictures.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <QDir>
#include <QTemporaryDir>
#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "Batch.h"
#include "Documents.h"
#include "Resources.h"

namespace {

// 100 size-9 mazes from seed 1 with their answers, as a worksheet the
// options lay out.
void WriteWorksheet(benchmark::State& state, CliOptions o) {
    QTemporaryDir dir;
    o.mazeRings = MazeRingsOfSize(9);
    o.count = 100;
    o.seed = 1;
    o.answers = true;
    o.worksheet = dir.filePath("sheet.pdf").toStdString();
    for (auto _ : state) {
        std::string error;
        if (!RunBatch(o, kDrawnWriters, nullptr, nullptr, error)) {
            state.SkipWithError(error.c_str());
        }
    }
}

void BM_Worksheet100Size9WithAnswers(benchmark::State& state) {
    CliOptions o;
    o.caption = true;
    WriteWorksheet(state, o);
}
BENCHMARK(BM_Worksheet100Size9WithAnswers)->Unit(benchmark::kMillisecond)->Iterations(3);

// The same 100 mazes as a book, four a page with a title and name line, the
// answers six a page (target: no more than 1.5 times the worksheet above).
void BM_Book100Size9FourAPageWithAnswers(benchmark::State& state) {
    CliOptions o;
    o.perPage = 4;
    o.title = "Round mazes";
    o.instructions = "Find the way from the centre to the exit.";
    o.nameLine = true;
    WriteWorksheet(state, o);
}
BENCHMARK(BM_Book100Size9FourAPageWithAnswers)->Unit(benchmark::kMillisecond)->Iterations(3);

// A folder of size-9 pictures, from seed 1, in the format the name gives,
// drawn with that many threads (0: one a core).
void MakePictures(benchmark::State& state, const char* name, int count, int jobs = 0) {
    QTemporaryDir dir;
    CliOptions o;
    o.mazeRings = MazeRingsOfSize(9);
    o.count = count;
    o.seed = 1;
    o.out = dir.filePath(name).toStdString();
    o.jobs = jobs;
    for (auto _ : state) {
        std::string error;
        if (!RunBatch(o, kDrawnWriters, nullptr, nullptr, error)) {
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

// One poster of 690 rings (1,062,064 cells) with its solution: the grid
// made, the maze generated, solved and drawn, the file written. The peak is
// the process's largest memory so far: run one at a time for each one's own.
void BM_Poster(benchmark::State& state, const char* name, int rings) {
    QTemporaryDir dir;
    CliOptions o;
    o.mazeRings = rings;
    o.seed = 5;
    o.solution = true;
    o.pixels = 8192;
    o.out = dir.filePath(name).toStdString();
    for (auto _ : state) {
        std::string error;
        if (!RunBatch(o, kDrawnWriters, nullptr, nullptr, error)) {
            state.SkipWithError(error.c_str());
        }
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024;
}

// The same 100 pictures as the batch tool itself writes them, without the
// window system's libraries: what `quenmar-cli --count 100` does.
void BM_Quick100Size9(benchmark::State& state, const char* name) {
    QTemporaryDir dir;
    CliOptions o;
    o.mazeRings = MazeRingsOfSize(9);
    o.count = 100;
    o.seed = 1;
    o.out = dir.filePath(name).toStdString();
    for (auto _ : state) {
        std::string error;
        if (!RunBatch(o, kQuickWriters, nullptr, nullptr, error)) {
            state.SkipWithError(error.c_str());
        }
    }
}
BENCHMARK_CAPTURE(BM_Quick100Size9, Bmp, "maze.bmp")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_Quick100Size9, Png, "maze.png")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5)
    ->UseRealTime();

// Seconds to write count SVG pictures of the default size on that many
// threads (0: one a core), into a folder of their own.
double SecondsForSvgs(int count, int jobs) {
    QTemporaryDir dir;
    CliOptions o;
    o.count = count;
    o.seed = 1;
    o.jobs = jobs;
    o.out = dir.filePath("maze.svg").toStdString();
    std::string error;
    const auto start = std::chrono::steady_clock::now();
    RunBatch(o, kQuickWriters, nullptr, nullptr, error);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The median of a/b over pairs run in turns, so a machine's drift falls on both.
double PairedRatio(int pairs, const std::function<double()>& a, const std::function<double()>& b) {
    std::vector<double> ratios;
    for (int i = 0; i < pairs; i++) {
        const double first = a();
        ratios.push_back(first / b());
    }
    std::sort(ratios.begin(), ratios.end());
    return ratios[ratios.size() / 2];
}

// A small batch on every core ends when its last picture is named, not up to
// a polling interval later: 10 pictures on all cores take at most 1.1 times
// as long as on one (the counter all_over_one).
void BM_TenSvgsOnAllCoresAgainstOne(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["all_over_one"] = PairedRatio(
            21, [] { return SecondsForSvgs(10, 0); }, [] { return SecondsForSvgs(10, 1); });
    }
}
BENCHMARK(BM_TenSvgsOnAllCoresAgainstOne)->Unit(benchmark::kMillisecond)->Iterations(1);

// How much faster 1,000 small SVGs are on 14 threads than on one (the
// counter speedup; aimed at 6 or more where 14 cores are free).
void BM_ThousandSvgsOn14ThreadsAgainstOne(benchmark::State& state) {
    for (auto _ : state) {
        state.counters["speedup"] = PairedRatio(
            5, [] { return SecondsForSvgs(1000, 1); }, [] { return SecondsForSvgs(1000, 14); });
    }
}
BENCHMARK(BM_ThousandSvgsOn14ThreadsAgainstOne)->Unit(benchmark::kMillisecond)->Iterations(1);

// The tool run as a process, start to exit, for one size-9 picture of seed
// `seed`: what a person waits for when they ask for one.
bool RunTool(const std::string& out, int seed) {
    const std::string seedText = std::to_string(seed);
    const char* argv[] = {QUENMAR_CLI_PATH, "--size", "9",         "--seed", seedText.c_str(),
                          "--quiet",        "--out",  out.c_str(), nullptr};
    pid_t child = 0;
    int status = 0;
    return posix_spawn(&child, argv[0], nullptr, nullptr, const_cast<char**>(argv), environ) == 0 &&
           waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void BM_OneWholeProcess(benchmark::State& state, const char* name) {
    QTemporaryDir dir;
    const std::string out = dir.filePath(name).toStdString();
    for (auto _ : state) {
        if (!RunTool(out, 7)) {
            state.SkipWithError("the tool did not run");
            break;
        }
    }
}
BENCHMARK_CAPTURE(BM_OneWholeProcess, Svg, "one.svg")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OneWholeProcess, Bmp, "one.bmp")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_OneWholeProcess, Png, "one.png")->Unit(benchmark::kMillisecond)->UseRealTime();

// 100 pictures as 100 runs of the tool, one after another, as a script that
// calls it in a loop makes them.
void BM_HundredProcesses(benchmark::State& state, const char* extension) {
    QTemporaryDir dir;
    for (auto _ : state) {
        for (int k = 1; k <= 100; k++) {
            const std::string out =
                dir.filePath(QString("m%1.%2").arg(k).arg(extension)).toStdString();
            if (!RunTool(out, k)) {
                state.SkipWithError("the tool did not run");
                return;
            }
        }
    }
}
BENCHMARK_CAPTURE(BM_HundredProcesses, Bmp, "bmp")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();
BENCHMARK_CAPTURE(BM_HundredProcesses, Png, "png")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3)
    ->UseRealTime();

struct Poster {
    const char* name;
    const char* file;
    int rings;
    int iterations;
};
// 2100 rings: 10.3 million cells, a 200 MB drawing.
constexpr Poster kPosters[] = {{"BM_Poster400RingsSvg", "poster.svg", 400, 3},
                               {"BM_Poster690RingsSvg", "poster.svg", 690, 3},
                               {"BM_Poster690RingsPng8192", "poster.png", 690, 3},
                               {"BM_Poster690RingsPdf", "poster.pdf", 690, 3},
                               {"BM_Poster2100RingsSvg", "poster.svg", 2100, 1}};

}  // namespace

int main(int argc, char** argv) {
    AfxToolInit(argc, argv, QuenmarResources());
    for (const Poster& p : kPosters) {
        benchmark::RegisterBenchmark(p.name, BM_Poster, p.file, p.rings)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(p.iterations)
            ->UseRealTime();
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
