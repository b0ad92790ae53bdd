#include "MazeSvg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <type_traits>

#include "AtomicFileGroup.h"
#include "MazePictures.h"

namespace {

// Picture coordinates: the centre in the middle, y down, angles clockwise
// from the top.
class Polar {
public:
    template <class M>
    explicit Polar(const M& maze)
        : m_ringWidth(::RingWidth(maze)),
          m_slotAngle(SlotAngle(maze)),
          m_centre(PictureSideOf(maze) / 2.0) {}
    double X(double r, double slot) const { return m_centre + r * std::sin(slot * m_slotAngle); }
    double Y(double r, double slot) const { return m_centre - r * std::cos(slot * m_slotAngle); }
    double RingWidth() const { return m_ringWidth; }

private:
    double m_ringWidth;
    double m_slotAngle;
    double m_centre;
};

// One path's "d" text, written straight to the file. A poster's walls make
// tens of megabytes of it, and XML readers with default limits (libxml2:
// 10 MB read ahead, which a run of long attributes uses up) refuse it: a long
// path goes on in a new element where a stroke starts.
class PathText {
public:
    PathText(std::FILE* out, const char* stroke, int width)
        : m_out(out), m_stroke(stroke), m_width(width) {
        Open();
    }
    ~PathText() { std::fputs("\"/>\n", m_out); }
    PathText(const PathText&) = delete;
    PathText& operator=(const PathText&) = delete;

    void MoveTo(double x, double y) {
        if (m_written > kLongestPath) {
            std::fputs("\"/>\n", m_out);
            Open();
        }
        Count(std::fprintf(m_out, "M%.1f %.1f", x, y));
    }
    void LineTo(double x, double y) { Count(std::fprintf(m_out, "L%.1f %.1f", x, y)); }
    void ArcTo(double r, bool large, double x, double y) {
        Count(std::fprintf(m_out, "A%.1f %.1f 0 %d 1 %.1f %.1f", r, r, large ? 1 : 0, x, y));
    }

private:
    static constexpr long kLongestPath = 250'000;  // characters of one "d"
    void Open() {
        std::fprintf(m_out,
                     "<path fill=\"none\" stroke=\"%s\" stroke-width=\"%d\" "
                     "stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"",
                     m_stroke, m_width);
        m_written = 0;
    }
    void Count(int written) { m_written += written > 0 ? written : 0; }
    std::FILE* m_out;
    const char* m_stroke;
    int m_width;
    long m_written = 0;
};

void Colour(COLORREF c, char (&text)[8]) {
    std::snprintf(text, sizeof text, "#%02x%02x%02x", GetRValue(c), GetGValue(c), GetBValue(c));
}

// Arcs over the runs of slots whose inner wall is drawn, ring by ring.
template <class M>
void WriteArcs(PathText& d, const M& maze, const Polar& p) {
    const int n = maze.m_nSlots;
    for (int r = 1; r < maze.m_nRings; r++) {
        const double radius = r * p.RingWidth();
        int start = 0;
        while (start < n && maze.HasWallIn(start, r)) {
            start++;
        }
        if (start == n) {
            // A whole circle: two half arcs.
            d.MoveTo(p.X(radius, 0), p.Y(radius, 0));
            d.ArcTo(radius, false, p.X(radius, n / 2.0), p.Y(radius, n / 2.0));
            d.ArcTo(radius, false, p.X(radius, n), p.Y(radius, n));
            continue;
        }
        // From a slot without a wall round to it again, so no run is cut.
        for (int k = 0; k < n;) {
            const int s = (start + k) % n;
            if (!maze.HasWallIn(s, r)) {
                k++;
                continue;
            }
            int length = 0;
            while (k + length < n && maze.HasWallIn((start + k + length) % n, r)) {
                length++;
            }
            // At most a quarter turn an arc: a longer one is fixed by two
            // ends close together, and a reader placing its centre from their
            // rounded figures can draw the whole ring off its place.
            const int most = std::max(1, n / 4);
            d.MoveTo(p.X(radius, s), p.Y(radius, s));
            for (int done = 0; done < length;) {
                const int piece = std::min(most, length - done);
                done += piece;
                d.ArcTo(radius, false, p.X(radius, s + done), p.Y(radius, s + done));
            }
            k += length;
        }
    }
}

// Radial walls, one line for each unbroken run of rings at a slot.
template <class M>
void WriteRadials(PathText& d, const M& maze, const Polar& p) {
    for (int s = 0; s < maze.m_nSlots; s++) {
        for (int r = 0; r < maze.m_nRings;) {
            if (!maze.HasWallCcw(s, r)) {
                r++;
                continue;
            }
            int end = r;
            while (end < maze.m_nRings && maze.HasWallCcw(s, end)) {
                end++;
            }
            d.MoveTo(p.X(r * p.RingWidth(), s), p.Y(r * p.RingWidth(), s));
            d.LineTo(p.X(end * p.RingWidth(), s), p.Y(end * p.RingWidth(), s));
            r = end;
        }
    }
    // The exit posts, at the edges of the opening in the outer wall.
    const int boundary = maze.m_nRings - 1;
    const double rB = boundary * p.RingWidth();
    const double rE = (boundary + 0.5) * p.RingWidth();
    for (const int s : {0, maze.m_span[boundary]}) {
        d.MoveTo(p.X(rB, s), p.Y(rB, s));
        d.LineTo(p.X(rE, s), p.Y(rE, s));
    }
}

// The segments of a route step's shape with odd numbers (pen A) or even
// ones (pen B).
template <class M>
void WriteStep(PathText& d, const M& maze, const Polar& p, const PathStep& rec, int parity) {
    const StepShape* shape = StepShapeOf(maze, rec);
    if (!shape) {
        return;
    }
    const int span = maze.m_span[rec.ring];
    for (int k = 1; k < shape->nPoints; k++) {
        if (k % 2 != parity) {
            continue;
        }
        const CellPoint& a = shape->points[k - 1];
        const CellPoint& b = shape->points[k];
        const double ra = (rec.ring + a.u) * p.RingWidth();
        const double rb = (rec.ring + b.u) * p.RingWidth();
        d.MoveTo(p.X(ra, rec.slot + a.v * span), p.Y(ra, rec.slot + a.v * span));
        d.LineTo(p.X(rb, rec.slot + b.v * span), p.Y(rb, rec.slot + b.v * span));
    }
}

void WriteTrail(PathText& d, const CMaze& maze, const Polar& p, const CMazeTrail& trail) {
    TraceTrail(
        maze, trail, [&](double r, double slot) { d.MoveTo(p.X(r, slot), p.Y(r, slot)); },
        [&](double r, double slot) { d.LineTo(p.X(r, slot), p.Y(r, slot)); });
}

// Text for inside an element: the few characters XML reserves, escaped.
void WriteEscaped(std::FILE* out, const char* text) {
    for (const char* c = text; *c; c++) {
        switch (*c) {
            case '<':
                std::fputs("&lt;", out);
                break;
            case '>':
                std::fputs("&gt;", out);
                break;
            case '&':
                std::fputs("&amp;", out);
                break;
            default:
                std::fputc(*c, out);
        }
    }
}

}  // namespace

template <class M>
bool WriteMazeSvg(const M& maze, BOOL bHaveMaze, const SolutionShown& shown, const MazeInk& ink,
                  const char* lpszPathName, const char* lpszTitle, std::string& error,
                  CAtomicFileGroup* group) {
    CAtomicFile file;
    if (!file.Open(lpszPathName, error)) {
        return false;
    }
    std::FILE* out = file.Stream();
    if (!out) {
        error = "The file could not be written";
        return false;
    }
    // Shown 700 across, as the window's picture; a poster's units are finer.
    const int side = PictureSideOf(maze);
    std::fprintf(out,
                 "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                 "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%d\" height=\"%d\" "
                 "viewBox=\"0 0 %d %d\">\n<title>",
                 kPictureSide, kPictureSide, side, side);
    WriteEscaped(out, lpszTitle);
    std::fprintf(out, "</title>\n<rect width=\"%d\" height=\"%d\" fill=\"#ffffff\"/>\n", side,
                 side);
    if (!bHaveMaze) {
        std::fputs("</svg>\n", out);
        return FinishFile(file, group, error);
    }
    const Polar p(maze);
    char colour[8];
    {
        Colour(ink.wall, colour);
        PathText d(out, colour, ink.wallWidth);
        WriteArcs(d, maze, p);
        WriteRadials(d, maze, p);
    }
    if constexpr (std::is_same_v<M, CMaze>) {
        if (shown.pTrail && shown.pTrail->Length() > 0 && ink.casedTrail) {
            Colour(kTrailCasingColour, colour);
            PathText d(out, colour, ink.pathWidth + 2 * kTrailCasing);
            WriteTrail(d, maze, p, *shown.pTrail);
        }
        if (shown.pTrail && shown.pTrail->Length() > 0) {
            Colour(ink.trail, colour);
            PathText d(out, colour, ink.pathWidth);
            WriteTrail(d, maze, p, *shown.pTrail);
        }
    }
    if (shown.bSolved && shown.state != 0 && maze.m_nPathLen > 0) {
        const int last = shown.step < maze.m_nPathLen ? shown.step : maze.m_nPathLen - 1;
        for (const int parity : {1, 0}) {
            Colour(parity == 1 ? ink.pathA : ink.pathB, colour);
            PathText d(out, colour, ink.pathWidth);
            for (int i = 0; i <= last; i++) {
                WriteStep(d, maze, p, maze.m_path[i], parity);
            }
        }
    }
    std::fputs("</svg>\n", out);
    return FinishFile(file, group, error);
}

template bool WriteMazeSvg(const CMaze&, BOOL, const SolutionShown&, const MazeInk&, const char*,
                           const char*, std::string&, CAtomicFileGroup*);
template bool WriteMazeSvg(const CBigMaze&, BOOL, const SolutionShown&, const MazeInk&, const char*,
                           const char*, std::string&, CAtomicFileGroup*);

namespace {

class SvgPictures : public MazePictures {
public:
    explicit SvgPictures(CAtomicFileGroup* group) : m_group(group) {}
    bool Write(const CMaze& maze, const SolutionShown& shown, const MazeInk& ink, PaperSize,
               const std::string& path, std::string& error) override {
        return WriteSvg(maze, shown, ink, path, error);
    }
    bool Write(const CBigMaze& maze, const SolutionShown& shown, const MazeInk& ink, PaperSize,
               const std::string& path, std::string& error) override {
        return WriteSvg(maze, shown, ink, path, error);
    }

private:
    template <class M>
    bool WriteSvg(const M& maze, const SolutionShown& shown, const MazeInk& ink,
                  const std::string& path, std::string& error) {
        if (PictureFormatOf(path) != PictureFormat::Svg) {
            error = "cannot write " + path + ": only SVG drawings are made here";
            return false;
        }
        return WriteMazeSvg(maze, TRUE, shown, ink, path.c_str(), "Round maze", error, m_group);
    }
    CAtomicFileGroup* m_group;
};

}  // namespace

std::unique_ptr<MazePictures> NewSvgPictures(CAtomicFileGroup* group) {
    return std::make_unique<SvgPictures>(group);
}
