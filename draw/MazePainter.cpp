// SPDX-License-Identifier: MIT
#include "MazePainter.h"

#include <algorithm>

#include "DcCanvas.h"
#include "MazeDrawing.h"

void PaintPathStep(const MazeFace& maze, int step, CDcBase* pDC, double ringWidth, double slotAngle,
                   CPen* pPenA, CPen* pPenB, int xOff, int yOff) {
    CDcCanvas canvas(pDC, maze.Slots(), slotAngle, xOff, yOff);
    DrawRouteStep(canvas, maze, step, ringWidth, {pPenA->m_color, pPenA->m_nWidth},
                  {pPenB->m_color, pPenB->m_nWidth});
}

void PaintInkedTrail(CDcBase* pDC, const MazeFace& maze, const CMazeTrail& trail,
                     const MazeInk& ink, int xOff, int yOff) {
    CDcCanvas canvas(pDC, maze.Slots(), SlotAngle(maze), xOff, yOff);
    DrawInkedTrail(canvas, maze, trail, ink);
}

void SetScreenMapping(CDcBase* pDC, int cx, int cy, int side) {
    pDC->SetMapMode(MM_ISOTROPIC);
    pDC->SetWindowExt(side, side);  // before the viewport: the fit depends on it
    pDC->SetViewportExt(cx, -cy);
    pDC->SetViewportOrg(cx / 2, cy / 2);
}

void SetPaperMapping(CDcBase* pDC, int pictureSide) {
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

void PaintMaze(CDcBase* pDC, const MazeFace& maze, bool haveMaze, const SolutionShown& shown,
               int xOff, int yOff, const MazeInk& ink) {
    if (haveMaze) {
        CDcCanvas canvas(pDC, maze.Slots(), SlotAngle(maze), xOff, yOff);
        DrawMazePicture(canvas, maze, shown, ink);
    }
}
