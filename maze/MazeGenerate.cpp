// Hunt-and-walk generation: a random walk carves until it is stuck, then a
// scan from a random cell finds where to walk on.
#include <cstdlib>
#include <ctime>

#include "Maze.h"

namespace {

// Direction tried first for each draw modulo 10: around the ring six times in
// ten, between rings four times in ten.
constexpr int kDirectionForDraw[10] = {DIR_CW, DIR_OUT_CW, DIR_OUT_CCW, DIR_CCW, DIR_IN,
                                       DIR_CW, DIR_CW,     DIR_CCW,     DIR_CCW, DIR_IN};

}  // namespace

void CMaze::Generate() {
    const uint64_t now = static_cast<uint64_t>(std::time(nullptr));
    const uint32_t seed = static_cast<uint32_t>(now) + static_cast<uint32_t>(s_nGenerations);
    s_nGenerations++;
    GenerateFromSeed(seed);
}

void CMaze::GenerateFromSeed(uint32_t seed) {
    m_lastSeed = seed;
    if (m_pRandom) {
        m_pRandom->Seed(seed);
    } else {
        std::srand(seed);
    }
    Build();
}

int CMaze::Draw() const {
    return m_pRandom ? m_pRandom->Next() : std::rand();
}

void CMaze::Build() {
    InitBoard();

    int slot = 0;
    int ring = 2;
    for (int j = 0; j < m_span[2]; j++) {
        m_cell[2][j] &= ~UNVISITED;
    }
    m_nVisited = 1;

    if (m_nCellsToVisit > 1) {
        do {
            Hunt(slot, ring);
            Walk(slot, ring);
        } while (m_nVisited < m_nCellsToVisit);
    }

    // Entrance from the centre disc, drawn after the maze is complete.
    const int s = (Draw() & 0x7fff) % m_nSlots;
    m_startRing = 2;
    m_startSlot = s - s % m_span[2];
    for (int j = m_startSlot; j < m_startSlot + m_span[2]; j++) {
        m_cell[2][j] &= ~WALL_IN;
        m_cell[1][j] &= ~WALL_OUT;
    }

    // Exit at the top, as wide as the boundary ring's first cell.
    const int boundary = m_nRings - 1;
    for (int j = 0; j < m_span[boundary]; j++) {
        m_cell[boundary][j] &= ~WALL_IN;
        m_cell[boundary - 1][j] &= ~WALL_OUT;
    }
}

void CMaze::InitBoard() {
    InitSpans();
    for (int r = 0; r < m_nRings; r++) {
        const int sp = m_span[r];
        for (int c = 0; c < m_nSlots; c += sp) {
            for (int j = c; j < c + sp; j++) {
                m_cell[r][j] = WALL_IN | WALL_OUT | UNVISITED;
            }
            m_cell[r][c] |= WALL_CCW | SHUT_CW | SHUT_OUT_CW | SHUT_OUT_CCW | SHUT_CCW | SHUT_IN;
            m_cell[r][c + sp - 1] |= WALL_CW;
        }
    }
    for (int s = 0; s < m_nSlots; s++) {
        m_cell[0][s] = WALL_OUT;
        m_cell[1][s] = WALL_OUT;
        m_cell[m_nRings - 1][s] = WALL_IN;
    }
}

void CMaze::Hunt(int& slot, int& ring) {
    slot = (Draw() & 0x7fff) % m_nSlots;
    ring = (Draw() & 0x7fff) % (m_nRings - 3) + 2;
    slot -= slot % m_span[ring];
    while ((m_cell[ring][slot] & UNVISITED) || !HasMove(slot, ring)) {
        NextCell(slot, ring);
    }
}

void CMaze::NextCell(int& slot, int& ring) const {
    slot += m_span[ring];
    if (slot >= m_nSlots) {
        slot = 0;
        ring++;
        if (ring > m_nRings - 2) {
            ring = 2;
        }
    }
}

void CMaze::Walk(int& slot, int& ring) {
    while (HasMove(slot, ring)) {
        int dir = 0;
        ChooseDirection(slot, ring, dir);
        Carve(slot, ring, dir);
        m_nVisited++;
    }
}

void CMaze::ChooseDirection(int slot, int ring, int& dir) {
    dir = kDirectionForDraw[Draw() % 10];
    if (CanMove(slot, ring, dir)) {
        return;
    }
    for (int i = 0; i < 5; i++) {
        dir = (dir + 1) % 5;
        if (CanMove(slot, ring, dir)) {
            return;
        }
    }
}

void CMaze::Carve(int& slot, int& ring, int dir) {
    const int r = ring;
    const int n = m_nSlots;
    const int sp = m_span[r];
    const int c = slot - slot % sp;
    int next = c;
    int nextRing = r;

    switch (dir) {
        case DIR_CW:
            m_cell[r][c] &= ~SHUT_CW;
            m_cell[r][c + sp - 1] &= ~WALL_CW;
            next = (c + sp) % n;
            m_cell[r][next] &= ~(WALL_CCW | SHUT_CCW);
            break;
        case DIR_OUT_CW:
        case DIR_OUT_CCW: {
            m_cell[r][c] &= ~(dir == DIR_OUT_CW ? SHUT_OUT_CW : SHUT_OUT_CCW);
            nextRing = r + 1;
            if (dir == DIR_OUT_CW) {
                const int t = c + sp - 1;
                next = t - t % m_span[nextRing];
            }
            m_cell[nextRing][next] &= ~SHUT_IN;
            for (int j = next; j < next + m_span[nextRing]; j++) {
                m_cell[nextRing][j] &= ~WALL_IN;
                m_cell[r][j] &= ~WALL_OUT;
            }
            break;
        }
        case DIR_CCW:
            m_cell[r][c] &= ~(SHUT_CCW | WALL_CCW);
            next = (c - sp + n) % n;
            m_cell[r][next] &= ~SHUT_CW;
            m_cell[r][next + sp - 1] &= ~WALL_CW;
            break;
        case DIR_IN:
            m_cell[r][c] &= ~SHUT_IN;
            for (int j = c; j < c + sp; j++) {
                m_cell[r][j] &= ~WALL_IN;
                m_cell[r - 1][j] &= ~WALL_OUT;
            }
            nextRing = r - 1;
            next = c - c % m_span[nextRing];
            m_cell[nextRing][next] &= ~(next != c ? SHUT_OUT_CW : SHUT_OUT_CCW);
            break;
    }

    for (int j = next; j < next + m_span[nextRing]; j++) {
        m_cell[nextRing][j] &= ~UNVISITED;
    }
    slot = next;
    ring = nextRing;
}
