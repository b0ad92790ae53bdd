// SPDX-License-Identifier: MIT
#include "TrailPointer.h"

#include <cmath>

#include "MazeGeometry.h"

void CellAtPoint(const CMaze& maze, double x, double y, int& slot, int& ring) {
    const int r = static_cast<int>(std::hypot(x, y) / RingWidth(maze));
    if (r < maze.m_startRing) {
        slot = 0;
        ring = -1;
        return;
    }
    if (r > maze.m_nRings - 2) {
        slot = 0;
        ring = -2;
        return;
    }
    // Angles run clockwise from the top, as the maze is drawn.
    double angle = std::atan2(x, y);
    if (angle < 0) {
        angle += 2 * std::acos(-1.0);
    }
    slot = static_cast<int>(angle / SlotAngle(maze)) % maze.m_nSlots;
    ring = r;
}
