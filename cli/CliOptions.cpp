// SPDX-License-Identifier: MIT
#include "CliOptions.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <utility>

#include "BatchParts.h"
#include "MazeDifficulty.h"
#include "Translate.h"
#include "WholeNumber.h"
#include "WorksheetChoices.h"
#include "WorksheetLayout.h"

namespace {

// Digits with at most one decimal point among them: "0.1", ".25", "0.5".
bool ReadFraction(const char* text, double& value) {
    // Both a missing value and an empty one are refused here, so the callers that pass a raw
    // option value need no null check of their own.
    if (!text || !*text) {
        return false;
    }
    // Counting lets one pass check the whole text. Signs, spaces, exponents and words such as
    // "inf" fail at their first character, so a number that gets through is never negative and
    // callers need test only the limits that matter to them.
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
    // "5." and ".25" pass, while "." has no digit and "1.2.3" has two points. The value is written
    // only after this test, so a refused text leaves the caller's number as it was.
    if (points > 1 || digits == 0) {
        return false;
    }
    value = std::strtod(text, nullptr);
    return true;
}

// Reads into a wider integer first and narrows only after the range check, so the limits a caller
// passes must themselves fit an int. On failure the target keeps its old value.
bool ReadWhole(const char* value, long long least, long long most, int& into) {
    long long n = 0;
    if (!ReadWholeNumber(value, least, most, n)) {
        return false;
    }
    into = static_cast<int>(n);
    return true;
}

// Copies the text, because the value may point into a string that ParseOptions drops once the
// option has been read. An empty name counts as missing.
bool ReadName(const char* value, std::string& into) {
    if (!value || !*value) {
        return false;
    }
    into = value;
    return true;
}

// A word from a short list, kept as the value beside it.
template <typename T, size_t N>
bool ReadWord(const char* value, const std::pair<const char*, T> (&words)[N], T& into) {
    // The match is exact, capitals included. A null value matches nothing, and the target then
    // stays as it was, which lets ReadDifficulty and ReadPaper try the short list first and go on
    // to other forms.
    for (const auto& [word, meaning] : words) {
        if (value && std::strcmp(value, word) == 0) {
            into = meaning;
            return true;
        }
    }
    return false;
}

// A level, a range of levels graded from the first to the second, or a word
// for a band of them.
bool ReadDifficulty(const char* value, std::optional<DifficultyAsked>& into) {
    // The last field tells a band from a graded range: "easy" becomes 1, 3, false, while "1-3"
    // becomes 1, 3, true.
    constexpr std::pair<const char*, DifficultyAsked> kBands[] = {
        {"easy", {1, 3, false}}, {"medium", {4, 6, false}}, {"hard", {7, 10, false}}};
    DifficultyAsked asked;
    if (ReadWord(value, kBands, asked)) {
        into = asked;
        return true;
    }
    // ReadWord takes a null quietly, but a std::string must not be built from one, so a missing
    // value has to leave here.
    if (!value) {
        return false;
    }
    const std::string text = value;
    const size_t dash = text.find('-');
    int least = 0, most = 0;
    // Without a dash the value is one level, stored as a range whose two ends are equal: "4"
    // becomes 4, 4, false.
    if (dash == std::string::npos) {
        if (!ReadWhole(value, kEasiest, kHardest, least)) {
            return false;
        }
        into = DifficultyAsked{least, least, false};
        return true;
    }
    // The text is split at its first dash, so "2-8" is read as "2" and "8", and each half must lie
    // between kEasiest and kHardest by itself.
    if (!ReadWhole(text.substr(0, dash).c_str(), kEasiest, kHardest, least) ||
        !ReadWhole(text.substr(dash + 1).c_str(), kEasiest, kHardest, most)) {
        return false;
    }
    into = DifficultyAsked{least, most, true};
    return true;
}

// What the command line has said so far, beyond the options themselves.
struct Given {
    // The size and rings options both write mazeRings, so the finished options cannot show that
    // both were typed. These flags remember it for CheckTogether, whichever came first.
    bool size = false;
    bool rings = false;
    bool pageOption = false;  // one that lays out a worksheet's pages
};

using Reader = bool (*)(const char* value, CliOptions& o, Given& given);

// One row describes an option completely, and ParseOptions works from the row alone. A new option
// needs a row here, its line in UsageText and, where it depends on others, a test in
// CheckTogether.
struct OptionRow {
    const char* name;  // the long name, "--size"
    char letter;       // the short name, 'j' for -j, or 0
    bool takesValue;
    // Returns false to refuse the value. It is called with null when an option that takes a value
    // is the last argument, so every such reader has to cope with null.
    Reader read;
    // Kept untranslated in the table and translated by ParseOptions when it is shown. Options
    // without a value leave it empty, since their readers always return true.
    const char* error;  // said when the value is wrong or missing
};

// Names are tried before sizes, and a named paper skips the limits on its sides that ReadPaper
// applies to typed sizes.
constexpr std::pair<const char*, PaperSize> kPapers[] = {
    {"a4", kA4Paper},
    {"a5", {148 * kPointsPerMm, 210 * kPointsPerMm}},
    {"letter", kLetterPaper},
    {"legal", {8.5 * kPointsPerInch, 14 * kPointsPerInch}}};

// The smallest and largest side a paper may have: a postcard's to a roll's.
constexpr double kNarrowestPaper = 2 * kPointsPerInch;
constexpr double kWidestPaper = 60 * kPointsPerInch;

// A length with its unit: "0.25in", "6mm". Points.
bool ReadLength(const std::string& text, double& points) {
    // The shortest length is one digit and a two-letter unit, as "6mm". The test also keeps the
    // subtraction below from wrapping round on a text of fewer than two characters.
    if (text.size() < 3) {
        return false;
    }
    const std::string unit = text.substr(text.size() - 2);
    double number = 0;
    // Everything before the unit must be a plain number, so a space as in "6 mm" is refused.
    if (!ReadFraction(text.substr(0, text.size() - 2).c_str(), number)) {
        return false;
    }
    if (unit == "in") {
        points = number * kPointsPerInch;
    } else if (unit == "mm") {
        points = number * kPointsPerMm;
    } else {
        return false;
    }
    return true;
}

// A poster's width: a length, or centimetres or metres, as 1.2m.
bool ReadPosterWidth(const std::string& text, double& points) {
    // The digit before the last "m" is what tells metres from the other units: "1.2m" has a 2
    // there, while "90cm" has a c and "6mm" another m. The cast is needed because isdigit is
    // undefined for a negative char.
    const bool metres = text.size() >= 2 && text.back() == 'm' &&
                        std::isdigit(static_cast<unsigned char>(text[text.size() - 2]));
    const bool centimetres = text.size() >= 3 && text.compare(text.size() - 2, 2, "cm") == 0;
    if (metres || centimetres) {
        double number = 0;
        if (!ReadFraction(text.substr(0, text.size() - (metres ? 1 : 2)).c_str(), number)) {
            return false;
        }
        // Both units go through millimetres: "1.2m" is 1.2 x 1000 = 1200 mm and "90cm" is 90 x 10
        // = 900 mm, then turned into points.
        points = number * (metres ? 1000 : 10) * kPointsPerMm;
    } else if (!ReadLength(text, points)) {
        return false;
    }
    // The limits, six inches and twenty metres, are both allowed themselves, and they hold for
    // every unit because they are tested in points.
    return points >= 6 * kPointsPerInch && points <= 20000 * kPointsPerMm;
}

// Sheets across and down, as 4x3: from 1 to kMostSheetsAlong each, and more
// than one in all.
bool ReadSheetGrid(const char* value, SheetGrid& grid) {
    // A missing value becomes an empty text, which has no "x" and is refused just below.
    const std::string text = value ? value : "";
    const size_t x = text.find('x');
    if (x == std::string::npos) {
        return false;
    }
    // The columns are stored before the rows are checked, so a refused value can leave the grid
    // half written. That does no harm while ParseOptions stops at the first refusal. "1x1" fails
    // the last test, being a single sheet.
    return ReadWhole(text.substr(0, x).c_str(), 1, kMostSheetsAlong, grid.columns) &&
           ReadWhole(text.substr(x + 1).c_str(), 1, kMostSheetsAlong, grid.rows) &&
           grid.columns * grid.rows > 1;
}

// A paper by name, or any size as WxHin or WxHmm: "6x9in", "210x297mm".
bool ReadPaper(const char* value, PaperSize& paper) {
    if (ReadWord(value, kPapers, paper)) {
        return true;
    }
    const std::string text = value ? value : "";
    const size_t x = text.find('x');
    // After the "x" there must be at least one character of number and two of unit: "6x9in" has
    // its "x" at 1 and is 5 long, exactly enough.
    if (x == std::string::npos || text.size() < x + 4) {
        return false;
    }
    // The unit is typed once, at the end, and lent to the width: "6x9in" is read as "6in" and
    // "9in". For the same reason "6inx9in" is refused, its width becoming "6inin".
    const std::string unit = text.substr(text.size() - 2);
    double width = 0, height = 0;
    if (!ReadLength(text.substr(0, x) + unit, width) || !ReadLength(text.substr(x + 1), height)) {
        return false;
    }
    // Each side is tested alone and the limits themselves pass, so "2x60in" is accepted and
    // "1x9in" is not.
    for (const double side : {width, height}) {
        if (side < kNarrowestPaper || side > kWidestPaper) {
            return false;
        }
    }
    // Replaces the whole paper, its bleed included. That is why the bleed option only sets a flag,
    // which CheckTogether turns into a margin after the last option is read.
    paper = PaperSize{width, height};
    return true;
}
constexpr std::pair<const char*, Ink> kInks[] = {
    {"colour", Ink::Colour}, {"black", Ink::Black}, {"contrast", Ink::Contrast}};
// Unknown has no word here, so CheckTogether can take a format of Unknown to mean that none was
// given.
constexpr std::pair<const char*, PictureFormat> kFormats[] = {{"png", PictureFormat::Png},
                                                              {"svg", PictureFormat::Svg},
                                                              {"pdf", PictureFormat::Pdf},
                                                              {"bmp", PictureFormat::Bmp}};

// Lambdas that capture nothing turn into the plain function pointers a row holds. Those that end
// in an assignment return the assigned value, which both records the option and reports success.
// Rows are searched in order, so names and letters must be unique.
const OptionRow kOptions[] = {
    {"--help", 'h', false, [](const char*, CliOptions& o, Given&) { return o.help = true; }, ""},
    {"--version", 0, false, [](const char*, CliOptions& o, Given&) { return o.version = true; },
     ""},
    {"--size", 0, true,
     [](const char* v, CliOptions& o, Given& g) {
         int size = 0;
         if (!ReadWhole(v, kSmallestSize, kLargestSize, size)) {
             return false;
         }
         // The size is turned into rings at once, so later code has a single measure of the maze.
         // Clearing asRings makes Describe name it by size again.
         o.mazeRings = MazeRingsOfSize(size);
         o.asRings = false;
         return o.sizeGiven = g.size = true;
     },
     N_("--size takes a whole number from 1 to 9")},
    {"--rings", 0, true,
     [](const char* v, CliOptions& o, Given& g) {
         if (!ReadWhole(v, kMinMazeRings, kMaxMazeRings, o.mazeRings)) {
             return false;
         }
         // Makes Describe say "30 rings" instead of looking for a size.
         o.asRings = true;
         return g.rings = true;
     },
     N_("--rings takes a whole number of maze rings from 1 to 3000")},
    {"--style", 0, true,
     [](const char* v, CliOptions& o, Given&) {
         // Asks for the list of styles instead of choosing one, so the maze's kind stays
         // untouched. CheckTogether then lets the command through without any file to write.
         if (v && std::strcmp(v, "help") == 0) {
             return o.styleHelp = true;
         }
         // The flag takes the result of the lookup, so a missing or unknown name leaves it false
         // and is refused by the same expression.
         return o.styleGiven = v && StyleFromName(v, o.kind.style);
     },
     N_("--style takes classic, corridors, branches or uniform (--style help says what each is)")},
    {"--loops", 0, true,
     [](const char* v, CliOptions& o, Given&) {
         double f = 0;
         // Only the upper limit needs testing, as ReadFraction accepts no minus sign.
         if (!ReadFraction(v, f) || f > 1) {
             return false;
         }
         // Kept as whole percents and rounded, not cut off: 0.29 x 100 can come out just under 29
         // in floating point and must still give 29. A share below half a percent, such as 0.004,
         // becomes 0.
         o.kind.loopsPercent = static_cast<int>(std::lround(f * 100));
         return true;
     },
     N_("--loops takes the share of dead ends to open into loops, from 0 to 1 (such as 0.3)")},
    {"--difficulty", 0, true,
     [](const char* v, CliOptions& o, Given&) { return ReadDifficulty(v, o.difficulty); },
     N_("--difficulty takes a level from 1 to 10, a range such as 2-8, or easy, medium or hard")},
    {"--count", 0, true,
     [](const char* v, CliOptions& o, Given&) { return ReadWhole(v, 1, kMaxCount, o.count); },
     N_("--count takes a whole number from 1 to 10000")},
    {"--jobs", 'j', true,
     [](const char* v, CliOptions& o, Given&) { return ReadWhole(v, 1, kMostJobs, o.jobs); },
     N_("--jobs takes a whole number from 1 to 16")},
    {"--seed", 0, true,
     [](const char* v, CliOptions& o, Given&) {
         // The largest seed, 4294967295, does not fit an int, so ReadWhole cannot be used. The
         // range check makes the narrowing to 32 bits lossless.
         long long n = 0;
         if (!ReadWholeNumber(v, 0, 0xFFFFFFFFll, n)) {
             return false;
         }
         o.seed = static_cast<uint32_t>(n);
         return true;
     },
     N_("--seed takes a whole number from 0 to 4294967295")},
    {"--out", 'o', true, [](const char* v, CliOptions& o, Given&) { return ReadName(v, o.out); },
     N_("--out needs a file name")},
    {"--format", 0, true,
     [](const char* v, CliOptions& o, Given&) { return ReadWord(v, kFormats, o.format); },
     N_("--format takes png, svg, pdf or bmp")},
    {"--worksheet", 0, true,
     [](const char* v, CliOptions& o, Given&) { return ReadName(v, o.worksheet); },
     N_("--worksheet needs a file name ending in .pdf")},
    {"--pixels", 0, true,
     [](const char* v, CliOptions& o, Given&) {
         // Also marks the size as the user's own, which stops CheckTogether from choosing one and
         // lets WarnUnused mention it when no PNG picture is made.
         return o.pixelsGiven = ReadWhole(v, kFewestPixels, kMostPixels, o.pixels);
     },
     N_("--pixels takes a whole number from 16 to 32768")},
    {"--paper", 0, true, [](const char* v, CliOptions& o, Given&) { return ReadPaper(v, o.paper); },
     N_("--paper takes a4, a5, letter, legal, or a size as WxHin or WxHmm (6x9in, 2 to 60 in a "
        "side)")},
    {"--bleed", 0, false, [](const char*, CliOptions& o, Given&) { return o.bleed = true; }, ""},
    {"--gutter", 0, true,
     [](const char* v, CliOptions& o, Given&) {
         // ReadLength takes a std::string, which must not be made from null, so a missing value is
         // swapped for an empty text that is too short to pass.
         return ReadLength(v ? v : "", o.gutter) && o.gutter <= 2 * kPointsPerInch;
     },
     N_("--gutter takes a length up to 2 inches, as 0.25in or 6mm")},
    {"--poster-sheets", 0, true,
     [](const char* v, CliOptions& o, Given&) { return ReadSheetGrid(v, o.posterSheets); },
     N_("--poster-sheets takes sheets across and down, as 4x3 (1 to 60 each, 2 sheets or more)")},
    {"--poster-width", 0, true,
     [](const char* v, CliOptions& o, Given&) {
         return ReadPosterWidth(v ? v : "", o.posterWidth);
     },
     N_("--poster-width takes a length from 6in to 20m, as 1.2m, 90cm or 48in")},
    {"--marks", 0, false, [](const char*, CliOptions& o, Given&) { return o.marks = true; }, ""},
    {"--wall-width", 0, true,
     [](const char* v, CliOptions& o, Given&) {
         double f = 0;
         if (!ReadFraction(v, f) || f < kThinnestWalls || f > kBoldestWalls) {
             return false;
         }
         // Once set, this takes the place of the default in WallFractionOf. It therefore also
         // affects the picture size that CheckTogether works out from the walls' thickness.
         o.wallWidth = f;
         return true;
     },
     N_("--wall-width takes a number from 0.05 to 0.5 (of the ring width)")},
    {"--route-width", 0, true,
     [](const char* v, CliOptions& o, Given&) {
         double f = 0;
         if (!ReadFraction(v, f) || f < kThinnestWalls || f > kBoldestRoute) {
             return false;
         }
         o.routeWidth = f;
         return true;
     },
     N_("--route-width takes a number from 0.05 to 0.8 (of the ring width)")},
    {"--ink", 0, true,
     [](const char* v, CliOptions& o, Given&) { return o.inkGiven = ReadWord(v, kInks, o.ink); },
     N_("--ink takes colour, black or contrast")},
    {"--solution", 0, false, [](const char*, CliOptions& o, Given&) { return o.solution = true; },
     ""},
    {"--answers", 0, false, [](const char*, CliOptions& o, Given&) { return o.answers = true; },
     ""},
    {"--caption", 0, false, [](const char*, CliOptions& o, Given&) { return o.caption = true; },
     ""},
    {"--per-page", 0, true,
     [](const char* v, CliOptions& o, Given& g) {
         g.pageOption = true;
         // The range 1 to 9 is only the outer limit; IsMazesAPage then picks out the numbers a
         // page can be divided into.
         return ReadWhole(v, 1, 9, o.perPage) && IsMazesAPage(o.perPage);
     },
     N_("--per-page takes 1, 2, 4, 6 or 9")},
    {"--answers-per-page", 0, true,
     [](const char* v, CliOptions& o, Given& g) {
         g.pageOption = true;
         return ReadWhole(v, 1, 9, o.answersPerPage) && IsMazesAPage(o.answersPerPage);
     },
     N_("--answers-per-page takes 1, 2, 4, 6 or 9")},
    {"--title", 0, true,
     [](const char* v, CliOptions& o, Given& g) { return g.pageOption = ReadName(v, o.title); },
     N_("--title needs a text")},
    {"--instructions", 0, true,
     [](const char* v, CliOptions& o, Given& g) {
         return g.pageOption = ReadName(v, o.instructions);
     },
     N_("--instructions needs a text")},
    {"--name-line", 0, false,
     [](const char*, CliOptions& o, Given& g) { return g.pageOption = o.nameLine = true; }, ""},
    {"--quiet", 'q', false, [](const char*, CliOptions& o, Given&) { return o.quiet = true; }, ""},
};

// Only the full name matches, so an abbreviation such as "--siz" is unknown. The pointer leads
// into the constant table and stays valid for the whole run; null means there is no such option.
const OptionRow* FindLong(const std::string& name) {
    for (const OptionRow& option : kOptions) {
        if (name == option.name) {
            return &option;
        }
    }
    return nullptr;
}

const OptionRow* FindShort(char letter) {
    for (const OptionRow& option : kOptions) {
        // Rows without a short name hold 0, which must never count as a match.
        if (option.letter != 0 && option.letter == letter) {
            return &option;
        }
    }
    return nullptr;
}

// What was asked, once every option has been read: the choices that go
// together, and the picture size a big maze needs.
bool CheckTogether(CliOptions& o, const Given& given, std::string& error) {
    // Asking for information needs no output file, so none of the rules below apply. A wrong value
    // elsewhere on the line has already been refused by then.
    if (o.help || o.version || o.styleHelp) {
        return true;
    }
    if (o.difficulty && given.rings) {
        error = AfxTr(N_("--difficulty chooses among the sizes 1 to 9: give --size, not --rings"));
        return false;
    }
    // Both write the same ring count, so the later one would silently win if this were let
    // through.
    if (given.size && given.rings) {
        error = AfxTr(N_("give either --size or --rings, not both"));
        return false;
    }
    if (o.out.empty() && o.worksheet.empty()) {
        error = AfxTr(N_("nothing to write: give --out FILE or --worksheet FILE.pdf (see --help)"));
        return false;
    }
    if (o.answers && o.worksheet.empty()) {
        error = AfxTr(N_("--answers goes with --worksheet"));
        return false;
    }
    // A gutter of zero length changes nothing and is let through without a worksheet, while the
    // other page options count as soon as they are typed.
    if (o.worksheet.empty() && (given.pageOption || o.bleed || o.gutter > 0)) {
        error = AfxTr(
            N_("--per-page, --title, --instructions, --name-line, --bleed and --gutter go with "
               "--worksheet"));
        return false;
    }
    // The readers accept only grids of at least one column and widths of six inches or more, so a
    // value above zero means the option was given.
    const bool poster = o.posterSheets.columns > 0 || o.posterWidth > 0;
    if (o.posterSheets.columns > 0 && o.posterWidth > 0) {
        error = AfxTr(N_("give either --poster-sheets or --poster-width, not both"));
        return false;
    }
    if (poster && PictureFormatOf(o.out) != PictureFormat::Pdf) {
        error = AfxTr(N_("a poster on sheets is a PDF of its pages: give --out FILE.pdf"));
        return false;
    }
    // Done only now because a paper read after the bleed option would overwrite the margin; this
    // way the two may come in either order.
    if (o.bleed) {
        o.paper.bleed = kBookBleed;
    }
    // A title brings the default instructions with it, but instructions given alone bring no
    // title. A title without a worksheet has been refused above.
    if (!o.title.empty() && o.instructions.empty()) {
        o.instructions = kDefaultInstructions;
    }
    // Standard output has no file name whose ending could tell the format, so here it must be
    // stated. For a named file the opposite holds, and a stated format is refused even when it
    // agrees with the ending.
    if (o.out == kStandardOutput) {
        if (o.format == PictureFormat::Unknown) {
            error = AfxTr(N_("--out - writes to the standard output: say what with --format"));
            return false;
        }
        if (o.count != 1 || !o.worksheet.empty()) {
            error = AfxTr(N_("--out - writes one picture: no --count above 1, no --worksheet"));
            return false;
        }
    } else if (o.format != PictureFormat::Unknown) {
        error = AfxTr(N_("--format goes with --out -; a file's name says its format"));
        return false;
    }
    // The ring count and the wall width both feed SmallestPixels, so this has to wait until every
    // option is read. The result is never below kBitmapSide nor above kMostPixels, and a size the
    // user gave is left alone.
    if (!o.pixelsGiven) {
        // Large enough to show every passage of a big maze.
        o.pixels = std::clamp(SmallestPixels(o), kBitmapSide, kMostPixels);
    }
    return true;
}

}  // namespace

// Reads from left to right, starting after the program's name, and stops at the first mistake.
// Readers write straight into the options, so a repeated option keeps its last value ("--count 3
// --count 5" makes 5), and after a false return the options are only partly filled and must not be
// used.
bool ParseOptions(int argc, const char* const* argv, CliOptions& o, std::string& error) {
    Given given;
    bool optionsEnded = false;
    for (int i = 1; i < argc; i++) {
        const std::string arg = argv[i];
        // No argument stands alone in this program, so whatever is not an option is an error, as
        // is everything after "--". A lone "-" is refused here too; it has a meaning only as the
        // value of the out option, which is taken further down and never reaches this test.
        if (optionsEnded || arg.size() < 2 || arg[0] != '-') {
            error = AfxFormat(
                AfxTr(N_("unexpected argument %s: files are named with --out (see --help)")),
                arg.c_str());
            return false;
        }
        if (arg == "--") {
            optionsEnded = true;
            continue;
        }
        // One option, or a run of short ones ("-qj2"), each with its value
        // after '=' or attached, or in the next argument.
        const bool isLong = arg[1] == '-';
        // A long option uses up the whole argument in one pass. A run of short ones takes a pass
        // for each letter until one of them takes the rest as its value.
        for (size_t at = 1; at < arg.size();) {
            const OptionRow* option = nullptr;
            std::string said;
            const char* value = nullptr;
            std::string attached;
            if (isLong) {
                // The first "=" divides name from value, so "--title=a=b" gives the title "a=b".
                // With nothing after the sign the value is empty but not null, and the next
                // argument is therefore not taken in its place.
                const size_t eq = arg.find('=');
                said = arg.substr(0, eq);
                option = FindLong(said);
                if (eq != std::string::npos) {
                    attached = arg.substr(eq + 1);
                    value = attached.c_str();
                }
                at = arg.size();
            } else {
                said = std::string("-") + arg[at];
                option = FindShort(arg[at++]);
                // For "-qj2" the first pass reads q, which takes no value, and the second reads j
                // with "2" attached. It follows that an option with a value must be the last of
                // its run: in "-jq" the q is the value of j.
                if (option && option->takesValue && at < arg.size()) {
                    attached = arg.substr(at);
                    value = attached.c_str();
                    at = arg.size();
                }
            }
            if (!option) {
                // A long option is named without its value, a short one with the whole run it
                // stands in.
                error = AfxFormat(AfxTr(N_("unknown option %s (see --help)")),
                                  (isLong ? said : arg).c_str());
                return false;
            }
            // Only a long option can get here, as in "--quiet=yes": a short one is given an
            // attached value only if it takes one.
            if (!option->takesValue && value) {
                error = AfxFormat(AfxTr(N_("%s takes no value")), option->name);
                return false;
            }
            // The next argument is taken whatever it looks like. This is what lets "--out -" work,
            // but "--title --caption" likewise makes "--caption" the title. Moving i on keeps the
            // outer loop from reading the value again as an option. With no argument left, the
            // value stays null.
            if (option->takesValue && !value && i + 1 < argc) {
                value = argv[++i];
            }
            if (!option->read(value, o, given)) {
                error = AfxTr(option->error);
                return false;
            }
        }
    }
    // The rules between options are checked only after the last one, so the order they were typed
    // in does not matter.
    return CheckTogether(o, given, error);
}

// The limits and defaults in this text are typed by hand, not taken from the constants the readers
// check against. Whoever changes a limit has to change it here and in the option's error message
// as well.
std::string UsageText() {
    // TRANSLATORS: the options and their values stay as they are typed.
    std::string text = AfxTr(N_(R"(Usage: quenmar-cli [OPTION]... --out FILE | --worksheet FILE.pdf

Generates round mazes without a window and writes them as pictures or as a
printable worksheet.

What to make:
  --size N          maze size 1 to 9, as in the window (default 5)
  --rings N         or the number of maze rings directly, 1 to 3000 (up to 37
                    as in the window; more make a poster)
  --count N         how many mazes, 1 to 10000 (default 1)
  --seed S          the first maze's seed; maze k uses S + k - 1, so any maze
                    of a batch can be made again alone. Without it every
                    maze gets a fresh random seed, and the seeds are printed
                    (with each maze's size, style and difficulty).
  --style NAME      how the maze is grown: classic (the window's, the
                    default), corridors, branches or uniform; --style help
                    says what each is like
  --loops F         open this share of the dead ends into loops, 0 to 1
                    (default 0): more than one way through, and the route
                    shown is the shortest
  --difficulty N    mazes of difficulty N, 1 (easiest) to 10; A-B grades a
                    batch from A up to B; easy, medium and hard are 1-3, 4-6
                    and 7-10. Sizes and styles are chosen to fit, unless
                    --size or --style is given; with --seed the same command
                    makes the same mazes
  --solution        draw the solution on the pictures
  --marks           mark Start in the centre and Finish by an arrow at the
                    exit (a worksheet always marks them)

Where to write:
  -o, --out FILE    one picture per maze; the format comes from the ending:
                    .bmp (700 x 700, as the window saves), .png, .svg, .pdf.
                    With --count above 1 the files are numbered: FILE-001.png
  --out - --format png|svg|pdf|bmp
                    one picture to the standard output, for a pipe; the
                    seed then goes to the standard error
  --pixels N        the size of a PNG picture, 16 to 32768 (default 700,
                    or as large as a big maze needs)
  --worksheet FILE.pdf
                    all mazes in one PDF to print, each numbered and as large
                    as the page allows, the pages numbered, in black ink
                    unless --ink is given
  --answers         add the solutions after the puzzles, six a page
  --per-page N      1, 2, 4, 6 or 9 mazes a page (default 1); and
                    --answers-per-page N for the solutions (default 6)
  --title TEXT      a title at the top of every puzzle page, with a line of
                    instructions under it (--instructions TEXT, default "Find
                    the way from the centre to the exit.")
  --name-line       a "Name ____ Date ____" line on every puzzle page
  --caption         write the maze's number, size and seed under it
  --paper NAME      the worksheet's paper: a4 (the default), a5, letter,
                    legal, or a book's trim size as WxHin or WxHmm (6x9in,
                    8.5x11in, 210x280mm); nothing is printed within 0.375 in
                    of its edges
  --poster-sheets COLSxROWS
                    a wall poster: one maze across so many sheets of the
                    --paper, with --out FILE.pdf; each sheet has trim and
                    alignment marks, half an inch of overlap to glue and its
                    name (B3 of 4 x 4). Or --poster-width LENGTH (1.2m,
                    90cm, 48in) for the fewest sheets that make it that wide.
                    Passages narrower than 2 mm on paper are refused
  --bleed           an eighth of an inch more paper round every page, and
                    its trim and bleed boxes, as print-on-demand books want
  --gutter LENGTH   a wider inner margin for binding (0.25in, 6mm), on the
                    left of odd pages and the right of even ones
  --wall-width F    the walls' thickness as a fraction of the ring width,
                    0.05 to 0.5; the route follows (default: as the window,
                    and 0.3 above its 20 rings)
  --route-width F   the route's thickness as a fraction of the ring width,
                    0.05 to 0.8 (default: half the walls', and 0.4 on a
                    worksheet's answers)
  --ink colour|black|contrast
                    black prints well without colour; contrast is dark walls
                    and a blue and a vermilion route that every eye tells
                    apart (default colour; a worksheet's default is black
                    walls and a bold dark grey route)

Other:
  -j, --jobs N      pictures drawn at once, 1 to 16 (default: one a processor
                    core); the files are the same whatever the number
  -q, --quiet       print no seeds and no progress (a big batch shows its
                    progress on a terminal as one line redrawn in place)
  -h, --help        this text
  --version         the version
  --                ends the options

A value follows its option, after '=' (--size=7) or, for a short one,
attached (-j2).

)"));
    text += "\n";
    text += AfxTr(N_("Examples:"));
    // The commands are typed as they stand in every language.
    text += R"(
  quenmar-cli --size 7 --out maze.png
  quenmar-cli --size 3 --count 30 --seed 2024 --worksheet class.pdf \
              --answers --caption
  quenmar-cli --size 9 --seed 77 --solution --out answer.svg
  quenmar-cli --rings 30 --pixels 2000 --ink black --out poster.png
  quenmar-cli --rings 300 --seed 5 --out wall-poster.svg
  quenmar-cli --size 6 --wall-width 0.1 --worksheet thin.pdf
  quenmar-cli --size 8 --style corridors --loops 0.3 --out loopy.png
  quenmar-cli --difficulty 2-8 --count 12 --seed 7 --worksheet graded.pdf
  quenmar-cli --size 4 --count 24 --per-page 4 --answers --title "Class 3" \
              --name-line --worksheet class.pdf
  quenmar-cli --difficulty 1-10 --count 100 --per-page 2 --answers \
              --paper 8.5x11in --bleed --gutter 0.25in --worksheet book.pdf
  quenmar-cli --rings 70 --poster-sheets 3x3 --marks --out wall.pdf
  quenmar-cli -q --size 4 --out - --format png | display -

)";
    // The statuses must agree with CliMain, which returns 2 when ParseOptions fails, passes on the
    // 1 or 2 of CheckOutputs and returns 1 for a failed batch.
    text += AfxTr(N_(R"(A file is written whole and only then takes the place of the old one, so a
failed or interrupted run never leaves a half-written file; a replaced file
keeps its permissions, and a link is written through. Exit status: 0 done,
1 a file could not be written, 2 the command line was wrong.
)"));
    return text;
}

// Printed by CliMain for "--style help". The names described here have to be the ones
// StyleFromName accepts, and the style option's error message lists them once more.
std::string StylesText() {
    return AfxTr(N_(R"(The styles of maze (--style NAME):
  classic     the window's: a random walk that favours going round the rings,
              long passages with branches (the default)
  corridors   a depth-first walk: long winding corridors and few dead ends
  branches    Prim's method: a bush of many short dead ends
  uniform     Wilson's method: every maze the grid allows equally likely;
              many short branches, the hardest of the four for its size
Any style takes --loops F, which opens that share of its dead ends into
loops.
)"));
}
