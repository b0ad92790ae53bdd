// SPDX-License-Identifier: MIT
#include "StartFinish.h"

#include <algorithm>
#include <cmath>

namespace {

// Strokes of the word in units of its letters' height, y up from the
// baseline; each stroke ends where the next number of points says.
struct Stroke {
    int first, count;
};
constexpr double kWord[][2] = {
    // S
    {0.56, 0.84},
    {0.47, 0.95},
    {0.31, 1.0},
    {0.15, 0.97},
    {0.05, 0.87},
    {0.05, 0.72},
    {0.15, 0.6},
    {0.31, 0.53},
    {0.45, 0.46},
    {0.56, 0.35},
    {0.58, 0.2},
    {0.5, 0.07},
    {0.34, 0.0},
    {0.17, 0.01},
    {0.03, 0.12},
    // t
    {0.88, 0.88},
    {0.88, 0.12},
    {0.93, 0.02},
    {1.03, 0.0},
    {1.12, 0.03},
    {0.72, 0.6},
    {1.08, 0.6},
    // a
    {1.27, 0.53},
    {1.38, 0.6},
    {1.52, 0.62},
    {1.65, 0.57},
    {1.7, 0.46},
    {1.7, 0.0},
    {1.7, 0.33},
    {1.46, 0.31},
    {1.3, 0.24},
    {1.25, 0.13},
    {1.3, 0.03},
    {1.42, 0.0},
    {1.56, 0.02},
    {1.7, 0.12},
    // r
    {1.9, 0.62},
    {1.9, 0.0},
    {1.9, 0.36},
    {1.97, 0.52},
    {2.09, 0.61},
    {2.23, 0.61},
    // t
    {2.5, 0.88},
    {2.5, 0.12},
    {2.55, 0.02},
    {2.65, 0.0},
    {2.74, 0.03},
    {2.34, 0.6},
    {2.7, 0.6},
};
constexpr Stroke kStrokes[] = {{0, 15}, {15, 5}, {20, 2}, {22, 6}, {28, 8},
                               {36, 2}, {38, 4}, {42, 5}, {47, 2}};
constexpr double kWordWidth = 2.76;
// From the word's middle to its farthest corner, in letter heights.
constexpr double kWordReach = 1.47;

// The canvas takes polar points: a radius and a place in slots.
class Polar {
public:
    Polar(MazeCanvas& canvas, double slotAngle) : m_canvas(canvas), m_slotAngle(slotAngle) {}
    void MoveTo(double x, double y) {
        m_canvas.MoveTo(std::hypot(x, y), std::atan2(x, y) / m_slotAngle);
    }
    void LineTo(double x, double y) {
        m_canvas.LineTo(std::hypot(x, y), std::atan2(x, y) / m_slotAngle);
    }

private:
    MazeCanvas& m_canvas;
    double m_slotAngle;
};

}  // namespace

void DrawStartAndFinish(MazeCanvas& canvas, const MazeFace& maze, int wallWidth) {
    const double w = RingWidth(maze);
    const double slotAngle = SlotAngle(maze);
    const int side = PictureSideOf(maze);
    Polar at(canvas, slotAngle);

    // Start: the word as large as the disc holds, clear of its wall; where
    // that would be too small to read, a dot.
    const double free = w - wallWidth / 2.0;
    const double height = 0.8 * free / kWordReach;
    if (height >= side / 60.0) {
        const int pen = std::max(1, static_cast<int>(std::lround(height / 7)));
        canvas.SetPen({kMarkColour, pen});
        for (const Stroke& stroke : kStrokes) {
            for (int i = 0; i < stroke.count; i++) {
                const double* p = kWord[stroke.first + i];
                const double x = (p[0] - kWordWidth / 2) * height;
                const double y = (p[1] - 0.5) * height;
                if (i == 0) {
                    at.MoveTo(x, y);
                } else {
                    at.LineTo(x, y);
                }
            }
        }
    } else if (free > 1) {
        canvas.SetPen({kMarkColour, std::max(1, static_cast<int>(free))});
        // A line two units long: points are placed in whole units.
        at.MoveTo(0, -1);
        at.LineTo(0, 1);
    }

    // Finish: an arrow out of the middle of the exit, from above its posts'
    // round ends to near the marked picture's edge.
    const int rings = maze.Rings();
    const double room = MarkRoomOf(side);
    const double pen = std::max(1.0, std::round(room / 12));
    const double from = (rings - 0.5) * w + wallWidth / 2.0 + pen;
    const double to = side / 2.0 + room - pen;
    const double angle = maze.Span(rings - 1) * slotAngle / 2;
    const double along = std::sin(angle), up = std::cos(angle);
    // A point r out along the arrow and l to its right.
    auto point = [&](double r, double l, bool move) {
        const double x = r * along + l * up;
        const double y = r * up - l * along;
        if (move) {
            at.MoveTo(x, y);
        } else {
            at.LineTo(x, y);
        }
    };
    const double head = std::min(0.4 * (to - from), room / 3);
    canvas.SetPen({kMarkColour, static_cast<int>(pen)});
    point(from, 0, true);
    point(to, 0, false);
    point(to - head, -head * 0.7, true);
    point(to, 0, false);
    point(to - head, head * 0.7, false);
}
