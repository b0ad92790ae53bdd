// SPDX-License-Identifier: MIT
// Calibrates the difficulty score on simulated solvers: generates mazes of
// every size, style and share of loops, walks each with a random walker
// and a wall follower, fits the steps they take to the maze's measures,
// and prints the weights and the scale for maze/DifficultyScale.h, then how
// the levels the scale gives stand against the solvers' steps.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "Maze.h"
#include "MazeDifficulty.h"
#include "MazeSizes.h"
#include "MazeStyle.h"
#include "SimulatedSolvers.h"

namespace {

// Turns simulated walks through mazes into the constants of the difficulty score. main gathers a
// sample from each maze; Fit finds the weights that tie its measures to the solvers' steps, and
// Predict turns weights and measures back into steps, both through the terms Features lays out.
// The constants printed come from this run's fit, while the tables after them use the weights
// already compiled in, so a new fit shows there only after a rebuild with it.
struct Sample {
    int size;
    MazeKind kind;
    MazeMeasures measures;
    double walker, follower, target;
};

// The leading 1 gives the fit its constant term; the rest are logarithms, so a weight acts as a
// power. log1p takes a count of 0 to 0, where a plain log would give minus infinity. The order
// here is that of the weights main prints.
std::vector<double> Features(const MazeMeasures& m) {
    return {1.0,
            std::log(std::max(1, m.routeCells)),
            std::log1p(m.wrongCells),
            std::log1p(m.decisions),
            std::log1p(m.deadEnds),
            std::log1p(m.meanDeadEnd),
            std::log1p(m.meanCorridor)};
}

// Least squares by the normal equations.
std::vector<double> Fit(const std::vector<Sample>& samples) {
    const size_t n = Features(samples[0].measures).size();
    std::vector<std::vector<double>> a(n, std::vector<double>(n + 1, 0.0));
    for (const Sample& s : samples) {
        const std::vector<double> x = Features(s.measures);
        // Fitting ln steps makes a miss by a given factor weigh the same in a short maze and a
        // long one.
        const double y = std::log(s.target);
        for (size_t i = 0; i < n; i++) {
            for (size_t j = 0; j < n; j++) {
                a[i][j] += x[i] * x[j];
            }
            a[i][n] += x[i] * y;
        }
    }
    for (size_t col = 0; col < n; col++) {
        size_t pivot = col;
        for (size_t i = col; i < n; i++) {
            if (std::fabs(a[i][col]) > std::fabs(a[pivot][col])) {
                pivot = i;
            }
        }
        // The largest entry left in the column becomes the divisor, which avoids dividing by a
        // zero or tiny one above it.
        std::swap(a[col], a[pivot]);
        // Clears the column above the pivot as well as below, so only the diagonal is left and
        // each weight takes one division.
        for (size_t i = 0; i < n; i++) {
            if (i != col) {
                const double f = a[i][col] / a[col][col];
                for (size_t j = col; j <= n; j++) {
                    a[i][j] -= f * a[col][j];
                }
            }
        }
    }
    std::vector<double> w(n);
    for (size_t i = 0; i < n; i++) {
        w[i] = a[i][n] / a[i][i];
    }
    return w;
}

double Predict(const std::vector<double>& w, const MazeMeasures& m) {
    const std::vector<double> x = Features(m);
    double y = 0;
    for (size_t i = 0; i < x.size(); i++) {
        y += w[i] * x[i];
    }
    // Undoes the logarithm of the fit: 6.908 gives about 1000 steps.
    return std::exp(y);
}

// Sorts its own copy, which must not be empty. The index is cut to a whole number: for 40 values
// and p 0.05, 0.05 * 39 = 1.95 picks index 1, the second smallest.
double Percentile(std::vector<double> v, double p) {
    std::sort(v.begin(), v.end());
    return v[static_cast<size_t>(p * static_cast<double>(v.size() - 1))];
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 40;
    std::vector<Sample> samples;
    auto maze = std::make_unique<CMaze>();
    maze->UseOwnRandom(true);
    for (int size = kSmallestSize; size <= kLargestSize; size++) {
        for (const MazeStyle style : kMazeStyles) {
            for (const int loops : {0, 25, 60}) {
                for (int seed = 1; seed <= seeds; seed++) {
                    const MazeKind kind{style, loops};
                    maze->SetKind(kind);
                    MakeSolvedMaze(*maze, MazeRingsOfSize(size), static_cast<uint32_t>(seed));
                    const CMazeGraph graph(*maze);
                    Sample s{size, kind, MeasureMaze(graph), 0, 0, 0};
                    const long most = 400L * graph.Cells();
                    s.walker = RandomWalkerSteps(graph, static_cast<uint32_t>(seed), 16, most);
                    const long left = WallFollowerSteps(graph, true, most);
                    const long right = WallFollowerSteps(graph, false, most);
                    // Averages the two hands only when both gave a count; -1 marks a maze without
                    // a follower figure.
                    s.follower = left > 0 && right > 0 ? (left + right) / 2.0 : -1;
                    // The geometric mean, which averages the logarithms: 900 and 400 steps give
                    // 600.
                    s.target = s.follower > 0 ? std::sqrt(s.walker * s.follower) : s.walker;
                    samples.push_back(s);
                }
            }
        }
    }
    const std::vector<double> w = Fit(samples);
    double total = 0, residual = 0, mean = 0;
    for (const Sample& s : samples) {
        mean += std::log(s.target);
    }
    mean /= static_cast<double>(samples.size());
    // 1 - residual / total is then the share of the spread in ln steps that the weights explain.
    for (const Sample& s : samples) {
        const double y = std::log(s.target);
        total += (y - mean) * (y - mean);
        residual += (y - std::log(Predict(w, s.measures))) * (y - std::log(Predict(w, s.measures)));
    }
    std::vector<double> easiest, hardest;
    for (const Sample& s : samples) {
        if (s.size == kSmallestSize) {
            easiest.push_back(Predict(w, s.measures));
        }
        if (s.size == kLargestSize) {
            hardest.push_back(Predict(w, s.measures));
        }
    }
    // Level 1 from the easiest size's fifth percentile, level 10 at the
    // largest size's ninetieth: the window's mazes span the scale.
    const double start = Percentile(easiest, 0.05);
    // Levels lie equal factors apart: over nine steps, going from 100 to 51,200 gives a ratio of
    // 512^(1/9) = 2.
    const double ratio = std::pow(Percentile(hardest, 0.9) / start, 1.0 / (kHardest - kEasiest));
    std::printf("%zu mazes, R^2 %.3f of ln steps\n", samples.size(), 1 - residual / total);
    std::printf(
        "constexpr DifficultyWeights kDifficultyWeights = {%.4f, %.4f, %.4f, %.4f, %.4f, "
        "%.4f, %.4f};\n",
        w[0], w[1], w[2], w[3], w[4], w[5], w[6]);
    std::printf("constexpr double kStepsOfEasiest = %.1f;\nconstexpr double kStepsRatio = %.4f;\n",
                start, ratio);

    // With the weights in use, the levels against the solvers' steps.
    std::map<int, std::vector<const Sample*>> byLevel;
    for (const Sample& s : samples) {
        // Points into samples, which must not grow from here on.
        byLevel[DifficultyOf(s.measures)].push_back(&s);
    }
    std::printf("\nlevel  mazes  walker steps  follower steps  (with the weights compiled in)\n");
    for (const auto& [level, list] : byLevel) {
        double walker = 0, follower = 0;
        int followed = 0;
        for (const Sample* s : list) {
            walker += s->walker;
            // Mazes without a follower figure stay out of its mean, which prints as 0 when a level
            // has none.
            if (s->follower > 0) {
                follower += s->follower;
                followed++;
            }
        }
        std::printf("%5d %6zu %13.0f %15.0f\n", level, list.size(), walker / list.size(),
                    followed ? follower / followed : 0.0);
    }
    std::printf("\nsize style      loops  mean level\n");
    std::map<std::tuple<int, int, int>, std::pair<double, int>> byKind;
    for (const Sample& s : samples) {
        // The key sorts the table by size, then style, then loops; the value holds the sum of
        // levels and their count.
        auto& cell = byKind[{s.size, static_cast<int>(s.kind.style), s.kind.loopsPercent}];
        cell.first += DifficultyOf(s.measures);
        cell.second++;
    }
    for (const auto& [key, value] : byKind) {
        std::printf("%4d %-10s %5d  %.1f\n", std::get<0>(key),
                    StyleName(static_cast<MazeStyle>(std::get<1>(key))), std::get<2>(key),
                    value.first / value.second);
    }
    return 0;
}
