// Hunt-and-walk generation: a random walk carves until it is stuck, then a
// scan from a random cell finds where to walk on.
#include <algorithm>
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
    } else if (m_bOwnRandom) {
        m_ownRandom.Seed(seed);
    } else {
        std::srand(seed);
    }
    Build();
}

template <class Grid>
int BasicMaze<Grid>::Draw() {
    if (m_pRandom) {
        return m_pRandom->Next();
    }
    return m_bOwnRandom ? m_ownRandom.Next() : std::rand();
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
    OpenCarvedPassages();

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
    for (uint64_t& word : m_visited) {
        word = 0;
    }
    for (uint8_t& dirs : m_carved) {
        dirs = 0;
    }
    for (uint64_t& word : m_frontier) {
        word = 0;
    }
    for (uint64_t& word : m_frontierWords) {
        word = 0;
    }
    // The centre disc and the boundary are never entered: to the walk they
    // are visited already.
    const int boundary = m_nRings - 1;
    const int cells = m_firstCell[boundary] + m_nSlots / m_span[boundary];
    for (int c = 0; c < cells; c++) {
        if (c < m_firstCell[2] || c >= m_firstCell[boundary]) {
            m_visited[c / 64] |= uint64_t{1} << (c % 64);
        }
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
void BasicMaze<Grid>::SetFrontier(int cell, bool on) {
    uint64_t& word = m_frontier[cell / 64];
    const uint64_t bit = uint64_t{1} << (cell % 64);
    word = on ? (word | bit) : (word & ~bit);
    uint64_t& any = m_frontierWords[cell / 64 / 64];
    const uint64_t wordBit = uint64_t{1} << (cell / 64 % 64);
    any = word ? (any | wordBit) : (any & ~wordBit);
}

// A cell entered: visited, and on the frontier until a walk or a hunt finds
// it has no way on.
template <class Grid>
void BasicMaze<Grid>::MarkVisited(int slot, int ring) {
    const int cell = CellOf(slot, ring);
    m_visited[cell / 64] |= uint64_t{1} << (cell % 64);
    SetFrontier(cell, true);
}

template <class Grid>
unsigned BasicMaze<Grid>::OpenDirs(int slot, int ring) const {
    int slots[5], rings[5];
    Neighbours(slot, ring, slots, rings);
    // From a plain cell both outward directions name one cell, which only
    // DIR_OUT_CCW reaches.
    const unsigned plain = m_span[ring] == m_span[ring + 1];
    unsigned open = 0;
    for (int d = 0; d < 5; d++) {
        // Without branches: whether a neighbour was visited is a coin toss.
        open |= static_cast<unsigned>(!IsVisited(CellOf(slots[d], rings[d]))) << d;
    }
    return open & ~(plain << DIR_OUT_CW);
}

template <class Grid>
int BasicMaze<Grid>::NextFrontierCell(int cell, int end) const {
    const int endWord = (end + 63) / 64;
    int word = cell / 64;
    uint64_t bits = m_frontier[word] & (~uint64_t{0} << (cell % 64));
    while (bits == 0) {
        // The next word with a bit set, 64 words at a time.
        word++;
        int group = word / 64;
        uint64_t any = m_frontierWords[group] & (~uint64_t{0} << (word % 64));
        while (any == 0) {
            group++;
            if (group * 64 >= endWord) {
                return -1;
            }
            any = m_frontierWords[group];
        }
        word = group * 64 + __builtin_ctzll(any);
        if (word >= endWord) {
            return -1;
        }
        bits = m_frontier[word];
    }
    const int found = word * 64 + __builtin_ctzll(bits);
    return found < end ? found : -1;
}

template <class Grid>
void BasicMaze<Grid>::Hunt(int& slot, int& ring) {
    slot = (Draw() & 0x7fff) % m_nSlots;
    ring = (Draw() & 0x7fff) % (m_nRings - 3) + 2;
    slot -= slot % m_span[ring];

    // The first visited cell with a way into an unvisited one, scanning
    // clockwise ring by ring outward from here and wrapping to ring 2: in
    // cell order from here, then from the first maze ring.
    const int end = m_firstCell[m_nRings - 1];
    for (int from : {CellOf(slot, ring), m_firstCell[2]}) {
        for (int cell = NextFrontierCell(from, end); cell >= 0;
             cell = NextFrontierCell(cell + 1, end)) {
            const int* const firstCells = &m_firstCell[0];
            const int r =
                static_cast<int>(std::upper_bound(firstCells, firstCells + m_nRings, cell) -
                                 firstCells) -
                1;
            const int s = (cell - m_firstCell[r]) * m_span[r];
            if (OpenDirs(s, r)) {
                slot = s;
                ring = r;
                return;
            }
            SetFrontier(cell, false);
        }
    }
}

template <class Grid>
void BasicMaze<Grid>::Walk(int& slot, int& ring) {
    for (;;) {
        const unsigned open = OpenDirs(slot, ring);
        if (!open) {
            SetFrontier(CellOf(slot, ring), false);
            return;
        }
        Carve(slot, ring, ChooseDirection(open));
        m_nVisited++;
    }
}

template <class Grid>
int BasicMaze<Grid>::ChooseDirection(unsigned open) {
    const int dir = kDirectionForDraw[Draw() % 10];
    // The first open direction from the drawn one on, in the order 0, 1, 2,
    // 3, 4, 0, ...: rotate the mask so the drawn direction is bit 0.
    const unsigned rotated = ((open >> dir) | (open << (5 - dir))) & 0x1f;
    return (dir + __builtin_ctz(rotated)) % 5;
}

// Inlined into the walk, its only caller: the walk notes the passage in the
// cell it leaves and enters the next; the walls come down once the maze is
// complete, ring by ring, where the grid's rows are read in order.
template <class Grid>
[[gnu::always_inline]] inline void BasicMaze<Grid>::Carve(int& slot, int& ring, int dir) {
    m_carved[CellOf(slot, ring)] |= static_cast<uint8_t>(1u << dir);
    Step(slot, ring, dir);
    MarkVisited(slot, ring);
}

template <class Grid>
void BasicMaze<Grid>::OpenCarvedPassages() {
    for (int r = 2; r <= m_nRings - 2; r++) {
        const int sp = m_span[r];
        for (int c = 0; c < m_nSlots; c += sp) {
            const int cell = CellOf(c, r);
            if (IsVisited(cell)) {
                for (int j = c; j < c + sp; j++) {
                    m_cell[r][j] &= ~UNVISITED;
                }
            }
            for (unsigned dirs = m_carved[cell]; dirs; dirs &= dirs - 1) {
                OpenPassage(c, r, __builtin_ctz(dirs));
            }
        }
    }
}

// Takes down the walls between the cell whose first slot this is and its
// neighbour in `dir`, and marks the way open from both sides.
template <class Grid>
void BasicMaze<Grid>::OpenPassage(int c, int r, int dir) {
    const int sp = m_span[r];
    int next = c;
    int nextRing = r;
    Step(next, nextRing, dir);
    switch (dir) {
        case DIR_CW:
            m_cell[r][c] &= ~SHUT_CW;
            m_cell[r][c + sp - 1] &= ~WALL_CW;
            m_cell[r][next] &= ~(WALL_CCW | SHUT_CCW);
            break;
        case DIR_OUT_CW:
        case DIR_OUT_CCW:
            m_cell[r][c] &= ~(dir == DIR_OUT_CW ? SHUT_OUT_CW : SHUT_OUT_CCW);
            m_cell[nextRing][next] &= ~SHUT_IN;
            for (int j = next; j < next + m_span[nextRing]; j++) {
                m_cell[nextRing][j] &= ~WALL_IN;
                m_cell[r][j] &= ~WALL_OUT;
            }
            break;
        case DIR_CCW:
            m_cell[r][c] &= ~(SHUT_CCW | WALL_CCW);
            m_cell[r][next] &= ~SHUT_CW;
            m_cell[r][next + sp - 1] &= ~WALL_CW;
            break;
        case DIR_IN:
            m_cell[r][c] &= ~SHUT_IN;
            for (int j = c; j < c + sp; j++) {
                m_cell[r][j] &= ~WALL_IN;
                m_cell[r - 1][j] &= ~WALL_OUT;
            }
            m_cell[nextRing][next] &= ~(next != c ? SHUT_OUT_CW : SHUT_OUT_CCW);
            break;
    }
}

template class BasicMaze<FixedGrid>;
template class BasicMaze<GrowingGrid>;
