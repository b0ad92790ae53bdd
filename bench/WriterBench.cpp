// SPDX-License-Identifier: MIT
// The picture writers against the floors under them: a 690-ring poster's SVG
// against writing the same bytes to the disk, its 8192-pixel PNG against
// zlib alone on the same rows. The maze is made once, outside the timing:
// what is timed is the writer, from the drawing to the file on the disk.
// Then the same as whole processes, the tool's and the floor's taken in
// turns: the tool's includes making the maze, which the floor's has not.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <png.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <chrono>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Maze.h"
#include "MazeSizes.h"
#include "PosterMaze.h"
#include "RasterPictures.h"
#include "SvgWallsAhead.h"

namespace {

constexpr int kRings = 690;
constexpr int kPixels = 8192;

struct Poster {
    CBigMaze maze;
    MazeInk ink;
    SolutionShown shown;
    std::string folder;

    Poster() {
        maze.UseOwnRandom(true);
        MakeSolvedMaze(maze, kRings, 5);
        ink = WithWallWidth(kColourInk, maze, kLargeMazeWallFraction);
        shown = {true, SolveState::Shown, maze.m_nPathLen};
        char name[] = "/tmp/quenmar-writer-XXXXXX";
        if (mkdtemp(name)) {
            folder = name;
        }
    }
    // The posters and their copies go with the folder: tens of megabytes.
    ~Poster() {
        if (!folder.empty()) {
            std::error_code ignored;
            std::filesystem::remove_all(folder, ignored);
        }
    }
    // Where no folder could be made, no path: every writer then says so.
    std::string Path(const char* name) const {
        return folder.empty() ? std::string() : folder + "/" + name;
    }
    bool Write(const std::string& path) const {
        RasterWriter writer(kPixels);
        writer.DrawSvgWallsWith(DrawPosterWalls);
        std::string error;
        return writer.Write(maze, TRUE, shown, ink, path, error, nullptr);
    }
};

const Poster& ThePoster() {
    static const Poster poster;
    return poster;
}

std::vector<char> ReadAll(const std::string& path) {
    std::vector<char> bytes;
    if (std::FILE* in = std::fopen(path.c_str(), "rb")) {
        char chunk[1 << 16];
        for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) {
            bytes.insert(bytes.end(), chunk, chunk + n);
        }
        std::fclose(in);
    }
    return bytes;
}

// The same bytes written and synced, as `dd conv=fsync` does.
bool WriteBytes(const std::string& path, const std::vector<char>& bytes) {
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) {
        return false;
    }
    bool ok = true;
    for (size_t done = 0; ok && done < bytes.size();) {
        const ssize_t n =
            write(fd, bytes.data() + done, std::min<size_t>(1 << 20, bytes.size() - done));
        ok = n > 0;
        done += ok ? static_cast<size_t>(n) : 0;
    }
    ok = ok && fsync(fd) == 0;
    return close(fd) == 0 && ok;
}

// The poster drawn and written whole, in the format its name asks for.
void BM_PosterWriter(benchmark::State& state, const char* name) {
    const Poster& p = ThePoster();
    const std::string path = p.Path(name);
    for (auto _ : state) {
        if (!p.Write(path)) {
            state.SkipWithError("the picture was not written");
        }
    }
}
BENCHMARK_CAPTURE(BM_PosterWriter, Svg, "poster.svg")->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK_CAPTURE(BM_PosterWriter, Png, "poster.png")->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PosterSvgSameBytes(benchmark::State& state) {
    const Poster& p = ThePoster();
    const std::string made = p.Path("made.svg");
    p.Write(made);
    const std::vector<char> bytes = ReadAll(made);
    const std::string path = p.Path("copy.svg");
    for (auto _ : state) {
        if (bytes.empty() || !WriteBytes(path, bytes)) {
            state.SkipWithError("the bytes were not written");
        }
    }
    state.counters["MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_PosterSvgSameBytes)->Unit(benchmark::kMillisecond)->UseRealTime();

// A PNG's rows as its compressed stream holds them: each a filter byte and
// the packed pixels, read back without unpacking.
std::vector<unsigned char> FileRows(const std::string& path) {
    std::vector<unsigned char> rows;
    std::FILE* in = std::fopen(path.c_str(), "rb");
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (in && info && !setjmp(png_jmpbuf(png))) {
        png_init_io(png, in);
        png_read_info(png, info);
        const size_t rowBytes = png_get_rowbytes(png, info);
        std::vector<unsigned char> row(rowBytes);
        for (png_uint_32 y = 0; y < png_get_image_height(png, info); y++) {
            png_read_row(png, row.data(), nullptr);
            rows.push_back(0);  // no filter, as the writer sets it
            rows.insert(rows.end(), row.begin(), row.end());
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    if (in) {
        std::fclose(in);
    }
    return rows;
}

// The poster's own rows, read back from its file, compressed by zlib as the
// encoder sets it (level 1, each row a filter byte and its packed pixels)
// and written and synced: all a PNG writer cannot avoid.
void BM_PosterPngZlibAlone(benchmark::State& state) {
    const Poster& p = ThePoster();
    const std::string made = p.Path("made.png");
    p.Write(made);
    const std::vector<unsigned char> rows = FileRows(made);
    const std::string path = p.Path("zlib.out");
    std::vector<char> out(compressBound(rows.size()));
    for (auto _ : state) {
        uLongf size = out.size();
        if (rows.empty() || compress2(reinterpret_cast<Bytef*>(out.data()), &size, rows.data(),
                                      rows.size(), 1) != Z_OK) {
            state.SkipWithError("zlib failed");
            break;
        }
        if (!WriteBytes(path, std::vector<char>(out.begin(), out.begin() + size))) {
            state.SkipWithError("the bytes were not written");
        }
    }
    state.counters["rows_MB"] = static_cast<double>(rows.size()) / 1e6;
}
BENCHMARK(BM_PosterPngZlibAlone)->Unit(benchmark::kMillisecond)->UseRealTime();

// A process run start to exit: its seconds, or a negative number when it
// could not be started or failed.
double SecondsOf(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    const auto start = std::chrono::steady_clock::now();
    pid_t child = 0;
    int status = 0;
    if (posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0 ||
        waitpid(child, &status, 0) != child || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// The tool making and writing the poster, against its floor as a process:
// `dd` writing the SVG's bytes and syncing them, or zlib alone on the PNG's
// rows, each pair run in turn so that a machine's drift touches both alike.
// The time is the tool's; the counters give both medians and the median of
// the pairs' ratios.
void BM_PosterProcessAgainstFloor(benchmark::State& state, const char* name) {
    const Poster& p = ThePoster();
    const std::string path = p.Path(name);
    const std::vector<std::string> tool = {QUENMAR_CLI_PATH,
                                           "--rings",
                                           std::to_string(kRings),
                                           "--seed",
                                           "5",
                                           "--solution",
                                           "--pixels",
                                           std::to_string(kPixels),
                                           "--quiet",
                                           "--out",
                                           path};
    std::vector<std::string> floor;
    if (SecondsOf(tool) < 0) {
        state.SkipWithError("the tool did not write the poster");
        return;
    }
    if (std::string(name).ends_with(".svg")) {
        floor = {"dd",    "if=" + path, "of=" + p.Path("floor.out"),
                 "bs=1M", "conv=fsync", "status=none"};
    } else {
        const std::vector<unsigned char> rows = FileRows(path);
        const std::string rowsPath = p.Path("rows.bin");
        if (!WriteBytes(rowsPath, std::vector<char>(rows.begin(), rows.end()))) {
            state.SkipWithError("the rows were not written");
            return;
        }
        floor = {ZLIB_ALONE_PATH, rowsPath, p.Path("floor.out")};
    }
    std::vector<double> tools, floors, ratios;
    for (auto _ : state) {
        const double f = SecondsOf(floor);
        const double t = SecondsOf(tool);
        if (f <= 0 || t <= 0) {
            state.SkipWithError("a process failed");
            break;
        }
        state.SetIterationTime(t);
        tools.push_back(t);
        floors.push_back(f);
        ratios.push_back(t / f);
    }
    state.counters["tool_ms"] = Median(tools) * 1e3;
    state.counters["floor_ms"] = Median(floors) * 1e3;
    state.counters["ratio"] = Median(ratios);
}
BENCHMARK_CAPTURE(BM_PosterProcessAgainstFloor, Svg, "process.svg")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(21);
BENCHMARK_CAPTURE(BM_PosterProcessAgainstFloor, Png, "process.png")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(11);

}  // namespace
