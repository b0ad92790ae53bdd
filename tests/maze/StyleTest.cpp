// SPDX-License-Identifier: MIT
// Every style of maze, with and without loops: valid on every size and on a
// poster's grid, its route the shortest, its loops the share asked for, the
// uniform style uniform, and the styles as different as they are meant to be.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Maze.h"
#include "MazeChecks.h"
#include "MazeSizes.h"
#include "MazeStyle.h"

namespace {

template <class M = CMaze>
std::unique_ptr<M> Make(int mazeRings, MazeKind kind, uint32_t seed) {
    auto m = std::make_unique<M>();
    m->UseOwnRandom(true);
    m->SetKind(kind);
    MakeSolvedMaze(*m, mazeRings, seed);
    return m;
}

// What a maze's passages make of it, read from its walls.
struct Shape {
    int cells = 0;
    int passages = 0;
    int deadEnds = 0;
    int segments = 0;  // corridors: the runs between cells that are not on a corridor's way
};

template <class M>
Shape ShapeOf(const M& m) {
    Shape shape;
    int ends = 0;
    for (const Cell& c : MazeCells(m)) {
        const int ways = static_cast<int>(OpenNeighbours(m, c).size());
        shape.cells++;
        shape.passages += ways;
        shape.deadEnds += ways == 1;
        if (ways != 2) {
            ends += ways;
        }
    }
    shape.passages /= 2;
    shape.segments = ends / 2;
    return shape;
}

// The passages of a maze, as pairs of cell numbers.
template <class M>
std::vector<std::pair<int, int>> Passages(const M& m) {
    std::vector<std::pair<int, int>> out;
    for (const Cell& c : MazeCells(m)) {
        for (const Cell& n : OpenNeighbours(m, c)) {
            const int a = CellIndex(m, c);
            const int b = CellIndex(m, n);
            if (a < b) {
                out.emplace_back(a, b);
            }
        }
    }
    return out;
}

TEST(Styles, EveryStyleAndShareOfLoopsGivesValidMazesOfEverySize) {
    for (const MazeStyle style : kMazeStyles) {
        for (const int loops : {0, 30, 100}) {
            for (int size = kSmallestSize; size <= kLargestSize; size++) {
                for (uint32_t seed = 1; seed <= 30; seed++) {
                    SCOPED_TRACE(testing::Message() << StyleName(style) << " loops " << loops
                                                    << " size " << size << " seed " << seed);
                    auto m = Make(MazeRingsOfSize(size), {style, loops}, seed * 7919u);
                    ExpectValidMaze(*m);
                    ExpectConsistentPath(*m);
                    // The route is the shortest way: the one way, or with
                    // loops the shortest of them.
                    EXPECT_EQ(m->m_nPathLen - 1, static_cast<int>(TreeRoute(*m).size()));
                    // The window's Solve shows the same route.
                    const std::vector<PathStep> generated(m->m_path, m->m_path + m->m_nPathLen);
                    m->Solve();
                    ASSERT_EQ(m->m_nPathLen, static_cast<int>(generated.size()));
                    for (size_t k = 0; k < generated.size(); k++) {
                        EXPECT_EQ(m->m_path[k].slot, generated[k].slot);
                        EXPECT_EQ(m->m_path[k].ring, generated[k].ring);
                    }
                }
            }
        }
    }
}

TEST(Styles, APostersGridMakesTheWindowsMazeAndValidPosters) {
    for (const MazeStyle style : kMazeStyles) {
        for (const int loops : {0, 40}) {
            SCOPED_TRACE(testing::Message() << StyleName(style) << " loops " << loops);
            const MazeKind kind{style, loops};
            auto window = Make(kMostMazeRings, kind, 1797393025u);
            auto poster = Make<BasicMaze<GrowingGrid>>(kMostMazeRings, kind, 1797393025u);
            for (int r = 0; r < window->m_nRings; r++) {
                for (int s = 0; s < window->m_nSlots; s++) {
                    ASSERT_EQ(window->SlotFlags(s, r), poster->SlotFlags(s, r)) << s << "," << r;
                }
            }
            ASSERT_EQ(window->m_nPathLen, poster->m_nPathLen);
            auto big = Make<BasicMaze<GrowingGrid>>(150, kind, 99u);
            ExpectValidMaze(*big);
            ExpectConsistentPath(*big);
        }
    }
}

// The largest poster of every style: every cell reached by its walk and a
// route through open passages from the centre to the exit. Under the
// sanitizers, which take minutes over it, the same code on a poster of a
// million cells.
TEST(Styles, EveryStyleMakesTheLargestPoster) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
    constexpr int kRings = 700;
#else
    constexpr int kRings = kMostPosterRings;
#endif
    for (const MazeStyle style : kMazeStyles) {
        SCOPED_TRACE(StyleName(style));
        auto m = Make<BasicMaze<GrowingGrid>>(kRings, {style, 0}, 7u);
        EXPECT_EQ(m->m_nVisited, m->m_nCellsToVisit);
        ExpectConsistentPath(*m);
    }
}

TEST(Styles, LoopsOpenTheShareOfDeadEndsAskedFor) {
    for (const MazeStyle style : kMazeStyles) {
        for (const int loops : {10, 30, 50, 100}) {
            for (const int size : {1, 4, 9}) {
                for (uint32_t seed = 1; seed <= 40; seed++) {
                    SCOPED_TRACE(testing::Message() << StyleName(style) << " loops " << loops
                                                    << " size " << size << " seed " << seed);
                    const int rings = MazeRingsOfSize(size);
                    auto tree = Make(rings, {style, 0}, seed);
                    auto braided = Make(rings, {style, loops}, seed);
                    const Shape before = ShapeOf(*tree);
                    const Shape after = ShapeOf(*braided);
                    const int asked = (before.deadEnds * loops + 50) / 100;
                    EXPECT_EQ(after.deadEnds, before.deadEnds - asked);
                    EXPECT_GT(after.passages, before.passages);
                    // The tree is kept: loops only open walls.
                    const auto treePassages = Passages(*tree);
                    const auto allPassages = Passages(*braided);
                    std::map<std::pair<int, int>, bool> kept;
                    for (const auto& p : allPassages) {
                        kept[p] = true;
                    }
                    for (const auto& p : treePassages) {
                        ASSERT_TRUE(kept.count(p)) << "a passage of the tree was closed";
                    }
                }
            }
        }
    }
}

// Kirchhoff: in a spanning tree drawn evenly from all of a graph's, a
// passage between two cells is there with the chance the graph's
// resistance between them says, every wall a one-ohm resistor.
class Resistance {
public:
    explicit Resistance(const CMaze& grid) : m_cells(MazeCells(grid)) {
        // The grid's every possible passage: each cell to its neighbours.
        const int n = static_cast<int>(m_cells.size());
        std::vector<std::vector<double>> laplace(n, std::vector<double>(n, 0.0));
        for (const Cell& c : m_cells) {
            for (int d = 0; d < 5; d++) {
                if (d == DIR_OUT_CW && !IsSplit(grid, c.ring)) {
                    continue;
                }
                Cell next = c;
                grid.Step(next.slot, next.ring, d);
                if (next.ring < 2 || next.ring > grid.m_nRings - 2) {
                    continue;
                }
                const int a = CellIndex(grid, c);
                const int b = CellIndex(grid, next);
                laplace[a][b] -= 1;
                laplace[a][a] += 1;
                if (a < b) {
                    m_edges.emplace_back(a, b);
                }
            }
        }
        // The inverse of the Laplacian with cell 0 grounded.
        const int m = n - 1;
        std::vector<std::vector<double>> a(m, std::vector<double>(2 * m, 0.0));
        for (int i = 0; i < m; i++) {
            for (int j = 0; j < m; j++) {
                a[i][j] = laplace[i + 1][j + 1];
            }
            a[i][m + i] = 1;
        }
        for (int col = 0; col < m; col++) {
            int pivot = col;
            for (int i = col; i < m; i++) {
                if (std::fabs(a[i][col]) > std::fabs(a[pivot][col])) {
                    pivot = i;
                }
            }
            std::swap(a[col], a[pivot]);
            const double p = a[col][col];
            for (double& x : a[col]) {
                x /= p;
            }
            for (int i = 0; i < m; i++) {
                if (i != col && a[i][col] != 0) {
                    const double f = a[i][col];
                    for (int j = 0; j < 2 * m; j++) {
                        a[i][j] -= f * a[col][j];
                    }
                }
            }
        }
        m_inverse.assign(n, std::vector<double>(n, 0.0));
        for (int i = 0; i < m; i++) {
            for (int j = 0; j < m; j++) {
                m_inverse[i + 1][j + 1] = a[i][m + j];
            }
        }
    }
    const std::vector<std::pair<int, int>>& Edges() const { return m_edges; }
    double Between(int u, int v) const {
        return m_inverse[u][u] + m_inverse[v][v] - 2 * m_inverse[u][v];
    }

private:
    std::vector<Cell> m_cells;
    std::vector<std::pair<int, int>> m_edges;
    std::vector<std::vector<double>> m_inverse;
};

// How far the passages' frequencies over many mazes stand from the chances
// of an even draw: the mean squared z-score, near 1 for an even draw.
double UnevenFromUniform(MazeStyle style, double& worstZ) {
    const int rings = MazeRingsOfSize(1);
    auto grid = Make(rings, {style, 0}, 1);
    const Resistance resistance(*grid);
    std::map<std::pair<int, int>, int> count;
    constexpr int kMazes = 4000;
    for (uint32_t seed = 1; seed <= kMazes; seed++) {
        for (const auto& p : Passages(*Make(rings, {style, 0}, seed))) {
            count[p]++;
        }
    }
    double sum = 0;
    worstZ = 0;
    for (const auto& [u, v] : resistance.Edges()) {
        const double p = resistance.Between(u, v);
        const double f = static_cast<double>(count[{u, v}]) / kMazes;
        const double z = (f - p) / std::sqrt(p * (1 - p) / kMazes);
        sum += z * z;
        worstZ = std::max(worstZ, std::fabs(z));
    }
    return sum / static_cast<double>(resistance.Edges().size());
}

TEST(Styles, TheUniformStyleDrawsEverySpanningTreeEvenly) {
    double worst = 0;
    const double uniform = UnevenFromUniform(MazeStyle::Uniform, worst);
    EXPECT_LT(uniform, 1.6);
    EXPECT_LT(worst, 5.0);
    // The test can tell: the classic walk, which favours the ring, is far
    // from even.
    double classicWorst = 0;
    EXPECT_GT(UnevenFromUniform(MazeStyle::Classic, classicWorst), 10.0);
    std::printf("mean squared z: uniform %.2f (worst %.2f), classic (worst %.2f)\n", uniform, worst,
                classicWorst);
}

TEST(Styles, DifferAsDesigned) {
    struct Figures {
        double deadEndShare, corridor, route;
    };
    std::map<MazeStyle, Figures> figures;
    constexpr int kMazes = 2000;
    const int rings = MazeRingsOfSize(9);
    for (const MazeStyle style : kMazeStyles) {
        Figures sum{0, 0, 0};
        for (uint32_t seed = 1; seed <= kMazes; seed++) {
            auto m = Make(rings, {style, 0}, seed);
            const Shape shape = ShapeOf(*m);
            sum.deadEndShare += static_cast<double>(shape.deadEnds) / shape.cells;
            sum.corridor += static_cast<double>(shape.passages) / shape.segments;
            sum.route += static_cast<double>(m->m_nPathLen - 1) / shape.cells;
        }
        figures[style] = {sum.deadEndShare / kMazes, sum.corridor / kMazes, sum.route / kMazes};
        std::printf("%-10s dead ends %.3f of cells, corridor %.2f cells, route %.3f of cells\n",
                    StyleName(style), figures[style].deadEndShare, figures[style].corridor,
                    figures[style].route);
    }
    const Figures& corridors = figures[MazeStyle::Corridors];
    const Figures& branches = figures[MazeStyle::Branches];
    for (const MazeStyle style : kMazeStyles) {
        if (style != MazeStyle::Corridors) {
            EXPECT_LT(corridors.deadEndShare, figures[style].deadEndShare) << StyleName(style);
            EXPECT_GT(corridors.corridor, figures[style].corridor) << StyleName(style);
            EXPECT_GT(corridors.route, figures[style].route) << StyleName(style);
        }
        if (style != MazeStyle::Branches) {
            EXPECT_GT(branches.deadEndShare, figures[style].deadEndShare) << StyleName(style);
            EXPECT_LT(branches.corridor, figures[style].corridor) << StyleName(style);
        }
    }
}

}  // namespace
