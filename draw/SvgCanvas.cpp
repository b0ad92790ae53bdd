#include "SvgCanvas.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace {

// A number to a tenth, exactly as "%.1f" writes it, without printf's general
// path, which costs as much again as the rest of the drawing.
char* PutTenths(char* at, double value) {
    return std::to_chars(at, at + 40, value, std::chars_format::fixed, 1).ptr;
}

// A point's "x y".
char* PutPoint(char* at, double x, double y) {
    at = PutTenths(at, x);
    *at++ = ' ';
    return PutTenths(at, y);
}

}  // namespace

void CSvgCanvas::Put(const char* text, size_t length) {
    std::fwrite(text, 1, length, m_out);
    m_written += static_cast<long>(length);
}

CSvgCanvas::CSvgCanvas(std::FILE* out, int slots, double slotAngle, double centre)
    : m_out(out), m_nSlots(slots), m_slotAngle(slotAngle), m_centre(centre) {}

CSvgCanvas::~CSvgCanvas() {
    WriteHeldRun();
    Close();
}

double CSvgCanvas::X(double r, double slot) const {
    return m_centre + r * std::sin(slot * m_slotAngle);
}

double CSvgCanvas::Y(double r, double slot) const {
    return m_centre - r * std::cos(slot * m_slotAngle);
}

void CSvgCanvas::Open() {
    std::fprintf(m_out,
                 "<path fill=\"none\" stroke=\"#%02x%02x%02x\" stroke-width=\"%d\" "
                 "stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"",
                 GetRValue(m_pen.colour), GetGValue(m_pen.colour), GetBValue(m_pen.colour),
                 m_pen.width);
    m_open = true;
    m_written = 0;
}

void CSvgCanvas::Close() {
    if (m_open) {
        std::fputs("\"/>\n", m_out);
        m_open = false;
    }
}

void CSvgCanvas::SetPen(const Pen& pen) {
    WriteHeldRun();
    Close();
    m_pen = pen;
    Open();
}

void CSvgCanvas::Move(double x, double y) {
    if (m_written > kLongestPath) {
        Close();
        Open();
    }
    char text[96] = {'M'};
    Put(text, static_cast<size_t>(PutPoint(text + 1, x, y) - text));
}

void CSvgCanvas::MoveTo(double radius, double slot) {
    WriteHeldRun();
    Move(X(radius, slot), Y(radius, slot));
}

void CSvgCanvas::LineTo(double radius, double slot) {
    char text[96] = {'L'};
    Put(text, static_cast<size_t>(PutPoint(text + 1, X(radius, slot), Y(radius, slot)) - text));
}

void CSvgCanvas::Arcs(double radius, int from, int count) {
    // "A r r 0 0 1 " once for all the ring's arcs, then each arc's end.
    char text[192] = {'A'};
    char* end = PutPoint(text + 1, radius, radius);
    end = std::copy_n(" 0 0 1 ", 7, end);
    auto arcTo = [&](double slot) {
        Put(text, static_cast<size_t>(PutPoint(end, X(radius, slot), Y(radius, slot)) - text));
    };
    Move(X(radius, from), Y(radius, from));
    if (count == m_nSlots) {
        // A whole circle: two half arcs.
        arcTo(m_nSlots / 2.0);
        arcTo(m_nSlots);
        return;
    }
    // At most a quarter turn an arc: a longer one is fixed by two ends close
    // together, and a reader placing its centre from their rounded figures
    // can draw the whole ring off its place.
    const int most = std::max(1, m_nSlots / 4);
    for (int done = 0; done < count;) {
        done += std::min(most, count - done);
        arcTo(from + done);
    }
}

void CSvgCanvas::WriteHeldRun() {
    if (m_held) {
        m_held = false;
        Arcs(m_heldRadius, 0, m_heldCount);
    }
}

void CSvgCanvas::RingWalls(double radius, int from, int count) {
    if (radius == 0) {
        return;  // the centre has no circle to draw
    }
    if (m_held && radius != m_heldRadius) {
        WriteHeldRun();
    }
    if (from == 0 && count < m_nSlots) {
        m_held = true;
        m_heldRadius = radius;
        m_heldCount = count;
        return;
    }
    if (m_held && from + count == m_nSlots) {
        m_held = false;
        Arcs(radius, from, count + m_heldCount);
        return;
    }
    Arcs(radius, from, count);
}

void CSvgCanvas::RadialWalls(int slot, int from, int to, int ringWidth) {
    Radial(slot, from * ringWidth, to * ringWidth);
}

void CSvgCanvas::Radial(int slot, double from, double to) {
    MoveTo(from, slot);
    LineTo(to, slot);
}
