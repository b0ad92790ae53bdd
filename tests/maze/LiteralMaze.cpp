// SPDX-License-Identifier: MIT
#include "LiteralMaze.h"

#include <cstdlib>

namespace {

// Carves a maze into a closed board, then finds the route through it. Generation alternates Hunt,
// which finds a visited cell with an unvisited neighbour, and Walk, which carves onward until it
// is stuck, until the visited count reaches m_nCellsToVisit. The entrance and exit are opened
// last. Each random value comes from Draw, so adding, dropping or reordering a draw changes the
// maze for a seed. LiteralSolve reads the shut bits and start cell that generation leaves, so it
// must run afterwards.
constexpr int kDirectionForDraw[10] = {DIR_CW, DIR_OUT_CW, DIR_OUT_CCW, DIR_CCW, DIR_IN,
                                       DIR_CW, DIR_CW,     DIR_CCW,     DIR_CCW, DIR_IN};

int Draw() {
    return std::rand();
}

void InitBoard(CMaze& m) {
    m.InitSpans();
    for (int r = 0; r < m.m_nRings; r++) {
        const int sp = m.m_span[r];
        for (int c = 0; c < m.m_nSlots; c += sp) {
            for (int j = c; j < c + sp; j++) {
                m.m_cell[r][j] = WALL_IN | WALL_OUT | UNVISITED;
            }
            // Shut bits and the counterclockwise wall sit on a cell's first slot, the clockwise
            // wall on its last. For span 4 at slot 8 these are slots 8 and 11; for span 1 they
            // share a slot, hence the OR.
            m.m_cell[r][c] |= 0x3e0 | WALL_CCW;
            m.m_cell[r][c + sp - 1] |= WALL_CW;
        }
    }
    // Plain assignment drops UNVISITED from the centre and boundary rings, so no walk can enter
    // them.
    for (int s = 0; s < m.m_nSlots; s++) {
        m.m_cell[0][s] = WALL_OUT;
        m.m_cell[1][s] = WALL_OUT;
        m.m_cell[m.m_nRings - 1][s] = WALL_IN;
    }
}

// Takes a cell's first slot and goes round each ring, then outward, and from the last maze ring
// back to ring 2. With 7 rings, slot 124 of ring 5 is followed by slot 0 of ring 2.
void NextCell(const CMaze& m, int& slot, int& ring) {
    slot += m.m_span[ring];
    if (slot >= m.m_nSlots) {
        slot = 0;
        ring++;
        if (ring > m.m_nRings - 2) {
            ring = 2;
        }
    }
}

void Hunt(CMaze& m, int& slot, int& ring) {
    slot = (Draw() & 0x7fff) % m.m_nSlots;
    // Gives rings 2 to m_nRings - 2: with 7 rings, the remainder 0 to 3 plus 2. The slot can be
    // rounded to its cell only once the ring is known.
    ring = (Draw() & 0x7fff) % (m.m_nRings - 3) + 2;
    slot -= slot % m.m_span[ring];
    // Ends only if some cell is still unvisited, which the caller ensures; a visited cell then
    // borders an unvisited one somewhere.
    while (true) {
        if (!(m.m_cell[ring][slot] & UNVISITED) && m.HasMove(slot, ring)) {
            return;
        }
        NextCell(m, slot, ring);
    }
}

void Carve(CMaze& m, int& slot, int& ring, int dir) {
    const int r = ring, n = m.m_nSlots, sp = m.m_span[r];
    const int c = slot - slot % sp;
    int next = c, nextRing = r;
    if (dir == DIR_CW) {
        m.m_cell[r][c] &= ~SHUT_CW;
        m.m_cell[r][c + sp - 1] &= ~WALL_CW;
        next = (c + sp) % n;
        m.m_cell[r][next] &= ~(WALL_CCW | SHUT_CCW);
    } else if (dir == DIR_OUT_CW || dir == DIR_OUT_CCW) {
        m.m_cell[r][c] &= ~(dir == DIR_OUT_CW ? SHUT_OUT_CW : SHUT_OUT_CCW);
        nextRing = r + 1;
        if (dir == DIR_OUT_CW) {
            const int t = c + sp - 1;
            // Rounds the cell's last slot down to the outer cell holding it: from slot 8 with span
            // 8 into span 4, 15 becomes 12.
            next = t - t % m.m_span[r + 1];
        }
        m.m_cell[nextRing][next] &= ~SHUT_IN;
        // Opens just the width of the outer cell, so the other half of a split cell keeps its
        // wall.
        for (int j = 0; j < m.m_span[r + 1]; j++) {
            m.m_cell[r + 1][next + j] &= ~WALL_IN;
            m.m_cell[r][next + j] &= ~WALL_OUT;
        }
    } else if (dir == DIR_CCW) {
        m.m_cell[r][c] &= ~(SHUT_CCW | WALL_CCW);
        // Adding n first keeps the remainder from going negative: slot 0 with span 8 wraps to 120.
        next = (c - sp + n) % n;
        m.m_cell[r][next] &= ~SHUT_CW;
        m.m_cell[r][next + sp - 1] &= ~WALL_CW;
    } else {
        m.m_cell[r][c] &= ~SHUT_IN;
        for (int j = 0; j < sp; j++) {
            m.m_cell[r][c + j] &= ~WALL_IN;
            m.m_cell[r - 1][c + j] &= ~WALL_OUT;
        }
        nextRing = r - 1;
        next = c - c % m.m_span[r - 1];
        // A changed slot means the step came from the second half of a split cell, as from 12 to
        // 8. A plain inner cell keeps the slot, so its clockwise outward bit stays shut.
        m.m_cell[nextRing][next] &= ~(next != c ? SHUT_OUT_CW : SHUT_OUT_CCW);
    }
    for (int j = 0; j < m.m_span[nextRing]; j++) {
        m.m_cell[nextRing][next + j] &= ~UNVISITED;
    }
    slot = next;
    ring = nextRing;
}

void Walk(CMaze& m, int& slot, int& ring) {
    while (m.HasMove(slot, ring)) {
        int d = kDirectionForDraw[Draw() % 10];
        if (!m.CanMove(slot, ring, d)) {
            // HasMove was true, so one of the directions after the drawn one must fit. No new draw
            // is taken.
            for (int i = 0; i < 5; i++) {
                d = (d + 1) % 5;
                if (m.CanMove(slot, ring, d)) {
                    break;
                }
            }
        }
        Carve(m, slot, ring, d);
        m.m_nVisited++;
    }
}

}  // namespace

void LiteralGenerate(CMaze& m, uint32_t seed) {
    std::srand(seed);
    InitBoard(m);
    int slot = 0, ring = 2;
    for (int j = 0; j < m.m_span[2]; j++) {
        m.m_cell[2][j] &= ~UNVISITED;
    }
    m.m_nVisited = 1;
    // With a single cell Hunt would find no unvisited neighbour and loop forever.
    if (m.m_nCellsToVisit > 1) {
        do {
            Hunt(m, slot, ring);
            Walk(m, slot, ring);
        } while (m.m_nVisited < m.m_nCellsToVisit);
    }
    const int s = (Draw() & 0x7fff) % m.m_nSlots;
    m.m_startRing = 2;
    m.m_startSlot = s - s % m.m_span[2];
    for (int j = 0; j < m.m_span[2]; j++) {
        // Only the wall bits open. SHUT_IN stays set, which keeps the solver out of the centre.
        m.m_cell[2][m.m_startSlot + j] &= ~WALL_IN;
        m.m_cell[1][m.m_startSlot + j] &= ~WALL_OUT;
    }
    const int b = m.m_nRings - 1;
    for (int j = 0; j < m.m_span[b]; j++) {
        m.m_cell[b][j] &= ~WALL_IN;
        m.m_cell[b - 1][j] &= ~WALL_OUT;
    }
}

// Depth-first search with m_path as its stack: exitDir holds the direction to try next, and a
// record whose five directions are used up is dropped.
void LiteralSolve(CMaze& m) {
    int n = 0;
    m.m_path[0] = {static_cast<int16_t>(m.m_startSlot), static_cast<int16_t>(m.m_startRing), 0, 4};
    while (true) {
        const int s = m.m_path[n].slot, r = m.m_path[n].ring, d = m.m_path[n].exitDir;
        if (s == 0 && r == m.m_nRings - 2) {
            break;
        }
        if (d > 4) {
            if (n == 0) {
                break;
            }
            n--;
            m.m_path[n].exitDir++;
            continue;
        }
        if (m.IsShut(s, r, d)) {
            m.m_path[n].exitDir = static_cast<int8_t>(d + 1);
            continue;
        }
        int s2 = s, r2 = r;
        m.Step(s2, r2, d);
        // Skips the way just come. Without loops, no other cell on the route can be met again.
        if (n > 0 && s2 == m.m_path[n - 1].slot && r2 == m.m_path[n - 1].ring) {
            m.m_path[n].exitDir = static_cast<int8_t>(d + 1);
            continue;
        }
        int entry;
        switch (d) {
            case DIR_CW:
                entry = DIR_CCW;
                break;
            case DIR_CCW:
                entry = DIR_CW;
                break;
            case DIR_IN:
                entry = s2 == s ? DIR_OUT_CCW : DIR_OUT_CW;
                break;
            default:
                entry = DIR_IN;
        }
        n++;
        m.m_path[n] = {static_cast<int16_t>(s2), static_cast<int16_t>(r2), 0,
                       static_cast<int8_t>(entry)};
    }
    // The exit step is written by hand, as its shut bit is still set. With the exit cell at index
    // n, the boundary record makes the length n + 2.
    m.m_path[n].exitDir = DIR_OUT_CCW;
    m.m_path[n + 1] = {0, static_cast<int16_t>(m.m_nRings - 1), DIR_NONE, DIR_IN};
    m.m_nPathLen = n + 2;
}
