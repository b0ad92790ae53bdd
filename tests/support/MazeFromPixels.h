// SPDX-License-Identifier: MIT
// A maze read back from its picture's pixels alone, knowing nothing of the
// model: where the passages are open, and whether the route keeps off the
// walls.
#pragma once

#include <QImage>
#include <QRect>
#include <functional>
#include <vector>

// Marks the region of pixels that match from `start` on, each joined to
// its four neighbours, or eight with `diagonals`; whether it touches the
// picture's edge.
inline bool FillRegion(const QImage& image, int start, const std::function<bool(QRgb)>& match,
                       bool diagonals, std::vector<char>& seen, QRect* box = nullptr) {
    const int w = image.width(), h = image.height();
    std::vector<int> stack{start};
    seen[start] = 1;
    bool atEdge = false;
    while (!stack.empty()) {
        const int at = stack.back();
        stack.pop_back();
        const int x = at % w, y = at / w;
        atEdge = atEdge || x == 0 || y == 0 || x == w - 1 || y == h - 1;
        if (box) {
            *box = box->united(QRect(x, y, 1, 1));
        }
        for (int dy = -1; dy <= 1; dy++) {
            for (int dx = -1; dx <= 1; dx++) {
                const int nx = x + dx, ny = y + dy;
                if ((dx == 0 && dy == 0) || (!diagonals && dx != 0 && dy != 0) || nx < 0 ||
                    ny < 0 || nx >= w || ny >= h) {
                    continue;
                }
                const int i = ny * w + nx;
                if (!seen[i] && match(image.pixel(nx, ny))) {
                    seen[i] = 1;
                    stack.push_back(i);
                }
            }
        }
    }
    return atEdge;
}

// The regions of 4-connected open pixels, the space beyond the picture's
// edges counting as one: a maze drawn to its picture's edges splits the
// corners apart only there. A maze whose exit opens onto the space around
// it is one region: the centre, every passage and the outside.
inline int OpenRegions(const QImage& image, const std::function<bool(QRgb)>& open) {
    const int w = image.width(), h = image.height();
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    int inside = 0;
    bool outside = false;
    for (int start = 0; start < w * h; start++) {
        if (seen[start] || !open(image.pixel(start % w, start / w))) {
            continue;
        }
        const bool atEdge = FillRegion(image, start, open, false, seen);
        outside = outside || atEdge;
        inside += atEdge ? 0 : 1;
    }
    return inside + (outside ? 1 : 0);
}

// The route's pixels, and how many of them touch a wall pixel side by side.
// A route drawn down its passages touches the walls only where it leaves the
// centre and the maze; one drawn over walls touches them all along.
struct RouteContact {
    int pixels = 0, touching = 0;
};
inline RouteContact RouteOnWalls(const QImage& image, const std::function<bool(QRgb)>& route,
                                 const std::function<bool(QRgb)>& wall) {
    RouteContact c;
    for (int y = 1; y + 1 < image.height(); y++) {
        for (int x = 1; x + 1 < image.width(); x++) {
            if (!route(image.pixel(x, y))) {
                continue;
            }
            c.pixels++;
            if (wall(image.pixel(x - 1, y)) || wall(image.pixel(x + 1, y)) ||
                wall(image.pixel(x, y - 1)) || wall(image.pixel(x, y + 1))) {
                c.touching++;
            }
        }
    }
    return c;
}

// The pieces of wall: regions of 8-connected wall pixels. The walls of a
// maze with one way between any two cells hang together in one piece (its
// open pixels, one region, enclose no wall); each loop of passages makes
// one more piece, the island of wall it goes round.
inline int WallPieces(const QImage& image, const std::function<bool(QRgb)>& wall) {
    const int w = image.width(), h = image.height();
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    int pieces = 0;
    for (int start = 0; start < w * h; start++) {
        if (!seen[start] && wall(image.pixel(start % w, start / w))) {
            FillRegion(image, start, wall, true, seen);
            pieces++;
        }
    }
    return pieces;
}

// Where each piece of wall lies: on a page of mazes without loops, a box
// round each maze.
inline std::vector<QRect> WallPieceBoxes(const QImage& image,
                                         const std::function<bool(QRgb)>& wall) {
    const int w = image.width(), h = image.height();
    std::vector<char> seen(static_cast<size_t>(w) * h, 0);
    std::vector<QRect> boxes;
    for (int start = 0; start < w * h; start++) {
        if (!seen[start] && wall(image.pixel(start % w, start / w))) {
            QRect box;
            FillRegion(image, start, wall, true, seen, &box);
            boxes.push_back(box);
        }
    }
    return boxes;
}
