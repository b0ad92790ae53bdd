// SPDX-License-Identifier: MIT
// Hunt-and-walk generation: a random walk carves until it is stuck, then a
// scan from a random cell finds where to walk on.
#include <algorithm>
#include <cstdlib>
#include <ctime>

#include "Maze.h"
#include "MazeAround.h"

namespace {

// Direction tried first for each draw modulo 10: around the ring six times in
// ten, between rings four times in ten.
constexpr int kDirectionForDraw[10] = {DIR_CW, DIR_OUT_CW, DIR_OUT_CCW, DIR_CCW, DIR_IN,
                                       DIR_CW, DIR_CW,     DIR_CCW,     DIR_CCW, DIR_IN};

// The direction a walk takes for each draw modulo 10 and each set of open
// directions: the first open one from kDirectionForDraw's on, in the order
// 0, 1, 2, 3, 4, 0, ...
struct ChoiceTable {
    int8_t dir[10][32];
};
constexpr ChoiceTable MakeChoiceTable() {
    ChoiceTable table{};
    for (int draw = 0; draw < 10; draw++) {
        for (unsigned open = 1; open < 32; open++) {
            int dir = kDirectionForDraw[draw];
            while (((open >> dir) & 1) == 0) {
                dir = (dir + 1) % 5;
            }
            table.dir[draw][open] = static_cast<int8_t>(dir);
        }
    }
    return table;
}
constexpr ChoiceTable kChoice = MakeChoiceTable();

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
void BasicMaze<Grid>::Build() {
    InitBoard();

    int slot = 0;
    int ring = 2;
    MarkVisited(0, 2);
    m_nVisited = 1;

    switch (m_kind.style) {
        case MazeStyle::Classic:
            if (m_nCellsToVisit > 1) {
                do {
                    Hunt(slot, ring);
                    Walk(slot, ring);
                } while (m_nVisited < m_nCellsToVisit);
            }
            break;
        case MazeStyle::Corridors:
            GrowCorridors();
            break;
        case MazeStyle::Branches:
            GrowBranches();
            break;
        case MazeStyle::Uniform:
            GrowUniform();
            break;
    }
    if (m_kind.loopsPercent > 0) {
        OpenLoops();
    }
    if constexpr (Grid::kFixed) {
        BuildWalls();
    }

    // Entrance from the centre disc, drawn after the maze is complete.
    const int s = (Draw() & 0x7fff) % m_nSlots;
    m_startRing = 2;
    m_startSlot = s - s % m_span[2];
    m_entranceSlot = m_startSlot;
    m_bBlank = false;
    if constexpr (Grid::kFixed) {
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
    if (m_kind.loopsPercent > 0) {
        RootAtEntrance();
    }
}

template <class Grid>
void BasicMaze<Grid>::InitBoard() {
    // The window's table of flags is laid out once the walk is done
    // (BuildWalls); a poster's flags are worked out from its cells.
    InitSpans();
    for (uint64_t& word : m_visited) {
        word = 0;
    }
    for (uint8_t& passages : m_passages) {
        passages = 0;
    }
    m_frontier.Empty();
    // The centre disc and the boundary are never entered: to the walk they
    // are visited already.
    const int boundary = m_nRings - 1;
    for (int c = 0; c < m_firstCell[2]; c++) {
        SetVisited(static_cast<unsigned>(c));
    }
    for (int c = m_firstCell[boundary]; c < m_firstCell[boundary] + m_nSlots / m_span[boundary];
         c++) {
        SetVisited(static_cast<unsigned>(c));
    }
}

// A cell entered: visited, and on the frontier until a walk or a hunt finds
// it has no way on.
template <class Grid>
void BasicMaze<Grid>::MarkVisited(int slot, int ring) {
    const unsigned cell = static_cast<unsigned>(CellOf(slot, ring));
    SetVisited(cell);
    m_frontier.Insert(cell);
}

template <class Grid>
void BasicMaze<Grid>::Hunt(int& slot, int& ring) {
    // Slots and spans are powers of two: a mask is their remainder.
    const int slots = m_nSlots;
    const int draw = Draw() & 0x7fff;
    slot = (slots & (slots - 1)) == 0 ? draw & (slots - 1) : draw % slots;
    ring = (Draw() & 0x7fff) % (m_nRings - 3) + 2;
    slot &= -m_span[ring];

    // The first visited cell with a way into an unvisited one, scanning
    // clockwise ring by ring outward from here and wrapping to ring 2: in
    // cell order from here, then from the first maze ring. Frontier cells
    // passed on the way have no way on: they are taken off.
    const unsigned end = static_cast<unsigned>(m_firstCell[m_nRings - 1]);
    for (int pass = 0; pass < 2; pass++) {
        int r = pass == 0 ? ring : 2;
        const int from = pass == 0 ? CellOf(slot, ring) : m_firstCell[2];
        RingAround around = Around(r);
        int ringEnd = around.first + around.last + 1;
        const int found = m_frontier.EraseUntil(static_cast<unsigned>(from), end, [&](unsigned c) {
            const int cell = static_cast<int>(c);
            if (cell >= ringEnd) {
                // The hunt runs outward: the ring is this one or beyond.
                const int* const firstCells = &m_firstCell[0];
                r = static_cast<int>(
                        std::upper_bound(firstCells + r + 1, firstCells + m_nRings - 1, cell) -
                        firstCells) -
                    1;
                around = Around(r);
                ringEnd = around.first + around.last + 1;
            }
            int cells[5];
            int slots[5];
            NextTo(around, (cell - around.first) << around.shift, cells, slots);
            return OpenDirs(around, cells) != 0;
        });
        if (found >= 0) {
            slot = (found - around.first) << around.shift;
            ring = r;
            return;
        }
    }
}

template <class Grid>
void BasicMaze<Grid>::Walk(int& slot, int& ring) {
    for (;;) {
        const RingAround around = Around(ring);
        int cells[5];
        int slots[5];
        NextTo(around, slot, cells, slots);
        const unsigned open = OpenDirs(around, cells);
        const int here = CellOf(slot, ring);
        if (!open) {
            m_frontier.Erase(static_cast<unsigned>(here));
            return;
        }
        // The walk notes the passage it carves; the walls come down once the
        // maze is complete (BuildWalls).
        const int dir = ChooseDirection(open);
        const int next = cells[dir];
        // The cell left was entered a step ago: its byte is at hand. The one
        // entered has nothing noted yet (every passage of a cell is carved by
        // a step into it or out of it), so its byte is written, not read.
        const unsigned passage = kPassageFor[dir];
        const unsigned hereOwns = 0u - static_cast<unsigned>(kPassageIsHere[dir]);
        m_passages[static_cast<size_t>(here)] |= static_cast<uint8_t>(passage & hereOwns);
        // A cell whose last way on the walk takes leaves the frontier now,
        // sparing a hunt the look at it. No other open direction leads to
        // the same cell: a maze ring has at least 16 cells, and from a plain
        // cell only DIR_OUT_CCW leads out.
        m_frontier.EraseIf(static_cast<unsigned>(here), (open & ~(1u << dir)) == 0);
        ring += kRingStep[dir];
        const int nextSlot = slots[dir];
        // The way back to here: EntryDirFor without a branch on the drawn
        // direction.
        const int back = kBackFor[dir] + ((dir == DIR_IN) & (nextSlot == slot));
        m_passages[static_cast<size_t>(next)] =
            static_cast<uint8_t>((passage & ~hereOwns) | (back + 1) << PARENT_SHIFT);
        slot = nextSlot;
        SetVisited(static_cast<unsigned>(next));
        m_frontier.Insert(static_cast<unsigned>(next));
        m_nVisited++;
    }
}

template <class Grid>
int BasicMaze<Grid>::ChooseDirection(unsigned open) {
    // The first open direction from the drawn one on, in the order 0, 1, 2,
    // 3, 4, 0, ...: looked up, as the step waits on it.
    return kChoice.dir[static_cast<unsigned>(Draw()) % 10][open];
}

// Lays out the window's table of walls and flags, a ring at a time, from the passages
// the walk noted: each cell walled all round and unvisited, then every
// passage's walls taken down and flags cleared as carving it step by step
// would have, without a branch on which passages are open. A ring's
// passages inward reach into the ring inside, laid out just before.
template <class Grid>
void BasicMaze<Grid>::BuildWalls() {
    if constexpr (Grid::kFixed) {
        for (int r = 0; r < m_nRings; r++) {
            uint32_t* const row = m_cell[r];
            if (r < 2 || r == m_nRings - 1) {
                std::fill(row, row + m_nSlots, r < 2 ? WALL_OUT : WALL_IN);
                continue;
            }
            const int sp = m_span[r];
            const int innerMask = -m_span[r - 1];
            uint32_t* const inner = m_cell[r - 1];
            std::fill(row, row + m_nSlots, WALL_IN | WALL_OUT | UNVISITED);
            for (int c = 0; c < m_nSlots; c += sp) {
                row[c] |= WALL_CCW | SHUT_CW | SHUT_OUT_CW | SHUT_OUT_CCW | SHUT_CCW | SHUT_IN;
                row[c + sp - 1] |= WALL_CW;
            }
            unsigned cell = static_cast<unsigned>(m_firstCell[r]);
            for (int c = 0; c < m_nSlots; c += sp, cell++) {
                const unsigned passages = m_passages[cell];
                const uint32_t cw = 0u - (passages & PASSAGE_CW);
                const uint32_t in = 0u - ((passages & PASSAGE_IN) >> 1);
                const uint32_t seen = 0u - static_cast<uint32_t>(IsVisited(cell));
                const int next = c + sp == m_nSlots ? 0 : c + sp;
                const int innerFirst = c & innerMask;
                row[c] &= ~((cw & SHUT_CW) | (in & SHUT_IN));
                row[c + sp - 1] &= ~(cw & WALL_CW);
                row[next] &= ~(cw & (WALL_CCW | SHUT_CCW));
                for (int j = c; j < c + sp; j++) {
                    row[j] &= ~((in & WALL_IN) | (seen & UNVISITED));
                    inner[j] &= ~(in & WALL_OUT);
                }
                inner[innerFirst] &= ~(in & (innerFirst != c ? SHUT_OUT_CW : SHUT_OUT_CCW));
            }
        }
    }
}

template class BasicMaze<FixedGrid>;
template class BasicMaze<GrowingGrid>;
