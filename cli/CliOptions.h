// SPDX-License-Identifier: MIT
// What the batch tool was asked to do, read from its command line.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "MazePictures.h"
#include "MazeSizes.h"
#include "MazeStyle.h"
#include "MazesOfDifficulty.h"
#include "PaperSize.h"
#include "PosterSheets.h"

enum class Ink { Colour, Black, Contrast };

struct CliOptions {
    int mazeRings = MazeRingsOfSize(5);
    bool asRings = false;  // asked for by its rings, and told so, not by its size
    bool sizeGiven = false;
    MazeKind kind;
    bool styleGiven = false;
    bool styleHelp = false;  // --style help: the styles listed
    std::optional<DifficultyAsked> difficulty;
    int count = 1;
    int jobs = 0;  // pictures drawn at once; 0: one a core
    std::optional<uint32_t> seed;
    std::string out;  // one picture file per maze; "-": the standard output
    PictureFormat format = PictureFormat::Unknown;  // what "-" gets
    std::string worksheet;                          // all mazes in one PDF
    bool solution = false;
    bool answers = false;
    bool caption = false;
    // The worksheet: mazes and answers a page, and its lines of text.
    int perPage = 1;
    int answersPerPage = 6;
    std::string title;
    std::string instructions;
    bool nameLine = false;
    int pixels = kBitmapSide;  // grows with the rings unless given
    bool pixelsGiven = false;
    PaperSize paper = kA4Paper;
    bool bleed = false;  // the paper's bleed for a printer that trims
    double gutter = 0;   // points more inside, for binding
    bool marks = false;  // Start and Finish on the pictures
    // A poster on many sheets of the paper: so many across and down, or a
    // width in points.
    SheetGrid posterSheets;
    double posterWidth = 0;
    Ink ink = Ink::Colour;
    bool inkGiven = false;             // without it a worksheet prints in black
    std::optional<double> wallWidth;   // a fraction of the ring width
    std::optional<double> routeWidth;  // the same, for the route
    bool quiet = false;
    bool help = false;
    bool version = false;
};

// Whether the pictures are posters on many sheets.
inline bool IsPoster(const CliOptions& o) {
    return o.posterSheets.columns > 0 || o.posterWidth > 0;
}

constexpr int kMaxCount = 10000;
constexpr int kMostJobs = 16;
constexpr const char* kStandardOutput = "-";
constexpr double kThinnestWalls = 0.05;
constexpr double kBoldestWalls = 0.5;
constexpr double kBoldestRoute = 0.8;
// A print-on-demand book's bleed, an eighth of an inch each side.
constexpr double kBookBleed = 0.125 * kPointsPerInch;
constexpr int kFewestPixels = 16;
constexpr int kMostPixels = 32768;
constexpr int kMinMazeRings = 1;
constexpr int kMaxMazeRings = kMostPosterRings;

// Reads the arguments; on a mistake returns false with a message in error.
bool ParseOptions(int argc, const char* const* argv, CliOptions& options, std::string& error);

// The text --help prints, and --style help.
std::string UsageText();
std::string StylesText();
