// SPDX-License-Identifier: MIT
#include <gtest/gtest.h>

#include <QImage>

#include "Dc.h"
#include "DcImpl.h"

namespace {

// A device point is (logical - window origin) * viewport extent / window extent + viewport origin.
// For the right edge of the wide window, x is 700 * 500 / 700 + 500 = 1000. On paper at 600 dpi a
// unit is 6 pixels, so the centre is at 400 * 6 = 2400 across and 525 * 6 = 3150 down.
TEST(Mapping, LogicalToDevicePoints) {
    struct Case {
        const char* name;
        // The window size cx by cy is used by the MM_ISOTROPIC cases only; the others leave it 0.
        int mode, cx, cy, dpi;
        CPoint windowOrg;
        CPoint logical, device;
        // The extent expected back, after the isotropic mode has cut the longer side to match the
        // shorter: 1000 by -500 becomes 500 by -500.
        CSize viewportExt;
    };
    const Case cases[] = {
        // The screen mapping: 700 x 700 units fitted to the smaller side.
        {"wide window, centre",
         MM_ISOTROPIC,
         1000,
         500,
         96,
         {0, 0},
         {0, 0},
         {500, 250},
         {500, -500}},
        {"wide window, right edge",
         MM_ISOTROPIC,
         1000,
         500,
         96,
         {0, 0},
         {700, 0},
         {1000, 250},
         {500, -500}},
        {"wide window, y up", MM_ISOTROPIC, 1000, 500, 96, {0, 0}, {0, 350}, {500, 0}, {500, -500}},
        {"odd width", MM_ISOTROPIC, 801, 600, 96, {0, 0}, {0, 0}, {400, 300}, {600, -600}},
        {"tall window", MM_ISOTROPIC, 400, 1000, 96, {0, 0}, {-350, -350}, {0, 700}, {400, -400}},
        // The printer mapping: 0.01 inch a unit from the device's resolution.
        {"paper centre", MM_LOENGLISH, 0, 0, 600, {-400, 525}, {0, 0}, {2400, 3150}, {600, -600}},
        {"paper corner", MM_LOENGLISH, 0, 0, 600, {-400, 525}, {-400, 525}, {0, 0}, {600, -600}},
        {"paper at 300 dpi",
         MM_LOENGLISH,
         0,
         0,
         300,
         {-400, 525},
         {350, 0},
         {2250, 1575},
         {300, -300}},
        {"pixels", MM_TEXT, 0, 0, 96, {0, 0}, {350, 349}, {350, 349}, {1, 1}},
    };
    for (const Case& c : cases) {
        CDC dc;
        // The resolution is given before the mode, since MM_LOENGLISH takes its scale from it.
        dc.SetDeviceCaps(c.mode == MM_LOENGLISH, c.dpi, c.dpi);
        dc.SetMapMode(c.mode);
        if (c.mode == MM_ISOTROPIC) {
            // The window extent comes first, because the isotropic mode fits the viewport extent
            // to it. The negative height makes y point up.
            dc.SetWindowExt(700, 700);
            dc.SetViewportExt(c.cx, -c.cy);
            // Whole-number halves: a width of 801 puts the origin at 400.
            dc.SetViewportOrg(c.cx / 2, c.cy / 2);
        }
        dc.SetWindowOrg(c.windowOrg.x, c.windowOrg.y);
        EXPECT_EQ(dc.GetViewportExt(), c.viewportExt) << c.name;
        EXPECT_EQ(dc.LPtoDP(c.logical), c.device) << c.name;
    }
}

// A bitmap and a context drawing into it at twice the logical scale.
struct Canvas {
    // Declared before the context, so it is destroyed after the context that has it selected.
    CBitmap bitmap;
    CDC dc;
    Canvas(int side, int scale) {
        bitmap.CreateCompatibleBitmap(nullptr, side, side);
        dc.CreateCompatibleDC(nullptr);
        dc.SelectObject(&bitmap);
        // Filled while a unit is still a pixel, so the white covers exactly the bitmap.
        dc.FillSolidRect(0, 0, side, side, RGB(255, 255, 255));
        dc.SetMapMode(MM_ISOTROPIC);
        dc.SetWindowExt(side, side);
        dc.SetViewportExt(side * scale, side * scale);
    }
};

TEST(Drawing, PenWidthScalesWithTheMappingAndPixelsReadBack) {
    Canvas canvas(100, 2);
    CPen pen(PS_SOLID, 3, RGB(10, 20, 30));
    CPen* old = canvas.dc.SelectObject(&pen);
    canvas.dc.MoveTo(10, 25);
    canvas.dc.LineTo(40, 25);
    canvas.dc.SelectObject(old);
    // Device line along y = 50, six pixels thick, no antialiasing.
    int thick = 0;
    // A second context without the scaling, so its coordinates are device pixels. The line runs
    // from x = 20 to 80 there, and column 50 crosses it.
    CDC reader;
    reader.SelectObject(&canvas.bitmap);
    for (int y = 40; y < 60; y++) {
        const COLORREF c = reader.GetPixel(50, y);
        // A blended colour at the edges would fail here.
        EXPECT_TRUE(c == RGB(10, 20, 30) || c == RGB(255, 255, 255)) << std::hex << c;
        thick += c == RGB(10, 20, 30);
    }
    EXPECT_EQ(thick, 6);
    EXPECT_EQ(reader.GetPixel(50, 50), 0x001E140Au);  // 0x00BBGGRR
}

TEST(Drawing, DrawingAgainInTheBackgroundColourRemovesALineExactly) {
    Canvas canvas(120, 1);
    CPen green(PS_SOLID, 3, RGB(64, 255, 64));
    CPen blue(PS_SOLID, 3, RGB(64, 64, 255));
    CPen white(PS_SOLID, 3, RGB(255, 255, 255));
    const CPoint points[] = {{5, 7}, {60, 33}, {101, 90}, {30, 110}, {17, 18}};
    for (CPen* pens : {&green, &white}) {
        canvas.dc.MoveTo(points[0].x, points[0].y);
        for (int i = 1; i < 5; i++) {
            // In the first pass the even segments are blue and the odd ones green; the second pass
            // goes over the same points in white alone.
            canvas.dc.SelectObject(pens == &green && i % 2 == 0 ? &blue : pens);
            canvas.dc.LineTo(points[i].x, points[i].y);
        }
        if (pens == &green) {
            // The blue second segment starts where the green first one ends, and the later one
            // covers the shared point.
            EXPECT_EQ(canvas.dc.GetPixel(60, 33), RGB(64, 64, 255));
        }
    }
    for (int y = 0; y < 120; y++) {
        for (int x = 0; x < 120; x++) {
            ASSERT_EQ(canvas.dc.GetPixel(x, y), RGB(255, 255, 255)) << x << "," << y;
        }
    }
}

TEST(Drawing, SelectObjectReturnsThePenItReplaces) {
    CDC dc;
    CPen a, b;
    CPen* stock = dc.SelectObject(&a);
    EXPECT_NE(stock, nullptr);
    EXPECT_EQ(dc.SelectObject(&b), &a);
    // Putting the first pen back also leaves neither local pen selected when they are destroyed
    // before the context.
    EXPECT_EQ(dc.SelectObject(stock), &b);
}

}  // namespace
