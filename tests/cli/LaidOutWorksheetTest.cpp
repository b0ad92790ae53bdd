// SPDX-License-Identifier: MIT
// The laid-out worksheet as a teacher prints it: the pages its layout says,
// its lines of text, every maze numbered, and every maze on every page a
// maze by its pixels.
#include <gtest/gtest.h>

#include <QImage>
#include <algorithm>
#include <cmath>
#include <cstring>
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
bool Dark(QRgb c) {
    return qGray(c) < 100;
}

// The pieces of dark ink too large to be a letter: the mazes of a page.
std::vector<QRect> MazesOn(const QImage& page, int dpi) {
    std::vector<QRect> mazes;
    for (const QRect& box : WallPieceBoxes(page, Dark)) {
        if (box.width() > dpi / 2 && box.height() > dpi / 2) {
            mazes.push_back(box);
        }
    }
    return mazes;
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
TEST_F(Tool, EveryMazeOfEveryLayoutAndPaperIsAMazeByItsPixels) {
    struct Paper {
        const char* args;
        double width, height;  // the trimmed page, inches
    };
    const Paper papers[] = {{"--paper a4", 8.27, 11.69},
                            {"--paper letter", 8.5, 11},
                            {"--paper a5 --gutter 6mm", 5.83, 8.27},
                            {"--paper legal", 8.5, 14},
                            {"--paper 6x9in --bleed", 6, 9},
                            {"--paper 8.5x8.5in --bleed --gutter 0.25in", 8.5, 8.5},
                            {"--paper 200x250mm", 7.87, 9.84}};
    constexpr int kDpi = 150;
    for (const Paper& paper : papers) {
        for (const int perPage : {1, 2, 4, 6, 9}) {
            const std::string what = std::string(paper.args) + ", " + std::to_string(perPage);
            const std::string args = "-q --size 5 --seed 21 --count " + std::to_string(perPage) +
                                     " --per-page " + std::to_string(perPage) +
                                     " --title Mazes --name-line " + paper.args +
                                     " --worksheet w.pdf";
            ASSERT_EQ(Cli(args).status, 0) << what;
            ASSERT_EQ(Shell(dir.path().toStdString(),
                            "pdftoppm -r " + std::to_string(kDpi) + " -png -singlefile w.pdf page")
                          .status,
                      0);
            const QImage page(Path("page.png"));
            const double bleed = std::strstr(paper.args, "--bleed") ? 0.125 : 0;
            EXPECT_NEAR(page.width(), (paper.width + 2 * bleed) * kDpi, 2) << what;
            EXPECT_NEAR(page.height(), (paper.height + 2 * bleed) * kDpi, 2) << what;
            // Nothing nearer the trim than 0.375 inch.
            const QRect safe(static_cast<int>((bleed + 0.375) * kDpi) - 1,
                             static_cast<int>((bleed + 0.375) * kDpi) - 1,
                             static_cast<int>((paper.width - 0.75) * kDpi) + 2,
                             static_cast<int>((paper.height - 0.75) * kDpi) + 2);
            const std::vector<QRect> ink = WallPieceBoxes(page, Dark);
            for (const QRect& box : ink) {
                EXPECT_TRUE(safe.contains(box)) << what << ": ink in the margin";
            }
            const std::vector<QRect> mazes = MazesOn(page, kDpi);
            ASSERT_EQ(static_cast<int>(mazes.size()), perPage) << what;
            for (const QRect& box : mazes) {
                EXPECT_GT(box.width(), kDpi) << what << ": each maze over an inch across";
                // Round, the exit's posts standing a little above it.
                EXPECT_NEAR(box.width(), box.height(), box.width() / 40 + 2) << what;
                const QImage maze = page.copy(box.adjusted(-2, -2, 2, 2));
                EXPECT_EQ(OpenRegions(maze, Light), 1) << what;
            }
        }
    }
}

// Every page of a book, puzzles and answers, rendered at 300 dots an inch
// without smoothing: each maze one open region from the Start in its centre
// to the Finish beyond its exit, the route and the marks taken as open and
// only the black walls as walls.
TEST_F(Tool, EveryPageOfABookWithAnswersIsMazesByTheirPixelsAt300Dpi) {
    ASSERT_EQ(Cli("-q --size 6 --count 6 --seed 90 --per-page 4 --answers --title Mazes "
                  "--name-line --worksheet b.pdf")
                  .status,
              0);
    ASSERT_EQ(
        Shell(dir.path().toStdString(), "pdftoppm -r 300 -aa no -aaVector no -png b.pdf b").status,
        0);
    const auto black = [](QRgb c) { return qGray(c) < 45; };
    const int expected[] = {4, 2, 6};  // two pages of puzzles, one of answers
    for (int page = 1; page <= 3; page++) {
        const QImage image(Path(("b-" + std::to_string(page) + ".png").c_str()));
        ASSERT_FALSE(image.isNull()) << page;
        std::vector<QRect> mazes;
        for (const QRect& box : WallPieceBoxes(image, black)) {
            if (box.width() > 150 && box.height() > 150) {
                mazes.push_back(box);
            }
        }
        ASSERT_EQ(static_cast<int>(mazes.size()), expected[page - 1]) << "page " << page;
        for (const QRect& box : mazes) {
            EXPECT_EQ(OpenRegions(image.copy(box.adjusted(-2, -2, 2, 2)),
                                  [&](QRgb c) { return !black(c); }),
                      1)
                << "page " << page;
        }
    }
    EXPECT_TRUE(QImage(Path("b-4.png")).isNull()) << "no fourth page";
}

// Words as poppler places them: long labels and a long title made smaller
// stay inside the margins and never run into one another or into a maze.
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
        // The mazes at a pixel a point, as the words are placed.
        ASSERT_EQ(Shell(dir.path().toStdString(), "pdftoppm -r 72 -png -singlefile -f " +
                                                      std::to_string(page) + " -l " +
                                                      std::to_string(page) + " w.pdf p")
                      .status,
                  0);
        // Loops leave islands of wall inside a maze: only the outer pieces.
        std::vector<QRect> mazes;
        const std::vector<QRect> pieces = MazesOn(QImage(Path("p.png")), 72);
        for (const QRect& piece : pieces) {
            if (std::none_of(pieces.begin(), pieces.end(), [&](const QRect& other) {
                    return other != piece && other.contains(piece);
                })) {
                mazes.push_back(piece);
            }
        }
        ASSERT_EQ(mazes.size(), 9u);
        for (size_t i = 0; i < words.size(); i++) {
            const Word& a = words[i];
            for (const QRect& m : mazes) {
                EXPECT_FALSE(a.left < m.right() && m.left() < a.right && a.top < m.bottom() &&
                             m.top() < a.bottom)
                    << "page " << page << ", word " << i << " on a maze";
            }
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

// A print-on-demand book's pages: the trim the paper asked for, an eighth
// of an inch of bleed round it, and boxes that say so, in a file whose every
// object is still where its table says; without --bleed there are none.
TEST_F(Tool, ABookWithBleedTellsThePrinterWhereToCut) {
    const std::string folder = dir.path().toStdString();
    ASSERT_EQ(Cli("-q --size 3 --count 3 --seed 2 --answers --paper 8.5x11in --bleed "
                  "--gutter 0.25in --worksheet book.pdf")
                  .status,
              0);
    // pdfinfo's lines with each run of spaces made one.
    const auto boxesOf = [&](const char* file) {
        return std::regex_replace(Shell(folder, std::string("pdfinfo -box -f 1 -l 3 ") + file).out,
                                  std::regex(" +"), " ");
    };
    const std::string boxes = boxesOf("book.pdf");
    for (const char* line :
         {"Page 1 MediaBox: 0.00 0.00 630.00 810.00", "Page 1 TrimBox: 9.00 9.00 621.00 801.00",
          "Page 1 BleedBox: 0.00 0.00 630.00 810.00", "Page 3 TrimBox: 9.00 9.00 621.00 801.00"}) {
        EXPECT_NE(boxes.find(line), std::string::npos) << line << "\n" << boxes;
    }
    const Result check = Shell(folder, "qpdf --check book.pdf");
    EXPECT_EQ(check.status, 0) << check.out;
    EXPECT_NE(check.out.find("No syntax or stream encoding errors"), std::string::npos)
        << check.out;
    EXPECT_EQ(Shell(folder, "pdftotext book.pdf -").out.find("Answer 3") == std::string::npos,
              false);

    ASSERT_EQ(Cli("-q --size 3 --seed 2 --paper 6x9in --worksheet plain.pdf").status, 0);
    const std::string plain = boxesOf("plain.pdf");
    EXPECT_NE(plain.find("MediaBox: 0.00 0.00 432.00 648.00"), std::string::npos) << plain;
    EXPECT_NE(plain.find("TrimBox: 0.00 0.00 432.00 648.00"), std::string::npos) << plain;
}

// The gutter: the inner margin wider, on the left of odd pages and the
// right of even ones, so that each maze sits away from the binding.
TEST_F(Tool, AGutterAlternatesSidesForBinding) {
    ASSERT_EQ(
        Cli("-q --size 4 --count 2 --seed 6 --gutter 1in --paper letter --worksheet g.pdf").status,
        0);
    std::vector<double> centres;
    for (const int page : {1, 2}) {
        ASSERT_EQ(Shell(dir.path().toStdString(), "pdftoppm -r 50 -png -singlefile -f " +
                                                      std::to_string(page) + " -l " +
                                                      std::to_string(page) + " g.pdf p")
                      .status,
                  0);
        const std::vector<QRect> mazes = MazesOn(QImage(Path("p.png")), 50);
        ASSERT_EQ(mazes.size(), 1u);
        centres.push_back(mazes[0].center().x() / 50.0);
    }
    // Letter: 8.5 inches; the printable width 6.75 inches, half an inch
    // off the middle toward the outer edge.
    EXPECT_NEAR(centres[0], 4.25 + 0.5, 0.05);
    EXPECT_NEAR(centres[1], 4.25 - 0.5, 0.05);
}

// The outer wall of a maze in a PDF, rendered large, is a circle: the
// points of its outer edge all round but at the exit lie within a pixel or
// so of the circle that fits them best, where chords would come in between
// their ends by a few pixels.
TEST_F(Tool, APdfsRingsAreTrueCircles) {
    constexpr int kDpi = 300;
    for (const char* args : {"--rings 4 --ink black --out m.pdf", "--size 2 --worksheet m.pdf"}) {
        ASSERT_EQ(Cli(std::string("-q --seed 3 ") + args).status, 0) << args;
        ASSERT_EQ(Shell(dir.path().toStdString(),
                        "pdftoppm -r " + std::to_string(kDpi) + " -png -singlefile m.pdf m")
                      .status,
                  0);
        const QImage page(Path("m.png"));
        const std::vector<QRect> mazes = MazesOn(page, kDpi);
        ASSERT_EQ(mazes.size(), 1u) << args;
        const QRect box = mazes[0];
        const double cx = (box.left() + box.right()) / 2.0;
        const double radius = box.width() / 2.0;
        const double cy = box.bottom() - radius;
        const double pi = 4 * std::atan(1.0);
        // The edge met coming in from outside, all round but the 40 degrees
        // about the exit.
        std::vector<QPointF> edge;
        for (int k = 0; k < 3000; k++) {
            const double angle = (20 + 320.0 * k / 3000) * pi / 180;
            for (double r = radius + 6; r > radius / 2; r -= 0.25) {
                const QPointF p(cx + r * std::sin(angle), cy - r * std::cos(angle));
                if (Dark(page.pixel(p.toPoint()))) {
                    edge.push_back(p);
                    break;
                }
            }
        }
        ASSERT_EQ(edge.size(), 3000u) << args;
        // The best circle: x² + y² + Dx + Ey + F = 0 by least squares.
        double m[3][4] = {};
        for (const QPointF& p : edge) {
            const double row[4] = {p.x(), p.y(), 1, -(p.x() * p.x() + p.y() * p.y())};
            for (int a = 0; a < 3; a++) {
                for (int b = 0; b < 4; b++) {
                    m[a][b] += row[a] * row[b];
                }
            }
        }
        for (int a = 0; a < 3; a++) {
            for (int b = a + 1; b < 3; b++) {
                const double f = m[b][a] / m[a][a];
                for (int c = a; c < 4; c++) {
                    m[b][c] -= f * m[a][c];
                }
            }
        }
        double sol[3];
        for (int a = 2; a >= 0; a--) {
            sol[a] = m[a][3];
            for (int b = a + 1; b < 3; b++) {
                sol[a] -= m[a][b] * sol[b];
            }
            sol[a] /= m[a][a];
        }
        const double ox = -sol[0] / 2, oy = -sol[1] / 2;
        const double fitted = std::sqrt(ox * ox + oy * oy - sol[2]);
        double worst = 0;
        for (const QPointF& p : edge) {
            worst = std::max(worst, std::abs(std::hypot(p.x() - ox, p.y() - oy) - fitted));
        }
        EXPECT_LT(worst, 1.5) << args;
    }
}

// Start and Finish: the mark's grey in the centre disc and above the exit on
// a worksheet and on a picture asked for them, never touching a wall, and
// the maze still one open region with the marks taken as open; nothing grey
// on a picture not asked for them.
TEST_F(Tool, StartAndFinishAreMarkedClearOfTheWalls) {
    struct Case {
        const char* args;
        const char* render;  // how the file becomes m.png
        bool marked;
    };
    const Case cases[] = {
        {"--size 2 --worksheet m.pdf",
         "pdftoppm -r 150 -aa no -aaVector no -png -singlefile m.pdf m", true},
        {"--size 7 --paper a5 --worksheet m.pdf",
         "pdftoppm -r 150 -aa no -aaVector no -png -singlefile m.pdf m", true},
        {"--size 1 --marks --solution --out m.png", "", true},
        {"--size 9 --marks --ink black --out m.bmp", "convert m.bmp m.png", true},
        {"--size 3 --marks --out m.svg", "rsvg-convert -w 900 m.svg -o m.png", true},
        {"--size 3 --out m.png", "", false},
    };
    const auto grey = [](QRgb c) {
        return std::abs(qRed(c) - qGreen(c)) < 6 && std::abs(qGreen(c) - qBlue(c)) < 6 &&
               qGray(c) > 100 && qGray(c) < 200;
    };
    const auto wall = [](QRgb c) { return IsWallColour(c) || qGray(c) < 60; };
    for (const Case& c : cases) {
        ASSERT_EQ(Cli(std::string("-q --seed 5 ") + c.args).status, 0) << c.args;
        if (*c.render) {
            ASSERT_EQ(Shell(dir.path().toStdString(), c.render).status, 0) << c.render;
        }
        // Read as it is: a conversion of a large picture runs on Qt's threads.
        const QImage image(Path("m.png"));
        // The maze: the largest piece of wall.
        QRect maze;
        for (const QRect& box : WallPieceBoxes(image, wall)) {
            maze = box.width() > maze.width() ? box : maze;
        }
        ASSERT_GT(maze.width(), 100) << c.args;
        const QPoint centre(maze.center().x(), maze.bottom() - maze.width() / 2);
        int inDisc = 0, aboveExit = 0, elsewhere = 0, touching = 0;
        for (int y = 1; y + 1 < image.height(); y++) {
            for (int x = 1; x + 1 < image.width(); x++) {
                if (!grey(image.pixel(x, y))) {
                    continue;
                }
                if (std::hypot(x - centre.x(), y - centre.y()) < maze.width() / 10.0) {
                    inDisc++;
                } else if (y < maze.top() + maze.height() / 20 &&
                           std::abs(x - centre.x()) < maze.width() / 20) {
                    aboveExit++;
                } else if (maze.contains(x, y)) {
                    elsewhere++;
                }
                for (const QPoint d : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
                    touching += wall(image.pixel(QPoint(x, y) + d));
                }
            }
        }
        EXPECT_EQ(inDisc > 0, c.marked) << c.args;
        EXPECT_EQ(aboveExit > 0, c.marked) << c.args;
        EXPECT_EQ(elsewhere, 0) << c.args;
        EXPECT_EQ(touching, 0) << c.args;
        const QImage cut = image.copy(maze.adjusted(-2, -2, 2, 2));
        EXPECT_EQ(OpenRegions(cut, [&](QRgb p) { return !wall(p); }), 1) << c.args;
    }
}

// A worksheet in the reader's language: German and French pages from the
// catalogues, read back by poppler; in the C locale as written.
TEST_F(Tool, AWorksheetSpeaksTheReadersLanguage) {
    struct Case {
        const char* locale;
        std::vector<const char*> words;
    };
    const Case cases[] = {
        {"de_DE.UTF-8",
         {"Finde den Weg von der Mitte zum Ausgang.", "Name ___", "Datum ___",
          "Labyrinth 1 \u00b7 Größe 3, Nummer 7, Schwierigkeit",
          "Lösung 2 \u00b7 Größe 3, Nummer 8"}},
        {"fr_FR.UTF-8",
         {"Trouve le chemin du centre jusqu'à la sortie.", "Nom ___", "Date ___",
          "Labyrinthe 1 \u00b7 taille 3, numéro 7", "Solution 2 \u00b7 taille 3, numéro 8"}},
        {"C",
         {"Find the way from the centre to the exit.", "Name ___", "Date ___",
          "Maze 1 \u00b7 size 3, seed 7", "Answer 2 \u00b7 size 3, seed 8"}},
    };
    for (const Case& c : cases) {
        const Result r = Shell(dir.path().toStdString(),
                               std::string("LC_ALL=") + c.locale + " " + ::Cli() +
                                   " -q --size 3 --count 2 --seed 7 --per-page 4 --answers "
                                   "--title Mazes --name-line --caption --worksheet w.pdf");
        ASSERT_EQ(r.status, 0) << c.locale << r.out;
        // Each line as poppler reads it, its runs of spaces made one.
        const std::string text = std::regex_replace(
            Shell(dir.path().toStdString(), "pdftotext -raw w.pdf -").out, std::regex(" +"), " ");
        for (const char* words : c.words) {
            EXPECT_NE(text.find(std::regex_replace(words, std::regex(" +"), " ")),
                      std::string::npos)
                << c.locale << ": " << words << "\n"
                << text;
        }
    }
}

}  // namespace
