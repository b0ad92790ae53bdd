// SPDX-License-Identifier: MIT
// The high-contrast colours as drawn: every colour of the picture stands out
// from the white ground and from the others, for normal sight and as eyes with
// protanopia, deuteranopia and tritanopia see it (the standard simulation
// matrices, applied to the rendered pixels).
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "DcImpl.h"
#include "MazePainter.h"
#include "MazeSizes.h"
#include "MazeTrail.h"

namespace {

using Rgb = std::array<double, 3>;  // 0..255, sRGB
using Matrix = std::array<std::array<double, 3>, 3>;

double Linear(double c) {
    c /= 255;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
double Encoded(double c) {
    c = std::clamp(c, 0.0, 1.0);
    return 255 * (c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055);
}

// Machado, Oliveira and Fernandes (2009), full severity, on linear RGB.
const Matrix kNormal = {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
const Matrix kProtanopia = {{{0.152286, 1.052583, -0.204868},
                             {0.114503, 0.786281, 0.099216},
                             {-0.003882, -0.048116, 1.051998}}};
const Matrix kDeuteranopia = {{{0.367322, 0.860646, -0.227968},
                               {0.280085, 0.672501, 0.047413},
                               {-0.011820, 0.042940, 0.968881}}};
const Matrix kTritanopia = {{{1.255528, -0.076749, -0.178779},
                             {-0.078411, 0.930809, 0.147602},
                             {0.004733, 0.691367, 0.303900}}};

Rgb Seen(const Rgb& c, const Matrix& m) {
    const Rgb l = {Linear(c[0]), Linear(c[1]), Linear(c[2])};
    Rgb out;
    for (int i = 0; i < 3; i++) {
        out[i] = Encoded(m[i][0] * l[0] + m[i][1] * l[1] + m[i][2] * l[2]);
    }
    return out;
}

double Luminance(const Rgb& c) {
    return 0.2126 * Linear(c[0]) + 0.7152 * Linear(c[1]) + 0.0722 * Linear(c[2]);
}

// The contrast ratio of the web's accessibility guidelines.
double Contrast(const Rgb& a, const Rgb& b) {
    const double la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// CIE 1976 colour difference (D65).
double DeltaE(const Rgb& a, const Rgb& b) {
    auto lab = [](const Rgb& c) {
        const double r = Linear(c[0]), g = Linear(c[1]), bl = Linear(c[2]);
        const double x = (0.4124 * r + 0.3576 * g + 0.1805 * bl) / 0.95047;
        const double y = 0.2126 * r + 0.7152 * g + 0.0722 * bl;
        const double z = (0.0193 * r + 0.1192 * g + 0.9505 * bl) / 1.08883;
        auto f = [](double t) { return t > 0.008856 ? std::cbrt(t) : 7.787 * t + 16.0 / 116; };
        return Rgb{116 * f(y) - 16, 500 * (f(x) - f(y)), 200 * (f(y) - f(z))};
    };
    const Rgb p = lab(a), q = lab(b);
    return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

// The colours of a solved size-9 maze as the window draws it.
std::vector<Rgb> DrawnColours(const MazeInk& ink) {
    CMaze maze;
    MakeSolvedMaze(maze, MazeRingsOfSize(9), 11);
    QImage image(700, 700, QImage::Format_RGB32);
    image.fill(Qt::white);
    CDC dc;
    AfxAttachDevice(&dc, &image, false);
    SetScreenMapping(&dc, 700, 700);
    PaintMaze(&dc, maze, TRUE, SolutionShown{true, SolveState::Shown, maze.m_nPathLen}, 0, 0, ink);
    AfxAttachDevice(&dc, nullptr, false);
    std::set<QRgb> found;
    for (int y = 0; y < image.height(); y++) {
        for (int x = 0; x < image.width(); x++) {
            found.insert(image.pixel(x, y) & 0xFFFFFF);
        }
    }
    std::vector<Rgb> colours;
    for (QRgb c : found) {
        colours.push_back({double(qRed(c)), double(qGreen(c)), double(qBlue(c))});
    }
    return colours;
}

struct Sight {
    const char* name;
    const Matrix* matrix;
};
const Sight kSights[] = {{"normal sight", &kNormal},
                         {"protanopia", &kProtanopia},
                         {"deuteranopia", &kDeuteranopia},
                         {"tritanopia", &kTritanopia}};

TEST(ContrastInk, EveryColourStandsOutForEveryEye) {
    const std::vector<Rgb> colours = DrawnColours(kContrastInk);
    ASSERT_EQ(colours.size(), 4u) << "white, the walls and the two route colours";
    const Rgb white = {255, 255, 255};
    for (const Sight& sight : kSights) {
        for (size_t i = 0; i < colours.size(); i++) {
            const Rgb a = Seen(colours[i], *sight.matrix);
            if (colours[i] != white) {
                EXPECT_GE(Contrast(a, Seen(white, *sight.matrix)), 3.0)
                    << sight.name << " colour " << i;
            }
            for (size_t j = i + 1; j < colours.size(); j++) {
                EXPECT_GE(DeltaE(a, Seen(colours[j], *sight.matrix)), 40.0)
                    << sight.name << " colours " << i << " and " << j;
            }
        }
    }
}

// The measure itself is sound: the program's usual colours fail it where
// people with deuteranopia lose half the route (the green steps against the
// walls), and the green route is too faint against white for anyone.
TEST(ContrastInk, TheUsualColoursFailTheSameMeasure) {
    const Rgb walls = {255, 128, 64}, green = {64, 255, 64};
    EXPECT_LT(DeltaE(Seen(walls, kDeuteranopia), Seen(green, kDeuteranopia)), 20.0);
    EXPECT_LT(Contrast(green, {255, 255, 255}), 3.0);
    EXPECT_EQ(walls[0], GetRValue(kColourInk.wall));
    EXPECT_EQ(green[1], GetGValue(kColourInk.pathA));
}

// Drawn over the route's own cells, the trail covers a band more than twice
// as wide as the route's and edged in black: without colour they still differ.
TEST(ContrastInk, TheTrailIsToldFromTheRouteByMoreThanColour) {
    static CMaze maze;
    MakeSolvedMaze(maze, MazeRingsOfSize(3), 5);
    static CMazeTrail trail;
    trail.Move(maze, DIR_OUT_CCW);
    for (int i = 0; i + 2 < maze.m_nPathLen; i++) {
        trail.Move(maze, maze.m_path[i].exitDir);
    }
    auto draw = [&](const SolutionShown& shown, QRgb colour) {
        QImage image(700, 700, QImage::Format_RGB32);
        image.fill(Qt::white);
        CDC dc;
        AfxAttachDevice(&dc, &image, false);
        SetScreenMapping(&dc, 700, 700);
        MazeInk ink = kContrastInk;
        ink.wall = RGB(255, 255, 255);  // walls out of the count
        PaintMaze(&dc, maze, TRUE, shown, 0, 0, ink);
        AfxAttachDevice(&dc, nullptr, false);
        int n = 0;
        for (int y = 0; y < image.height(); y++) {
            for (int x = 0; x < image.width(); x++) {
                n += (image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF) ? 1 : 0;
            }
        }
        return n;
    };
    const int routeInk =
        draw(SolutionShown{true, SolveState::Shown, maze.m_nPathLen}, qRgb(0, 114, 178)) +
        draw(SolutionShown{true, SolveState::Shown, maze.m_nPathLen}, qRgb(213, 94, 0));
    const SolutionShown trailOnly{false, SolveState::Hidden, -1, &trail};
    const int trailCore = draw(trailOnly, qRgb(0, 158, 115));
    const int trailEdge = draw(trailOnly, qRgb(0, 0, 0));
    EXPECT_GT(trailCore, routeInk / 2) << "the trail's own colour runs all along it";
    EXPECT_GT(trailCore + trailEdge, 2 * routeInk);
    EXPECT_GT(trailEdge, trailCore) << "edged on both sides";
}

}  // namespace
