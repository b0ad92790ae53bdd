#include "MazePainter.h"

#include <algorithm>
#include <cmath>
#include <type_traits>
#include <vector>

namespace {

double Pi() {
    return 4.0 * std::atan(1.0);
}

// Truncation toward zero first, then the offset.
void PolarPoint(double r, double theta, int xOff, int yOff, int& x, int& y) {
    x = xOff + static_cast<int>(r * std::sin(theta));
    y = yOff + static_cast<int>(r * std::cos(theta));
}

void MoveToPolar(CDC* pDC, double r, double theta, int xOff, int yOff) {
    int x, y;
    PolarPoint(r, theta, xOff, yOff, x, y);
    pDC->MoveTo(x, y);
}

void LineToPolar(CDC* pDC, double r, double theta, int xOff, int yOff) {
    int x, y;
    PolarPoint(r, theta, xOff, yOff, x, y);
    pDC->LineTo(x, y);
}

template <class M>
void PaintStep(const M& maze, const PathStep& rec, CDC* pDC, double ringWidth, double slotAngle,
               CPen* pPenA, CPen* pPenB, int xOff, int yOff) {
    const int ring = rec.ring;
    const StepShape* shape = StepShapeOf(maze, rec);
    if (!shape) {
        return;
    }
    const int span = maze.m_span[ring];
    for (int k = 0; k < shape->nPoints; k++) {
        const CellPoint& p = shape->points[k];
        const double radius = (ring + p.u) * ringWidth;
        const double angle = (rec.slot + p.v * span) * slotAngle;
        if (k == 0) {
            MoveToPolar(pDC, radius, angle, xOff, yOff);
        } else {
            pDC->SelectObject(k % 2 == 1 ? pPenA : pPenB);
            LineToPolar(pDC, radius, angle, xOff, yOff);
        }
    }
}

}  // namespace

template <class M>
void PaintPathStep(const M& maze, int step, CDC* pDC, double ringWidth, double slotAngle,
                   CPen* pPenA, CPen* pPenB, int xOff, int yOff) {
    PaintStep(maze, maze.m_path[step], pDC, ringWidth, slotAngle, pPenA, pPenB, xOff, yOff);
}

void PaintTrail(CDC* pDC, const CMaze& maze, const CMazeTrail& trail, CPen* pPen, int xOff,
                int yOff) {
    const double slotAngle = SlotAngle(maze);
    CPen* pOldPen = pDC->SelectObject(pPen);
    TraceTrail(
        maze, trail,
        [&](double r, double slot) { MoveToPolar(pDC, r, slot * slotAngle, xOff, yOff); },
        [&](double r, double slot) { LineToPolar(pDC, r, slot * slotAngle, xOff, yOff); });
    pDC->SelectObject(pOldPen);
}

void PaintInkedTrail(CDC* pDC, const CMaze& maze, const CMazeTrail& trail, const MazeInk& ink,
                     int xOff, int yOff) {
    if (ink.casedTrail) {
        CPen casing(PS_SOLID, ink.pathWidth + 2 * kTrailCasing, kTrailCasingColour);
        PaintTrail(pDC, maze, trail, &casing, xOff, yOff);
    }
    CPen pen(PS_SOLID, ink.pathWidth, ink.trail);
    PaintTrail(pDC, maze, trail, &pen, xOff, yOff);
}

void SetScreenMapping(CDC* pDC, int cx, int cy, int side) {
    pDC->SetMapMode(MM_ISOTROPIC);
    pDC->SetWindowExt(side, side);  // before the viewport: the fit depends on it
    pDC->SetViewportExt(cx, -cy);
    pDC->SetViewportOrg(cx / 2, cy / 2);
}

void SetPaperMapping(CDC* pDC, int pictureSide) {
    pDC->SetMapMode(MM_LOENGLISH);
    pDC->SetWindowOrg(-400, 525);
    if (pictureSide != kPictureSide) {
        // A poster's picture in the same 7 inches, centred at the same place.
        const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
        const int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
        pDC->SetMapMode(MM_ISOTROPIC);
        pDC->SetWindowExt(pictureSide, pictureSide);
        pDC->SetViewportExt(7 * dpiX, -7 * dpiY);
        pDC->SetWindowOrg(0, 0);
        pDC->SetViewportOrg(4 * dpiX, dpiY * 525 / 100);
        return;
    }
    // Where the printable area is known and the maze would run off it (a
    // landscape page, small paper), the maze is centred on it instead,
    // shrunk only as far as it must be.
    const int cx = pDC->GetDeviceCaps(HORZRES);
    const int cy = pDC->GetDeviceCaps(VERTRES);
    if (cx <= 0 || cy <= 0) {
        return;
    }
    const int dpiX = pDC->GetDeviceCaps(LOGPIXELSX);
    const int dpiY = pDC->GetDeviceCaps(LOGPIXELSY);
    const double width = cx * 100.0 / dpiX;  // in hundredths of an inch
    const double height = cy * 100.0 / dpiY;
    const int reach = kPictureSide / 2;
    if (400 + reach <= width && 525 + reach <= height) {
        return;
    }
    if (width >= kPictureSide && height >= kPictureSide) {
        pDC->SetWindowOrg(-static_cast<int>(width / 2), static_cast<int>(height / 2));
        return;
    }
    const double side = std::min(width, height);
    pDC->SetMapMode(MM_ISOTROPIC);
    pDC->SetWindowExt(kPictureSide, kPictureSide);
    pDC->SetViewportExt(static_cast<int>(side * dpiX / 100), -static_cast<int>(side * dpiY / 100));
    pDC->SetWindowOrg(0, 0);
    pDC->SetViewportOrg(cx / 2, cy / 2);
}

template <class M>
void PaintMaze(CDC* pDC, const M& maze, BOOL bHaveMaze, const SolutionShown& shown, int xOff,
               int yOff, const MazeInk& ink) {
    const int w = RingWidth(maze);
    CPen wallPen(PS_SOLID, ink.wallWidth, ink.wall);
    CPen greenPen(PS_SOLID, ink.pathWidth, ink.pathA);
    CPen bluePen(PS_SOLID, ink.pathWidth, ink.pathB);
    CPen* pOldPen = pDC->SelectObject(&wallPen);
    if (bHaveMaze) {
        // Every wall starts and ends on a slot boundary: the sines and cosines
        // of those angles once, instead of once per wall.
        const double pi = Pi();
        const int n = maze.m_nSlots;
        // The window's grid keeps them on the stack; a poster's has more.
        double sinFixed[MAZE_MAX_SLOTS + 1];
        double cosFixed[MAZE_MAX_SLOTS + 1];
        std::vector<double> sinGrown, cosGrown;
        double* sinAt = sinFixed;
        double* cosAt = cosFixed;
        if (n > MAZE_MAX_SLOTS) {
            sinGrown.resize(static_cast<size_t>(n) + 1);
            cosGrown.resize(static_cast<size_t>(n) + 1);
            sinAt = sinGrown.data();
            cosAt = cosGrown.data();
        }
        for (int s = 0; s <= n; s++) {
            const double theta = 2.0 * pi * s / n;
            sinAt[s] = std::sin(theta);
            cosAt[s] = std::cos(theta);
        }
        auto point = [&](double r, int s, CPoint& p) {
            p = {xOff + static_cast<int>(r * sinAt[s]), yOff + static_cast<int>(r * cosAt[s])};
        };
        // The arcs ring by ring, then the radial walls slot by slot: each
        // wall then starts where the one before it ended whenever they meet,
        // and a printer gets long strokes instead of single walls.
        CPoint a, b;
        for (int r = 0; r < maze.m_nRings; r++) {
            const double rIn = r * w;
            for (int s = 0; s < n; s++) {
                if (maze.HasWallIn(s, r)) {
                    point(rIn, s, a);
                    point(rIn, s + 1, b);
                    pDC->MoveTo(a.x, a.y);
                    pDC->LineTo(b.x, b.y);
                }
            }
        }
        for (int s = 0; s < n; s++) {
            for (int r = 0; r < maze.m_nRings; r++) {
                if (maze.HasWallCcw(s, r)) {
                    point(r * w, s, a);
                    point((r + 1) * w, s, b);
                    pDC->MoveTo(a.x, a.y);
                    pDC->LineTo(b.x, b.y);
                }
            }
        }

        // The exit posts, at the edges of the opening in the outer wall.
        const int boundary = maze.m_nRings - 1;
        const double rB = boundary * w;
        const double rE = (boundary + 0.5) * w;
        const double thetaEdge = 2.0 * pi * maze.m_span[boundary] / n;
        MoveToPolar(pDC, rB, 0.0, xOff, yOff);
        LineToPolar(pDC, rE, 0.0, xOff, yOff);
        MoveToPolar(pDC, rB, thetaEdge, xOff, yOff);
        LineToPolar(pDC, rE, thetaEdge, xOff, yOff);

        // A person's trail, then over it the overlay pass: the steps of the
        // solution shown at this moment.
        if constexpr (std::is_same_v<M, CMaze>) {
            if (shown.pTrail) {
                PaintInkedTrail(pDC, maze, *shown.pTrail, ink, xOff, yOff);
            }
        }
        if (shown.bSolved && shown.state != 0) {
            const int last = shown.step < maze.m_nPathLen ? shown.step : maze.m_nPathLen - 1;
            const double slotAngle = SlotAngle(maze);
            for (int i = 0; i <= last; i++) {
                PaintPathStep(maze, i, pDC, w, slotAngle, &greenPen, &bluePen, xOff, yOff);
            }
        }
    }
    pDC->SelectObject(pOldPen);
}

// The window's maze and a poster's share every drawing.
template void PaintPathStep(const CMaze&, int, CDC*, double, double, CPen*, CPen*, int, int);
template void PaintPathStep(const CBigMaze&, int, CDC*, double, double, CPen*, CPen*, int, int);
template void PaintMaze(CDC*, const CMaze&, BOOL, const SolutionShown&, int, int, const MazeInk&);
template void PaintMaze(CDC*, const CBigMaze&, BOOL, const SolutionShown&, int, int,
                        const MazeInk&);
