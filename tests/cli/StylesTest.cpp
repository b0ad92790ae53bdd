// SPDX-License-Identifier: MIT
// Styles, loops and difficulty in the batch tool: the same maze again from
// its size, style and number; pictures that are mazes by their pixels; a
// batch graded by difficulty, made again by its seed.
#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "Maze.h"
#include "MazeDifficulty.h"
#include "MazeFromPixels.h"
#include "MazeSizes.h"
#include "MazeStyle.h"
#include "ToolFixture.h"

namespace {

TEST_F(Tool, StylesLoopsAndDifficultyRefuseWhatTheyCannotTake) {
    struct Case {
        const char* args;
        const char* says;
    };
    const Case cases[] = {
        {"--style spiral --out a.png", "--style takes classic, corridors, branches or uniform"},
        {"--style --out a.png", "--style takes"},
        {"--loops 1.5 --out a.png", "--loops takes"},
        {"--loops -0.1 --out a.png", "--loops takes"},
        {"--loops half --out a.png", "--loops takes"},
        {"--difficulty 0 --out a.png", "--difficulty takes"},
        {"--difficulty 11 --out a.png", "--difficulty takes"},
        {"--difficulty 3-12 --out a.png", "--difficulty takes"},
        {"--difficulty tricky --out a.png", "--difficulty takes"},
        {"--difficulty 4 --rings 50 --out a.png", "give --size, not --rings"},
    };
    for (const Case& c : cases) {
        const Result r = Cli(c.args);
        EXPECT_EQ(r.status, 2) << c.args << "\n" << r.out;
        EXPECT_NE(r.out.find(c.says), std::string::npos) << c.args << "\n" << r.out;
        EXPECT_TRUE(Files().isEmpty()) << c.args;
    }
    const Result help = Cli("--style help");
    EXPECT_EQ(help.status, 0);
    for (const char* name : {"classic", "corridors", "branches", "uniform", "--loops"}) {
        EXPECT_NE(help.out.find(name), std::string::npos) << name;
    }
}

TEST_F(Tool, AStyleAndItsNumberMakeTheSameMazeAgain) {
    const Result r = Cli("--size 5 --style corridors --loops 0.3 --count 3 --seed 10 --out m.svg");
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_NE(r.out.find("maze 2: size 5, long corridors, 30% loops, seed 11, difficulty "),
              std::string::npos)
        << r.out;
    ASSERT_EQ(Cli("-q --size 5 --style corridors --loops 0.3 --seed 11 --out again.svg").status, 0);
    EXPECT_EQ(Bytes(Path("again.svg")), Bytes(Path("m-002.svg")));
    // The style and the loops are part of the maze: without them, another.
    ASSERT_EQ(Cli("-q --size 5 --seed 11 --out classic.svg").status, 0);
    ASSERT_EQ(Cli("-q --size 5 --style corridors --seed 11 --out tree.svg").status, 0);
    EXPECT_NE(Bytes(Path("classic.svg")), Bytes(Path("again.svg")));
    EXPECT_NE(Bytes(Path("tree.svg")), Bytes(Path("again.svg")));
    // The classic style named is the maze without a style.
    ASSERT_EQ(Cli("-q --size 5 --style classic --seed 11 --out named.svg").status, 0);
    EXPECT_EQ(Bytes(Path("named.svg")), Bytes(Path("classic.svg")));
}

bool Black(QRgb c) {
    return qGray(c) < 100;
}
bool NotBlack(QRgb c) {
    return !Black(c);
}

// The corners between maze rings where every wall that meets is open: a
// loop round such a corner goes round no wall at all.
int BareCorners(const MazeFace& m) {
    int bare = 0;
    for (int r = 3; r <= m.Rings() - 2; r++) {
        for (int s = 0; s < m.Slots(); s++) {
            const bool below = s % m.Span(r - 1) == 0;
            const bool above = s % m.Span(r) == 0;
            if (!below && !above) {
                continue;
            }
            const int left = (s + m.Slots() - 1) % m.Slots();
            const bool walled = (below && m.WallCcw(s, r - 1)) || (above && m.WallCcw(s, r)) ||
                                m.WallIn(left, r) || m.WallIn(s, r);
            bare += walled ? 0 : 1;
        }
    }
    return bare;
}

// Read from the pixels alone: every passage of every style open to every
// other (one open region), and as many loops as the maze has (one piece of
// wall, and one more for each loop round a wall).
TEST_F(Tool, EveryStylesPictureIsAMazeByItsPixels) {
    auto maze = std::make_unique<CMaze>();
    maze->UseOwnRandom(true);
    for (const MazeStyle style : kMazeStyles) {
        for (const int loops : {0, 30}) {
            for (const int size : {2, 6, 9}) {
                const uint32_t seed = 40u + static_cast<uint32_t>(size);
                const std::string what = std::string(StyleName(style)) + " loops " +
                                         std::to_string(loops) + " size " + std::to_string(size);
                const std::string args = "-q --ink black --pixels 1400 --size " +
                                         std::to_string(size) + " --style " + StyleName(style) +
                                         " --loops " + std::to_string(loops / 100.0) + " --seed " +
                                         std::to_string(seed);
                ASSERT_EQ(Cli(args + " --out m.png").status, 0) << what;
                const QImage png(Path("m.png"));
                EXPECT_EQ(OpenRegions(png, NotBlack), 1) << what;
                MakeSolvedMaze(*maze, {MazeRingsOfSize(size), {style, loops}, seed});
                const MazeMeasures m = MeasureMaze(*maze);
                EXPECT_EQ(WallPieces(png, Black), 1 + m.loops - BareCorners(*maze)) << what;
                if (loops > 0) {
                    EXPECT_GT(m.loops, 0) << what;
                }
            }
        }
    }
}

struct SeedLine {
    int size;
    std::string style;
    unsigned seed;
    int level;
};

std::vector<SeedLine> SeedLines(const std::string& out) {
    std::vector<SeedLine> lines;
    const std::regex line(R"(maze \d+: size (\d)(?:, ([a-z ]+))?, seed (\d+), difficulty (\d+))");
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it) {
        lines.push_back({std::stoi((*it)[1]), (*it)[2], static_cast<unsigned>(std::stoul((*it)[3])),
                         std::stoi((*it)[4])});
    }
    return lines;
}

const char* CliStyleOf(const std::string& words) {
    for (const MazeStyle style : kMazeStyles) {
        if (words == StyleWords(style)) {
            return StyleName(style);
        }
    }
    return "classic";
}

TEST_F(Tool, DifficultyGradesABatchAndItsSeedMakesItAgain) {
    const std::string graded = "--difficulty 2-8 --count 7 --seed 7 -j1 --out g.svg";
    const Result first = Cli(graded);
    ASSERT_EQ(first.status, 0) << first.out;
    const std::vector<SeedLine> lines = SeedLines(first.out);
    ASSERT_EQ(lines.size(), 7u) << first.out;
    for (size_t k = 0; k < lines.size(); k++) {
        EXPECT_EQ(lines[k].level, 2 + static_cast<int>(k)) << first.out;
    }
    // The same command, on every core: the same mazes.
    const std::vector<unsigned char> fourth = Bytes(Path("g-004.svg"));
    const Result again = Cli("--difficulty 2-8 --count 7 --seed 7 -j4 --out g.svg");
    EXPECT_EQ(again.out, first.out);
    EXPECT_EQ(Bytes(Path("g-004.svg")), fourth);
    // Any maze of it, made alone from its size, style and number.
    for (size_t k = 0; k < lines.size(); k++) {
        const SeedLine& l = lines[k];
        const Result alone =
            Cli("--size " + std::to_string(l.size) + " --style " + CliStyleOf(l.style) +
                " --seed " + std::to_string(l.seed) + " --out alone.svg");
        ASSERT_EQ(alone.status, 0) << alone.out;
        const std::vector<SeedLine> said = SeedLines(alone.out);
        ASSERT_EQ(said.size(), 1u) << alone.out;
        EXPECT_EQ(said[0].level, l.level);
        const std::string name = "g-00" + std::to_string(k + 1) + ".svg";
        EXPECT_EQ(Bytes(Path("alone.svg")), Bytes(Path(name.c_str()))) << name;
    }
    // A band: every maze anywhere in it; a size given stays.
    const Result easy = Cli("--difficulty easy --size 2 --count 6 --seed 3 --out e.svg");
    ASSERT_EQ(easy.status, 0) << easy.out;
    for (const SeedLine& l : SeedLines(easy.out)) {
        EXPECT_EQ(l.size, 2);
        EXPECT_GE(l.level, 1);
        EXPECT_LE(l.level, 3);
    }
    // What no maze of that size reaches is said.
    const Result none = Cli("--difficulty 10 --size 1 --out n.svg");
    EXPECT_EQ(none.status, 1) << none.out;
    EXPECT_NE(none.out.find("no maze of difficulty 10 was found at that size"), std::string::npos)
        << none.out;
}

}  // namespace
