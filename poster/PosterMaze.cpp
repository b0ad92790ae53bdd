// SPDX-License-Identifier: MIT
#include "PosterMaze.h"

#include <bit>
#include <cstring>

namespace {

// One bit of each of `count` (at most 64) bytes, the first byte's lowest.
uint64_t BitOfEach(const uint8_t* bytes, int count, unsigned bit) {
    static_assert(std::endian::native == std::endian::little, "a word's first byte is its lowest");
    uint64_t bits = 0;
    for (int i = 0; i < count; i += 8) {
        uint64_t word = 0;
        if (count - i >= 8) {
            std::memcpy(&word, bytes + i, 8);
        } else {
            for (int j = 0; j < count - i; j++) {
                word |= uint64_t{bytes[i + j]} << (8 * j);
            }
        }
        // Each byte's bit to the top byte, the first byte's lowest there.
        const uint64_t ones = (word >> bit) & 0x0101010101010101u;
        bits |= ((ones * 0x0102040810204080u) >> 56) << i;
    }
    return bits;
}

// Bit i to bit i * stride, for a power of two stride; those that would land
// past the word are dropped.
uint64_t Spaced(uint64_t bits, int stride) {
    for (; stride > 1; stride /= 2) {
        bits &= 0xFFFFFFFFu;
        bits = (bits | bits << 16) & 0x0000FFFF0000FFFFu;
        bits = (bits | bits << 8) & 0x00FF00FF00FF00FFu;
        bits = (bits | bits << 4) & 0x0F0F0F0F0F0F0F0Fu;
        bits = (bits | bits << 2) & 0x3333333333333333u;
        bits = (bits | bits << 1) & 0x5555555555555555u;
    }
    return bits;
}

uint64_t LowBits(int count) {
    return count >= 64 ? ~uint64_t{0} : (uint64_t{1} << count) - 1;
}

// How many cells of `span` slots, a power of two, the first `count` slots
// from a cell's first slot reach into.
int CellsOver(int count, int span) {
    return (count + span - 1) >> std::countr_zero(static_cast<unsigned>(span));
}

}  // namespace

bool CBigMaze::InWholeCells(int ring, int first, int lowest) const {
    const int sp = m_span[ring];
    return ring >= lowest && ring < m_nRings - 1 && !m_bBlank && (first & (sp - 1)) == 0 &&
           sp <= 64;
}

uint64_t CBigMaze::WallsIn(int ring, int first, int count) const {
    // Ring 2's entrance is cut through its cells' walls: asked a slot at a time.
    if (!InWholeCells(ring, first, 3)) {
        return BasicMaze::WallsIn(ring, first, count);
    }
    const int sp = m_span[ring];
    // A cell's passage in opens all its slots.
    const uint64_t open = BitOfEach(&m_passages[static_cast<size_t>(CellOf(first, ring))],
                                    CellsOver(count, sp), __builtin_ctz(PASSAGE_IN));
    return Spaced(~open, sp) * LowBits(sp) & LowBits(count);
}

uint64_t CBigMaze::WallsCcw(int ring, int first, int count) const {
    if (!InWholeCells(ring, first, 2)) {
        return BasicMaze::WallsCcw(ring, first, count);
    }
    const int sp = m_span[ring];
    // A wall on each cell's first slot, where the cell before has no passage
    // clockwise; the cell before the ring's first is its last.
    const int cells = CellsOver(count, sp);
    const int cell = CellOf(first, ring);
    uint64_t open;
    const unsigned cw = __builtin_ctz(PASSAGE_CW);
    if (cell == m_firstCell[ring]) {
        const int last = m_firstCell[ring + 1] - 1;
        open = BitOfEach(&m_passages[static_cast<size_t>(last)], 1, cw) |
               BitOfEach(&m_passages[static_cast<size_t>(cell)], cells - 1, cw) << 1;
    } else {
        open = BitOfEach(&m_passages[static_cast<size_t>(cell - 1)], cells, cw);
    }
    return Spaced(~open, sp) & LowBits(count);
}

void CBigMaze::WallsCcw(int fromRing, int toRing, int first, int count, uint64_t rows[]) const {
    constexpr int kAhead = 8;
    for (int r = fromRing; r < toRing; r++) {
        if (r + kAhead < toRing) {
            __builtin_prefetch(&m_passages[static_cast<size_t>(CellOf(first, r + kAhead))]);
        }
        rows[r - fromRing] = WallsCcw(r, first, count);
    }
}
