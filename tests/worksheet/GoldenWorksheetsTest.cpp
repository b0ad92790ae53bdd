// SPDX-License-Identifier: MIT
// The pages a teacher or a book maker prints, pinned as the other pictures
// are: worksheets of each kind of choice and a poster's sheets, rendered by
// a PDF reader nobody here wrote and held against golden-worksheets.txt.
//
// After a deliberate change to the pages, write the table anew with
//   QUENMAR_PIN_WORKSHEETS=$PWD/tests/worksheet/golden-worksheets.txt
//       worksheet_tests --gtest_filter='GoldenWorksheets.*'
// and say in the commit why the pages changed.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Documents.h"
#include "Maze.h"
#include "PictureDigests.h"
#include "PosterSheetPictures.h"
#include "WorksheetPages.h"

namespace {

// Each case is drawn to a PDF in a temporary directory and reduced to a digest of its rendered
// pages, which goes into a map under the PDF's file name. The test then either writes that map out
// as the new table and stops, or compares it entry by entry with the pinned one. A document that
// cannot be written yields its error text in the digest's place, so the comparison's message gives
// the reason.
struct WorksheetCase {
    std::string name;
    WorksheetChoices choices;
    int size, count;
    uint32_t firstSeed;
};

std::vector<WorksheetCase> Cases() {
    std::vector<WorksheetCase> cases;
    WorksheetChoices four;
    four.perPage = 4;
    four.answers = true;
    four.title = "Class 3 mazes";
    four.instructions = kDefaultInstructions;
    four.nameLine = true;
    // Six mazes at four a page, so the last page of mazes is only part filled.
    cases.push_back({"four-a-page-title-name-answers", four, 4, 6, 100});

    WorksheetChoices book;
    book.paper = {6 * kPointsPerInch, 9 * kPointsPerInch, 0.125 * kPointsPerInch};
    book.gutter = 0.25 * kPointsPerInch;
    book.perPage = 2;
    book.answers = true;
    book.caption = true;
    cases.push_back({"book-6x9in-bleed-gutter", book, 2, 4, 7});

    WorksheetChoices nine;
    nine.paper = kLetterPaper;
    nine.perPage = 9;
    nine.solution = true;
    nine.ink = kContrastInk;
    nine.routeFraction = 0.3;
    // Nine mazes fill one page. The seeds, 4000000000 to 4000000008, are above 2147483647, the
    // largest signed 32-bit number, so a seed passed through an int on the way to the page would
    // not keep its value.
    cases.push_back({"nine-a-page-letter-contrast-solved", nine, 1, 9, 4000000000u});
    return cases;
}

std::string WriteWorksheet(const WorksheetCase& c, const QDir& dir) {
    std::vector<WorksheetMaze> mazes;
    for (int k = 0; k < c.count; k++) {
        // Consecutive seeds keep the mazes of one worksheet distinct and repeatable: the first
        // case uses 100 to 105.
        mazes.push_back({{MazeRingsOfSize(c.size), {}, c.firstSeed + static_cast<uint32_t>(k)},
                         "size " + std::to_string(c.size)});
    }
    const QString path = dir.filePath(QString::fromStdString(c.name + ".pdf"));
    CPdfDocument pdf;
    CWindowGridMazes maker;
    std::string error;
    // The chain stops at the first step that fails, so error holds that step's reason. Close has
    // to succeed before the digest below reads the file back.
    if (!pdf.Open(path.toStdString().c_str(), c.choices.paper, "Round mazes", error) ||
        !DrawWorksheet(c.choices, mazes, maker, pdf, error) || !pdf.Close(error)) {
        return "failed: " + error;
    }
    return RenderedPdfDigest(path);
}

std::string WritePosterSheets(const QDir& dir) {
    CMaze maze;
    maze.UseOwnRandom(true);
    MakeSolvedMaze(maze, MazeRingsOfSize(9), 31337);
    MazeInk ink = kBlackInk;
    ink.marks = true;
    const QString path = dir.filePath("poster-3x2.pdf");
    std::string error;
    if (!NewPosterSheetPictures({3, 2}, 0, nullptr)
             ->Write(maze, {}, ink, kA4Paper, path.toStdString(), error)) {
        return "failed: " + error;
    }
    return RenderedPdfDigest(path);
}

TEST(GoldenWorksheets, EveryKindOfPageIsAsPinned) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // A sorted map, so the table is written in the order of the names whatever the order of the
    // cases, and a new pin differs only where a page does.
    std::map<std::string, std::string> made;
    for (const WorksheetCase& c : Cases()) {
        made[c.name + ".pdf"] = WriteWorksheet(c, QDir(dir.path()));
    }
    made["poster-3x2.pdf"] = WritePosterSheets(QDir(dir.path()));
    if (const char* pin = std::getenv("QUENMAR_PIN_WORKSHEETS")) {
        std::ofstream out(pin);
        for (const auto& [name, digest] : made) {
            out << name << ' ' << digest << '\n';
        }
        // The skip leaves the test here, so a pinning run never compares against the old table.
        GTEST_SKIP() << "pages pinned in " << pin;
    }
    const auto pinned = ReadPinned(QUENMAR_GOLDEN_WORKSHEETS);
    // With equal counts, finding every made name below also proves that the table has no entry
    // left over from a case since removed.
    ASSERT_EQ(made.size(), pinned.size()) << "pinned in " << QUENMAR_GOLDEN_WORKSHEETS;
    for (const auto& [name, digest] : made) {
        const auto it = pinned.find(name);
        EXPECT_TRUE(it != pinned.end() && it->second == digest)
            << name << " is now " << digest << ", pinned "
            << (it != pinned.end() ? it->second : "nothing");
    }
}

}  // namespace
