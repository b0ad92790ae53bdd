// The laid-out worksheet as a teacher prints it: the pages its layout says,
// its lines of text, every maze numbered, and every maze on every page a
// maze by its pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <regex>
#include <string>
#include <vector>

#include "MazeFromPixels.h"
#include "PixelBox.h"
#include "ToolFixture.h"

namespace {

bool Light(QRgb c) {
    return qGray(c) > 200;
}

TEST_F(Tool, ALaidOutWorksheetHasThePagesItsLayoutSays) {
    struct Case {
        const char* args;
        int pages;
    };
    const Case cases[] = {
        {"--count 10 --per-page 4 --answers", 3 + 2},
        {"--count 10 --per-page 9 --answers --answers-per-page 9", 2 + 2},
        {"--count 7 --per-page 2", 4},
        {"--count 6 --per-page 6 --answers --answers-per-page 1", 1 + 6},
        {"--count 3 --title Mazes", 3},
    };
    for (const Case& c : cases) {
        const Result r = Cli(std::string("-q --size 3 --seed 4 --worksheet w.pdf ") + c.args);
        ASSERT_EQ(r.status, 0) << c.args << "\n" << r.out;
        const Result info = Shell(dir.path().toStdString(), "pdfinfo w.pdf");
        EXPECT_EQ(Pages(info.out), c.pages) << c.args;
    }
    for (const char* wrong : {"--per-page 3", "--per-page 10", "--answers-per-page 5"}) {
        const Result r = Cli(std::string("-q --worksheet w.pdf ") + wrong);
        EXPECT_EQ(r.status, 2) << wrong;
        EXPECT_NE(r.out.find("takes 1, 2, 4, 6 or 9"), std::string::npos) << r.out;
    }
    const Result alone = Cli("-q --per-page 4 --out m.png");
    EXPECT_EQ(alone.status, 2);
    EXPECT_NE(alone.out.find("go with --worksheet"), std::string::npos) << alone.out;
}

TEST_F(Tool, ALaidOutWorksheetSaysWhatATeacherNeedsAndNumbersEveryMaze) {
    const Result r =
        Cli("-q --size 4 --count 5 --seed 8 --per-page 4 --answers --name-line "
            "--title 'Class 3 mazes' --worksheet w.pdf");
    ASSERT_EQ(r.status, 0) << r.out;
    const std::string folder = dir.path().toStdString();
    auto text = [&](int page) {
        return Shell(folder, "pdftotext -f " + std::to_string(page) + " -l " +
                                 std::to_string(page) + " w.pdf -")
            .out;
    };
    const std::string first = text(1);
    for (const char* words : {"Class 3 mazes", "Find the way from the centre to the exit.", "Name",
                              "Date", "Maze 1", "Maze 4"}) {
        EXPECT_NE(first.find(words), std::string::npos) << words << "\n" << first;
    }
    EXPECT_EQ(first.find("Maze 5"), std::string::npos);
    EXPECT_NE(text(2).find("Maze 5"), std::string::npos);
    // The answers: each named by its puzzle's number and seed, no title.
    const std::string answers = text(3);
    EXPECT_NE(answers.find("Answer 1"), std::string::npos) << answers;
    EXPECT_NE(answers.find("Answer 5"), std::string::npos) << answers;
    EXPECT_NE(answers.find("seed 12"), std::string::npos) << answers;
    EXPECT_EQ(answers.find("Class 3 mazes"), std::string::npos);
    // Page numbers at the foot.
    EXPECT_NE(answers.find("3"), std::string::npos);
}

// Rendered by poppler, every maze of every layout is one piece of wall with
// all its passages open to one another and to the page around it.
TEST_F(Tool, EveryMazeOfEveryLayoutIsAMazeByItsPixels) {
    for (const char* paper : {"a4", "letter"}) {
        for (const int perPage : {1, 2, 4, 6, 9}) {
            const std::string what = std::string(paper) + ", " + std::to_string(perPage);
            const std::string args = "-q --size 5 --seed 21 --count " + std::to_string(perPage) +
                                     " --per-page " + std::to_string(perPage) +
                                     " --title Mazes --name-line --paper " + paper +
                                     " --worksheet w.pdf";
            ASSERT_EQ(Cli(args).status, 0) << what;
            ASSERT_EQ(Shell(dir.path().toStdString(), "pdftoppm -r 150 -png -singlefile w.pdf page")
                          .status,
                      0);
            const QImage page(Path("page.png"));
            const std::vector<QRect> mazes = WallPieceBoxes(page, IsWallColour);
            ASSERT_EQ(static_cast<int>(mazes.size()), perPage) << what;
            for (const QRect& box : mazes) {
                EXPECT_GT(box.width(), 150) << what << ": each maze over an inch across";
                // Round, the exit's posts standing a little above it.
                EXPECT_NEAR(box.width(), box.height(), box.width() / 40 + 2) << what;
                const QImage maze = page.copy(box.adjusted(-2, -2, 2, 2));
                EXPECT_EQ(OpenRegions(maze, Light), 1) << what;
            }
        }
    }
}

// Words as poppler places them: long labels and a long title made smaller
// stay inside the margins and never run into one another.
TEST_F(Tool, NoTextOfALaidOutPageRunsIntoOtherTextOrOffThePage) {
    const Result r =
        Cli("-q --size 9 --style corridors --loops 0.3 --count 9 --seed 4000000000 --per-page 9 "
            "--caption --answers --answers-per-page 9 --name-line --paper letter "
            "--title 'A very long title for a page of round mazes that a class will solve this "
            "week' --worksheet w.pdf");
    ASSERT_EQ(r.status, 0) << r.out;
    for (const int page : {1, 2}) {
        const Result boxes =
            Shell(dir.path().toStdString(), "pdftotext -bbox -f " + std::to_string(page) + " -l " +
                                                std::to_string(page) + " w.pdf -");
        ASSERT_EQ(boxes.status, 0);
        struct Word {
            double left, top, right, bottom;
        };
        std::vector<Word> words;
        const std::regex word(
            R"rx(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">)rx");
        for (std::sregex_iterator it(boxes.out.begin(), boxes.out.end(), word), end; it != end;
             ++it) {
            words.push_back({std::stod((*it)[1]), std::stod((*it)[2]), std::stod((*it)[3]),
                             std::stod((*it)[4])});
        }
        ASSERT_GT(words.size(), 20u) << boxes.out;
        for (size_t i = 0; i < words.size(); i++) {
            const Word& a = words[i];
            EXPECT_GE(a.left, 27 - 1) << "page " << page << ", word " << i;  // 0.375 in
            EXPECT_LE(a.right, 612 - 27 + 1) << "page " << page << ", word " << i;
            for (size_t j = 0; j < i; j++) {
                const Word& b = words[j];
                const bool overlap = a.left < b.right - 0.5 && b.left < a.right - 0.5 &&
                                     a.top < b.bottom - 0.5 && b.top < a.bottom - 0.5;
                EXPECT_FALSE(overlap) << "page " << page << ", words " << j << " and " << i;
            }
        }
    }
}

}  // namespace
