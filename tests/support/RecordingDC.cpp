// SPDX-License-Identifier: MIT
#include "RecordingDC.h"

// Appends each drawing call to one list in the order made, so a test can read back the sequence,
// and hands pens, moves and lines on to the base class.
CPen* CRecordingDC::SelectObject(CPen* pPen) {
    DcCall call{DcCall::Pen};
    // A null pen records colour 0, the same as black; only the pointer tells them apart.
    call.colour = pPen ? pPen->m_color : 0;
    call.width = pPen ? pPen->m_nWidth : 0;
    call.pen = pPen;
    calls.push_back(call);
    return CDC::SelectObject(pPen);
}

CPoint CRecordingDC::MoveTo(int x, int y) {
    DcCall call{DcCall::Move};
    call.x = x;
    call.y = y;
    calls.push_back(call);
    return CDC::MoveTo(x, y);
}

// Reports success whatever the base class returns.
BOOL CRecordingDC::LineTo(int x, int y) {
    DcCall call{DcCall::Line};
    call.x = x;
    call.y = y;
    calls.push_back(call);
    CDC::LineTo(x, y);
    return TRUE;
}

// Recorded only: the base class never sees the fill.
void CRecordingDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr) {
    DcCall call{DcCall::Fill};
    call.x = x;
    call.y = y;
    call.cx = cx;
    call.cy = cy;
    call.colour = clr;
    calls.push_back(call);
}
