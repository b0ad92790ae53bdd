// SPDX-License-Identifier: MIT
#include "PosterSheetPictures.h"

#include <cmath>

#include "Documents.h"
#include "MazePainter.h"
#include "Translate.h"

namespace {

constexpr COLORREF kMarkInk = RGB(0, 0, 0);

// A sheet in device pixels, from its printable area's top left.
struct Sheet {
    CDC* dc;
    double perPoint;  // device pixels a point
    int left, top;    // its share of the picture
    int width, height;
};

int Pixels(const Sheet& s, double points) {
    return static_cast<int>(std::lround(points * s.perPoint));
}

void Line(const Sheet& s, int x1, int y1, int x2, int y2) {
    s.dc->MoveTo(x1, y1);
    s.dc->LineTo(x2, y2);
}

// A trim mark at each corner of the share, in the band, pointing along the
// edges from a little outside them.
void TrimMarks(const Sheet& s) {
    const int gap = Pixels(s, 3), length = Pixels(s, kSheetBand - 6);
    for (const int x : {s.left, s.left + s.width}) {
        for (const int y : {s.top, s.top + s.height}) {
            const int out = y == s.top ? -1 : 1;
            const int side = x == s.left ? -1 : 1;
            Line(s, x, y + out * gap, x, y + out * (gap + length));
            Line(s, x + side * gap, y, x + side * (gap + length), y);
        }
    }
}

// A target where two sheets meet, across a line of the band: a circle and
// its cross, printed on both sheets at the same place in the picture.
void Target(const Sheet& s, int x, int y) {
    const int r = Pixels(s, kSheetBand * 0.3);
    constexpr int kChords = 24;
    const double pi = 4 * std::atan(1.0);
    s.dc->MoveTo(x + r, y);
    for (int k = 1; k <= kChords; k++) {
        const double a = 2 * pi * k / kChords;
        s.dc->LineTo(x + static_cast<int>(std::lround(r * std::cos(a))),
                     y + static_cast<int>(std::lround(r * std::sin(a))));
    }
    Line(s, x - 2 * r, y, x + 2 * r, y);
    Line(s, x, y - 2 * r, x, y + 2 * r);
}

// Where this sheet meets the next across and down: the line in the share
// where the next sheet's trimmed edge lies, marked by targets in the bands;
// and its own trimmed edges where an earlier sheet lies under them.
void JoinMarks(const Sheet& s, const SheetPlan& plan, int column, int row) {
    const int bandMiddle = Pixels(s, kSheetBand / 2);
    const int overlapStartX = s.left + Pixels(s, plan.advanceX);
    const int overlapStartY = s.top + Pixels(s, plan.advanceY);
    if (column + 1 < plan.grid.columns) {
        Target(s, overlapStartX, s.top - bandMiddle);
        Target(s, overlapStartX, s.top + s.height + bandMiddle);
    }
    if (column > 0) {
        Target(s, s.left, s.top - bandMiddle);
        Target(s, s.left, s.top + s.height + bandMiddle);
    }
    if (row + 1 < plan.grid.rows) {
        Target(s, s.left - bandMiddle, overlapStartY);
        Target(s, s.left + s.width + bandMiddle, overlapStartY);
    }
    if (row > 0) {
        Target(s, s.left - bandMiddle, s.top);
        Target(s, s.left + s.width + bandMiddle, s.top);
    }
}

// The sheet's name at its foot, and what to do with it, in the band.
void Name(const Sheet& s, const std::string& name, int column, int row) {
    std::string text = name;
    if (column > 0 || row > 0) {
        text += "  \u00b7  ";
        text += AfxTr(column > 0 && row > 0 ? N_("trim the left and top edges at the marks")
                      : column > 0          ? N_("trim the left edge at the marks")
                                            : N_("trim the top edge at the marks"));
    }
    const int dpi = s.dc->GetDeviceCaps(LOGPIXELSY);
    s.dc->SetMapMode(MM_LOENGLISH);
    s.dc->SetWindowOrg(0, 0);
    s.dc->SetViewportOrg(0, 0);
    const int height = static_cast<int>(kSheetBand * 0.45 * 100 / kPointsPerInch);
    const int foot =
        (s.top + s.height) * 100 / dpi + static_cast<int>(kSheetBand * 100 / 72 / 2) - height / 2;
    s.dc->DrawCentredText((s.left + s.width / 2) * 100 / dpi, -foot, text.c_str(), height,
                          kMarkInk);
}

class PosterSheetPictures : public MazePictures {
public:
    PosterSheetPictures(SheetGrid grid, double width, CAtomicFileGroup* group)
        : m_grid(grid), m_width(width), m_group(group) {}

    bool Write(const MazeFace& maze, const SolutionShown& shown, const MazeInk& ink,
               PaperSize paper, const std::string& path, std::string& error) override {
        paper.bleed = 0;
        const SheetPlan plan = PlanPoster(paper, m_grid, m_width);
        const int side = PictureSideOf(maze, ink);
        if (!PassagesFit(paper, plan, side, RingWidth(maze), ink.wallWidth, error)) {
            error = AfxFormat(AfxTr(N_("the maze on %d x %d sheets: %s")), plan.grid.columns,
                              plan.grid.rows, error.c_str());
            return false;
        }
        CPdfDocument pdf;
        if (!pdf.Open(path.c_str(), plan.paper, AfxTr(N_("Round maze poster")), error)) {
            return false;
        }
        for (int row = 0; row < plan.grid.rows; row++) {
            for (int column = 0; column < plan.grid.columns; column++) {
                pdf.SetPageMargins(kSheetMargin, kSheetMargin, kSheetMargin, kSheetMargin);
                CDC* dc = pdf.StartPage();
                if (!dc) {
                    error = AfxTr(N_("the poster's sheets could not be started"));
                    return false;
                }
                DrawSheet(dc, maze, shown, ink, plan, column, row);
            }
        }
        return pdf.Close(error, m_group);
    }
    bool LackedMemory() const override { return false; }

private:
    void DrawSheet(CDC* dc, const MazeFace& maze, const SolutionShown& shown, const MazeInk& ink,
                   const SheetPlan& plan, int column, int row) {
        Sheet s{dc, dc->GetDeviceCaps(LOGPIXELSX) / kPointsPerInch, 0, 0, 0, 0};
        s.left = Pixels(s, kSheetBand);
        s.top = Pixels(s, kSheetBand);
        s.width = Pixels(s, plan.shareWidth);
        s.height = Pixels(s, plan.shareHeight);
        // The picture's square where this sheet's share of it falls.
        const int side = PictureSideOf(maze, ink);
        const int across = Pixels(s, plan.side);
        const int cornerX = s.left + Pixels(s, plan.left - column * plan.advanceX);
        const int cornerY = s.top + Pixels(s, plan.top - row * plan.advanceY);
        dc->SetClipBox(s.left, s.top, s.width, s.height);
        dc->SetMapMode(MM_ISOTROPIC);
        dc->SetWindowExt(side, side);
        dc->SetViewportExt(across, -across);
        dc->SetWindowOrg(0, 0);
        dc->SetViewportOrg(cornerX + across / 2, cornerY + across / 2);
        PaintMaze(dc, maze, TRUE, shown, 0, 0, ink);
        dc->SetClipBox(0, 0, 0, 0);

        dc->SetMapMode(MM_TEXT);
        dc->SetWindowOrg(0, 0);
        dc->SetViewportOrg(0, 0);
        CPen pen(PS_SOLID, std::max(1, Pixels(s, 0.5)), kMarkInk);
        CPen* old = dc->SelectObject(&pen);
        TrimMarks(s);
        JoinMarks(s, plan, column, row);
        dc->SelectObject(old);
        Name(s, SheetName(column, row, plan.grid), column, row);
    }

    SheetGrid m_grid;
    double m_width;
    CAtomicFileGroup* m_group;
};

}  // namespace

std::unique_ptr<MazePictures> NewPosterSheetPictures(SheetGrid grid, double width,
                                                     CAtomicFileGroup* group) {
    return std::make_unique<PosterSheetPictures>(grid, width, group);
}
