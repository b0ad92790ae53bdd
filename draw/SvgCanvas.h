// SPDX-License-Identifier: MIT
// The maze canvas as SVG text: a pen a path element, walls along a ring as
// arcs, radial walls as one line a run, written straight to the file.
#pragma once

#include <cstddef>
#include <cstdio>
#include <vector>

#include "MazeCanvas.h"

// Text a canvas on another thread draws ahead of the file, waiting until the
// canvas writing the file takes it in.
class SvgTextBuffer {
public:
    // The drawing's side.
    virtual void Write(const char* text, size_t length) = 0;
    // The reader's side: the next stretch of text waiting, once there is
    // one; false once the drawing is done and all of it was taken.
    virtual bool Next(const char*& text, size_t& length) = 0;
    virtual void Taken(size_t length) = 0;

protected:
    ~SvgTextBuffer() = default;
};

class CSvgCanvas final : public MazeCanvas {
public:
    // One path's "d" text goes on in a new element where a stroke starts
    // past this many characters: XML readers with default limits (libxml2:
    // 10 MB read ahead, which a run of long attributes uses up) refuse
    // longer ones, and a poster's walls make tens of megabytes.
    static constexpr long kLongestPath = 250'000;

    // The centre at (centre, centre), y down; a ring of `slots` slots, each
    // slotAngle radians; a new path where a stroke starts past longestPath
    // characters.
    CSvgCanvas(std::FILE* out, int slots, double slotAngle, double centre,
               long longestPath = kLongestPath);
    // A canvas whose text is drawn ahead, for `taker`, the canvas writing
    // the file, to take in: strokes alone, in no path element of their own,
    // on taker's grid.
    CSvgCanvas(SvgTextBuffer& ahead, const CSvgCanvas& taker);
    // Ends the last path.
    ~CSvgCanvas() override;
    CSvgCanvas(const CSvgCanvas&) = delete;
    CSvgCanvas& operator=(const CSvgCanvas&) = delete;

    void SetPen(const Pen& pen) override;
    void RingWalls(double radius, int from, int count) override;
    void RadialWalls(int slot, int from, int to, int ringWidth) override;
    void Radial(int slot, double from, double to) override;
    void MoveTo(double radius, double slot) override;
    void LineTo(double radius, double slot) override;
    bool RouteByPen() const override { return true; }

    // Goes on with the text drawn ahead, under the pen set now, as though
    // drawn here: its paths broken where this canvas would have broken them.
    void TakeIn(SvgTextBuffer& ahead);
    // Writes out what waits: the held run, the open path, the buffer.
    void Finish();

private:
    double X(double r, double slot) const;
    double Y(double r, double slot) const;
    bool InTable(double slot, size_t& k) const;
    void Arcs(double radius, int from, int count);
    void WriteHeldRun();
    void Open();
    void Close();
    void Move(double x, double y);
    void Put(const char* text, size_t length);
    char* Room();
    void Wrote(const char* end);
    void Flush();
    void Send(const char* text, size_t length);

    // The longest command: an arc's radii, flags and end, each figure at
    // most 40 characters.
    static constexpr size_t kLongestCommand = 256;

    std::FILE* m_out = nullptr;
    long m_longestPath;
    SvgTextBuffer* m_ahead = nullptr;  // or where the text goes
    int m_nSlots;
    double m_slotAngle;
    double m_centre;
    std::vector<double> m_sines;  // of each whole slot's angle
    std::vector<double> m_cosines;
    Pen m_pen = {0, 0};
    bool m_open = false;
    long m_written = 0;  // in the path open now
    char m_buffer[16384];
    size_t m_buffered = 0;
    // A ring's run from the top waits for the ring's last run: where that
    // one ends at the top, the two are one arc, uncut.
    bool m_held = false;
    double m_heldRadius = 0;
    int m_heldCount = 0;
    // The arcs' command for the ring drawn last.
    double m_arcRadius = 0;
    char m_arcCommand[96] = {};
    size_t m_arcLength = 0;
};
