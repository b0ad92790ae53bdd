#include "CliOptions.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iterator>

#include "BatchParts.h"
#include "WholeNumber.h"

namespace {

// Digits with at most one decimal point among them: "0.1", ".25", "0.5".
bool ReadFraction(const char* text, double& value) {
    if (!text || !*text) {
        return false;
    }
    int points = 0, digits = 0;
    for (const char* c = text; *c; c++) {
        if (*c == '.') {
            points++;
        } else if (*c >= '0' && *c <= '9') {
            digits++;
        } else {
            return false;
        }
    }
    if (points > 1 || digits == 0) {
        return false;
    }
    value = std::strtod(text, nullptr);
    return true;
}

}  // namespace

bool ParseOptions(int argc, const char* const* argv, CliOptions& o, std::string& error) {
    bool sizeGiven = false;
    bool ringsGiven = false;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        // Options with a value take it from the next argument or after '='.
        std::string name = arg;
        const char* value = nullptr;
        std::string inlineValue;
        if (const size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
            name = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
            value = inlineValue.c_str();
        }
        auto next = [&]() -> const char* {
            if (value) {
                return value;
            }
            return i + 1 < argc ? argv[++i] : nullptr;
        };
        long long n = 0;
        static const char* const kFlags[] = {"--help",    "-h",        "--version", "--solution",
                                             "--answers", "--caption", "--quiet",   "-q"};
        if (value && std::find(std::begin(kFlags), std::end(kFlags), name) != std::end(kFlags)) {
            error = name + " takes no value";
            return false;
        }
        if (name == "--help" || name == "-h") {
            o.help = true;
        } else if (name == "--version") {
            o.version = true;
        } else if (name == "--size") {
            if (!ReadWholeNumber(next(), kSmallestSize, kLargestSize, n)) {
                error = "--size takes a whole number from 1 to 9";
                return false;
            }
            o.size = static_cast<int>(n);
            o.mazeRings = MazeRingsOfSize(o.size);
            sizeGiven = true;
        } else if (name == "--rings") {
            if (!ReadWholeNumber(next(), kMinMazeRings, kMaxMazeRings, n)) {
                error = "--rings takes a whole number of maze rings from 1 to 1000";
                return false;
            }
            o.mazeRings = static_cast<int>(n);
            o.size = 0;
            ringsGiven = true;
        } else if (name == "--count") {
            if (!ReadWholeNumber(next(), 1, kMaxCount, n)) {
                error = "--count takes a whole number from 1 to 10000";
                return false;
            }
            o.count = static_cast<int>(n);
        } else if (name == "--jobs" || name == "-j") {
            if (!ReadWholeNumber(next(), 1, 16, n)) {
                error = "--jobs takes a whole number from 1 to 16";
                return false;
            }
            o.jobs = static_cast<int>(n);
        } else if (name == "--seed") {
            if (!ReadWholeNumber(next(), 0, 0xFFFFFFFFll, n)) {
                error = "--seed takes a whole number from 0 to 4294967295";
                return false;
            }
            o.seed = static_cast<uint32_t>(n);
        } else if (name == "--out" || name == "-o") {
            const char* v = next();
            if (!v || !*v) {
                error = "--out needs a file name";
                return false;
            }
            o.out = v;
        } else if (name == "--worksheet") {
            const char* v = next();
            if (!v || !*v) {
                error = "--worksheet needs a file name ending in .pdf";
                return false;
            }
            o.worksheet = v;
        } else if (name == "--pixels") {
            if (!ReadWholeNumber(next(), kFewestPixels, kMostPixels, n)) {
                error = "--pixels takes a whole number from 16 to 8192";
                return false;
            }
            o.pixels = static_cast<int>(n);
            o.pixelsGiven = true;
        } else if (name == "--paper") {
            const char* v = next();
            if (v && std::strcmp(v, "a4") == 0) {
                o.paper = PaperSize::A4;
            } else if (v && std::strcmp(v, "letter") == 0) {
                o.paper = PaperSize::Letter;
            } else {
                error = "--paper takes a4 or letter";
                return false;
            }
        } else if (name == "--wall-width") {
            double f = 0;
            if (!ReadFraction(next(), f) || f < kThinnestWalls || f > kBoldestWalls) {
                error = "--wall-width takes a number from 0.05 to 0.5 (of the ring width)";
                return false;
            }
            o.wallWidth = f;
        } else if (name == "--ink") {
            const char* v = next();
            if (v && std::strcmp(v, "colour") == 0) {
                o.ink = Ink::Colour;
            } else if (v && std::strcmp(v, "black") == 0) {
                o.ink = Ink::Black;
            } else if (v && std::strcmp(v, "contrast") == 0) {
                o.ink = Ink::Contrast;
            } else {
                error = "--ink takes colour, black or contrast";
                return false;
            }
        } else if (name == "--solution") {
            o.solution = true;
        } else if (name == "--answers") {
            o.answers = true;
        } else if (name == "--caption") {
            o.caption = true;
        } else if (name == "--quiet" || name == "-q") {
            o.quiet = true;
        } else {
            error = "unknown option " + arg + " (see --help)";
            return false;
        }
    }
    if (o.help || o.version) {
        return true;
    }
    if (sizeGiven && ringsGiven) {
        error = "give either --size or --rings, not both";
        return false;
    }
    if (o.out.empty() && o.worksheet.empty()) {
        error = "nothing to write: give --out FILE or --worksheet FILE.pdf (see --help)";
        return false;
    }
    if (o.answers && o.worksheet.empty()) {
        error = "--answers goes with --worksheet";
        return false;
    }
    if (!o.pixelsGiven) {
        // Large enough to show every passage of a big maze.
        o.pixels = std::clamp(SmallestPixels(o), kBitmapSide, kMostPixels);
    }
    return true;
}

const char* UsageText() {
    return R"(Usage: quenmar-cli [OPTION]... --out FILE | --worksheet FILE.pdf

Generates round mazes without a window and writes them as pictures or as a
printable worksheet.

What to make:
  --size N          maze size 1 to 9, as in the window (default 5)
  --rings N         or the number of maze rings directly, 1 to 1000 (up to 37
                    as in the window; more make a poster)
  --count N         how many mazes, 1 to 10000 (default 1)
  --seed S          the first maze's seed; maze k uses S + k - 1, so any maze
                    of a batch can be made again alone. Without it every
                    maze gets a fresh random seed, and the seeds are printed.
  --solution        draw the solution on the pictures

Where to write:
  --out FILE        one picture per maze; the format comes from the ending:
                    .bmp (700 x 700, as the window saves), .png, .svg, .pdf.
                    With --count above 1 the files are numbered: FILE-001.png
  --pixels N        the size of a PNG picture, 16 to 8192 (default 700,
                    or as large as a big maze needs)
  --worksheet FILE.pdf
                    all mazes in one PDF, a maze a page, placed as the window
                    prints them
  --answers         add a solution page for every maze after the puzzles
  --caption         write the maze's number, size and seed under it
  --paper a4|letter the worksheet's paper (default a4)
  --wall-width F    the walls' thickness as a fraction of the ring width,
                    0.05 to 0.5; the route follows (default: as the window,
                    and 0.3 above its 20 rings)
  --ink colour|black|contrast
                    black prints well without colour; contrast is dark walls
                    and a blue and a vermilion route that every eye tells
                    apart (default colour)

Other:
  --jobs N          pictures drawn at once, 1 to 16 (default: one a processor
                    core); the files are the same whatever the number
  --quiet           print no seeds and no progress (a big batch shows its
                    progress on a terminal as one line redrawn in place)
  --help            this text
  --version         the version

Examples:
  quenmar-cli --size 7 --out maze.png
  quenmar-cli --size 3 --count 30 --seed 2024 --worksheet class.pdf \
              --answers --caption
  quenmar-cli --size 9 --seed 77 --solution --out answer.svg
  quenmar-cli --rings 30 --pixels 2000 --ink black --out poster.png
  quenmar-cli --rings 300 --seed 5 --out wall-poster.svg
  quenmar-cli --size 6 --wall-width 0.1 --worksheet thin.pdf

A file is written whole and only then takes the place of the old one, so a
failed or interrupted run never leaves a half-written file; a replaced file
keeps its permissions, and a link is written through. Exit status: 0 done,
1 a file could not be written, 2 the command line was wrong.
)";
}
