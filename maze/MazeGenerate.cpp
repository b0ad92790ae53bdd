// Hunt-and-walk generation: a random walk carves until it is stuck, then a
// scan from a random cell finds where to walk on.
#include <cstdlib>
#include <ctime>
#include <initializer_list>

#include "Maze.h"

namespace {

// Direction tried first for each draw modulo 10: around the ring six times in
// ten, between rings four times in ten.
constexpr int kDirectionForDraw[10] = {DIR_CW, DIR_OUT_CW, DIR_OUT_CCW, DIR_CCW, DIR_IN,
                                       DIR_CW, DIR_CW,     DIR_CCW,     DIR_CCW, DIR_IN};

}  // namespace

template <class Grid>
void BasicMaze<Grid>::Generate() {
    const uint64_t now = static_cast<uint64_t>(std::time(nullptr));
    const uint32_t seed = static_cast<uint32_t>(now) + static_cast<uint32_t>(s_nGenerations);
    s_nGenerations++;
    GenerateFromSeed(seed);
}

template <class Grid>
void BasicMaze<Grid>::GenerateFromSeed(uint32_t seed) {
    m_lastSeed = seed;
    if (m_pRandom) {
        m_pRandom->Seed(seed);
    } else {
        std::srand(seed);
    }
    Build();
}

template <class Grid>
int BasicMaze<Grid>::Draw() const {
    return m_pRandom ? m_pRandom->Next() : std::rand();
}

template <class Grid>
void BasicMaze<Grid>::Build() {
    InitBoard();

    int slot = 0;
    int ring = 2;
    for (int j = 0; j < m_span[2]; j++) {
        m_cell[2][j] &= ~UNVISITED;
    }
    MarkVisited(0, 2);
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

template <class Grid>
void BasicMaze<Grid>::InitBoard() {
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
    for (uint64_t& word : m_frontier) {
        word = 0;
    }
    for (uint64_t& word : m_frontierWords) {
        word = 0;
    }
}

// The five neighbours of a cell's first slot, by Step: unrolled, each
// direction is a constant and its branch folds away, so the walk (whose
// directions are random) pays no mispredicted branch for it.
template <class Grid>
void BasicMaze<Grid>::Neighbours(int slot, int ring, int slots[5], int rings[5]) const {
#pragma GCC unroll 5
    for (int d = 0; d < 5; d++) {
        slots[d] = slot;
        rings[d] = ring;
        Step(slots[d], rings[d], d);
    }
}

template <class Grid>
void BasicMaze<Grid>::SetFrontier(int slot, int ring, bool on) {
    const unsigned bit = static_cast<unsigned>(ring * Stride() + slot);
    const uint64_t mask = uint64_t{1} << (bit % 64);
    m_frontier[bit / 64] = on ? (m_frontier[bit / 64] | mask) : (m_frontier[bit / 64] & ~mask);
    NoteFrontierWord(static_cast<int>(bit / 64));
}

// Keeps every visited cell's open directions (CanMove, one bit each) and the
// hunt's cells true once a cell has been entered: the cell notes its own ways
// on, and every visited neighbour loses the one way that led into it.
template <class Grid>
void BasicMaze<Grid>::MarkVisited(int slot, int ring) {
    int slots[5], rings[5];
    Neighbours(slot, ring, slots, rings);
    // From a plain cell both outward directions name one cell, which only
    // DIR_OUT_CCW reaches.
    const bool plain = m_span[ring] == m_span[ring + 1];
    const int back[5] = {DIR_CCW, DIR_IN, DIR_IN, DIR_CW,
                         slots[DIR_IN] == slot ? DIR_OUT_CCW : DIR_OUT_CW};
    unsigned open = 0;
    for (int d = 0; d < 5; d++) {
        if (d == DIR_OUT_CW && plain) {
            continue;
        }
        const int s = slots[d];
        const int r = rings[d];
        // Without branches: whether a neighbour was visited is a coin toss.
        const unsigned unvisited = (m_cell[r][s] & UNVISITED) >> 4;
        const unsigned visitedMazeCell = (1 - unvisited) & (r >= 2) & (r <= m_nRings - 2);
        open |= unvisited << d;
        m_openDirs[r][s] = static_cast<uint8_t>(m_openDirs[r][s] & ~(visitedMazeCell << back[d]));
        const unsigned bit = static_cast<unsigned>(r * Stride() + s);
        const uint64_t done = visitedMazeCell & (m_openDirs[r][s] == 0);
        m_frontier[bit / 64] &= ~(done << (bit % 64));
        NoteFrontierWord(static_cast<int>(bit / 64));
    }
    m_openDirs[ring][slot] = static_cast<uint8_t>(open);
    SetFrontier(slot, ring, open != 0);
}

template <class Grid>
void BasicMaze<Grid>::Hunt(int& slot, int& ring) {
    slot = (Draw() & 0x7fff) % m_nSlots;
    ring = (Draw() & 0x7fff) % (m_nRings - 3) + 2;
    slot -= slot % m_span[ring];

    // The first visited cell with a way into an unvisited one, scanning
    // clockwise ring by ring outward from here and wrapping to ring 2: in
    // bit order from here, then from the first maze ring.
    const int first = 2 * Stride();
    const int end = (m_nRings - 1) * Stride();
    const int endWord = (end + 63) / 64;
    for (int from : {ring * Stride() + slot, first}) {
        for (int word = from / 64; word < endWord; word++) {
            if constexpr (!Grid::kFixed) {
                if (word > from / 64) {
                    word = NextFrontierWord(word, endWord);
                    if (word < 0) {
                        break;
                    }
                }
            }
            uint64_t bits = m_frontier[word];
            if (word == from / 64) {
                bits &= ~uint64_t{0} << (from % 64);
            }
            if (bits) {
                const int bit = word * 64 + __builtin_ctzll(bits);
                slot = bit % Stride();
                ring = bit / Stride();
                return;
            }
        }
    }
}

template <class Grid>
int BasicMaze<Grid>::NextFrontierWord(int word, int limit) const {
    if constexpr (Grid::kFixed) {
        return word < limit ? word : -1;
    } else {
        int group = word / 64;
        uint64_t bits = m_frontierWords[static_cast<size_t>(group)] & (~uint64_t{0} << (word % 64));
        while (bits == 0) {
            group++;
            if (group * 64 >= limit) {
                return -1;
            }
            bits = m_frontierWords[static_cast<size_t>(group)];
        }
        const int found = group * 64 + __builtin_ctzll(bits);
        return found < limit ? found : -1;
    }
}

template <class Grid>
void BasicMaze<Grid>::Walk(int& slot, int& ring) {
    // A visited cell's open directions are HasMove, kept up to date.
    while (m_openDirs[ring][slot] != 0) {
        int dir = 0;
        ChooseDirection(slot, ring, dir);
        Carve(slot, ring, dir);
        m_nVisited++;
    }
}

template <class Grid>
void BasicMaze<Grid>::ChooseDirection(int slot, int ring, int& dir) {
    dir = kDirectionForDraw[Draw() % 10];
    // The first open direction from the drawn one on, in the order 0, 1, 2,
    // 3, 4, 0, ...: rotate the mask so the drawn direction is bit 0.
    const unsigned open = m_openDirs[ring][slot];
    const unsigned rotated = ((open >> dir) | (open << (5 - dir))) & 0x1f;
    if (rotated) {
        dir = (dir + __builtin_ctz(rotated)) % 5;
    }
}

// Inlined into the walk, its only caller, as it was before it used Step.
template <class Grid>
[[gnu::always_inline]] inline void BasicMaze<Grid>::Carve(int& slot, int& ring, int dir) {
    const int r = ring;
    const int sp = m_span[r];
    const int c = slot - slot % sp;
    int next = c;
    int nextRing = r;
    // The next cell by Step, in each case with the direction a constant.
    switch (dir) {
        case DIR_CW:
            Step(next, nextRing, DIR_CW);
            m_cell[r][c] &= ~SHUT_CW;
            m_cell[r][c + sp - 1] &= ~WALL_CW;
            m_cell[r][next] &= ~(WALL_CCW | SHUT_CCW);
            break;
        case DIR_OUT_CW:
        case DIR_OUT_CCW: {
            Step(next, nextRing, dir == DIR_OUT_CW ? DIR_OUT_CW : DIR_OUT_CCW);
            m_cell[r][c] &= ~(dir == DIR_OUT_CW ? SHUT_OUT_CW : SHUT_OUT_CCW);
            m_cell[nextRing][next] &= ~SHUT_IN;
            for (int j = next; j < next + m_span[nextRing]; j++) {
                m_cell[nextRing][j] &= ~WALL_IN;
                m_cell[r][j] &= ~WALL_OUT;
            }
            break;
        }
        case DIR_CCW:
            Step(next, nextRing, DIR_CCW);
            m_cell[r][c] &= ~(SHUT_CCW | WALL_CCW);
            m_cell[r][next] &= ~SHUT_CW;
            m_cell[r][next + sp - 1] &= ~WALL_CW;
            break;
        case DIR_IN:
            Step(next, nextRing, DIR_IN);
            m_cell[r][c] &= ~SHUT_IN;
            for (int j = c; j < c + sp; j++) {
                m_cell[r][j] &= ~WALL_IN;
                m_cell[r - 1][j] &= ~WALL_OUT;
            }
            m_cell[nextRing][next] &= ~(next != c ? SHUT_OUT_CW : SHUT_OUT_CCW);
            break;
    }

    for (int j = next; j < next + m_span[nextRing]; j++) {
        m_cell[nextRing][j] &= ~UNVISITED;
    }
    MarkVisited(next, nextRing);
    slot = next;
    ring = nextRing;
}

template class BasicMaze<FixedGrid>;
template class BasicMaze<GrowingGrid>;
