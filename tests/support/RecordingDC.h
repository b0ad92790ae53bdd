// SPDX-License-Identifier: MIT
// A device context that draws nothing and logs every drawing call in logical
// coordinates, so that tests can read exactly what was drawn.
#pragma once

#include <vector>

#include "Dc.h"

struct DcCall {
    enum Kind { Move, Line, Pen, Fill };
    Kind kind;
    int x = 0, y = 0;     // Move, Line: the point; Fill: the corner
    int cx = 0, cy = 0;   // Fill: the size
    COLORREF colour = 0;  // Pen, Fill
    int width = 0;        // Pen
    const CPen* pen = nullptr;
};

class CRecordingDC : public CDC {
public:
    explicit CRecordingDC(BOOL bPrinting = FALSE) { SetDeviceCaps(bPrinting, 96, 96); }
    using CDC::SelectObject;
    CPen* SelectObject(CPen* pPen) override;
    CPoint MoveTo(int x, int y) override;
    BOOL LineTo(int x, int y) override;
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) override;
    CPen* GetCurrentPen() const { return m_pPen; }

    std::vector<DcCall> calls;
};
