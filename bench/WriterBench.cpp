// The picture writers against the floors under them: a 690-ring poster's SVG
// against writing the same bytes to the disk, its 8192-pixel PNG against
// zlib alone on the same rows. The maze is made once, outside the timing:
// what is timed is the writer, from the drawing to the file on the disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <png.h>
#include <unistd.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "Maze.h"
#include "MazeSizes.h"
#include "RasterPictures.h"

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
        shown = {TRUE, SolveState::Shown, maze.m_nPathLen};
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
        RasterCanvas canvas(kPixels);
        std::string error;
        return canvas.Write(maze, TRUE, shown, ink, path, error, nullptr);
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

}  // namespace
