// SPDX-License-Identifier: MIT
#include "SvgCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "Tenths.h"

namespace {

// A point's "x y".
char* PutPoint(char* at, double x, double y) {
    at = PutTenths(at, x);
    *at++ = ' ';
    return PutTenths(at, y);
}

}  // namespace

// The text goes out a buffer at a time: a poster has millions of points, and
// a library call for each costs as much as writing its figures.
void CSvgCanvas::Put(const char* text, size_t length) {
    if (length > sizeof m_buffer - m_buffered) {
        Flush();
    }
    if (length > sizeof m_buffer) {
        Send(text, length);  // text drawn ahead, taken in whole
    } else {
        std::memcpy(m_buffer + m_buffered, text, length);
        m_buffered += length;
    }
    m_written += static_cast<long>(length);
}

// A command's text is written straight into the buffer: room for the
// longest, then what was written taken in.
char* CSvgCanvas::Room() {
    if (sizeof m_buffer - m_buffered < kLongestCommand) {
        Flush();
    }
    return m_buffer + m_buffered;
}

void CSvgCanvas::Wrote(const char* end) {
    const size_t length = static_cast<size_t>(end - (m_buffer + m_buffered));
    m_buffered += length;
    m_written += static_cast<long>(length);
}

void CSvgCanvas::Flush() {
    Send(m_buffer, m_buffered);
    m_buffered = 0;
}

void CSvgCanvas::Send(const char* text, size_t length) {
    if (m_ahead) {
        m_ahead->Write(text, length);
    } else {
        std::fwrite(text, 1, length, m_out);
    }
}

CSvgCanvas::CSvgCanvas(std::FILE* out, int slots, double slotAngle, double centre, long longestPath)
    : m_out(out),
      m_longestPath(longestPath),
      m_nSlots(slots),
      m_slotAngle(slotAngle),
      m_centre(centre) {
    // Walls stand on whole slots, up to a turn past the top where a ring's
    // last run goes on into its first: their sines once, as computed.
    for (int k = 0; k <= 2 * slots; k++) {
        m_sines.push_back(std::sin(k * slotAngle));
        m_cosines.push_back(std::cos(k * slotAngle));
    }
}

CSvgCanvas::CSvgCanvas(SvgTextBuffer& ahead, const CSvgCanvas& taker)
    : m_longestPath(taker.m_longestPath),
      m_ahead(&ahead),
      m_nSlots(taker.m_nSlots),
      m_slotAngle(taker.m_slotAngle),
      m_centre(taker.m_centre),
      m_sines(taker.m_sines),  // copied: computing them again costs far more
      m_cosines(taker.m_cosines) {}

CSvgCanvas::~CSvgCanvas() {
    Finish();
}

void CSvgCanvas::Finish() {
    WriteHeldRun();
    Close();
    Flush();
}

void CSvgCanvas::TakeIn(SvgTextBuffer& ahead) {
    WriteHeldRun();
    const char* text;
    size_t length;
    while (ahead.Next(text, length)) {
        // A new path where a move starts past the longest: every 'M' in the
        // text is a move, and none is looked for before the path is that long.
        size_t done = 0;
        while (done < length) {
            const size_t before =
                m_written > m_longestPath ? 0 : static_cast<size_t>(m_longestPath - m_written) + 1;
            const size_t from = std::min(length, done + before);
            const char* move =
                static_cast<const char*>(std::memchr(text + from, 'M', length - from));
            const size_t end = move ? static_cast<size_t>(move - text) : length;
            Put(text + done, end - done);
            done = end;
            if (move) {
                Close();
                Open();
                Put("M", 1);
                done++;
            }
        }
        ahead.Taken(length);
    }
}

// A whole slot boundary in the table, from 0: a trail's polar points may
// lie before the first slot, which no index may be made from.
bool CSvgCanvas::InTable(double slot, size_t& k) const {
    if (!(slot >= 0 && slot < static_cast<double>(m_sines.size()))) {
        return false;
    }
    k = static_cast<size_t>(slot);
    return k == slot;
}

double CSvgCanvas::X(double r, double slot) const {
    size_t k = 0;
    if (InTable(slot, k)) {
        return m_centre + r * m_sines[k];
    }
    return m_centre + r * std::sin(slot * m_slotAngle);
}

double CSvgCanvas::Y(double r, double slot) const {
    size_t k = 0;
    if (InTable(slot, k)) {
        return m_centre - r * m_cosines[k];
    }
    return m_centre - r * std::cos(slot * m_slotAngle);
}

void CSvgCanvas::Open() {
    char text[160];
    const int length = std::snprintf(
        text, sizeof text,
        "<path fill=\"none\" stroke=\"#%02x%02x%02x\" stroke-width=\"%d\" "
        "stroke-linecap=\"round\" stroke-linejoin=\"round\" d=\"",
        GetRValue(m_pen.colour), GetGValue(m_pen.colour), GetBValue(m_pen.colour), m_pen.width);
    Put(text, static_cast<size_t>(std::clamp(length, 0, static_cast<int>(sizeof text) - 1)));
    m_open = true;
    m_written = 0;
}

void CSvgCanvas::Close() {
    if (m_open) {
        Put("\"/>\n", 4);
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
    if (!m_ahead && m_written > m_longestPath) {
        Close();
        Open();
    }
    char* at = Room();
    *at++ = 'M';
    Wrote(PutPoint(at, x, y));
}

void CSvgCanvas::MoveTo(double radius, double slot) {
    WriteHeldRun();
    Move(X(radius, slot), Y(radius, slot));
}

void CSvgCanvas::LineTo(double radius, double slot) {
    char* at = Room();
    *at++ = 'L';
    Wrote(PutPoint(at, X(radius, slot), Y(radius, slot)));
}

void CSvgCanvas::Arcs(double radius, int from, int count) {
    // "A r r 0 0 1 " once for all the ring's arcs, then each arc's end: a
    // ring's runs come one after another.
    if (radius != m_arcRadius || m_arcLength == 0) {
        m_arcCommand[0] = 'A';
        char* end = PutPoint(m_arcCommand + 1, radius, radius);
        end = std::copy_n(" 0 0 1 ", 7, end);
        m_arcLength = static_cast<size_t>(end - m_arcCommand);
        m_arcRadius = radius;
    }
    auto arcTo = [&](double slot) {
        char* at = Room();
        std::memcpy(at, m_arcCommand, m_arcLength);
        Wrote(PutPoint(at + m_arcLength, X(radius, slot), Y(radius, slot)));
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
