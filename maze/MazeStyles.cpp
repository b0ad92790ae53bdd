// SPDX-License-Identifier: MIT
// The other ways of growing a maze on the round grid, each a tree of
// passages noted as the hunt-and-walk notes its own: a depth-first walk,
// Prim's method and Wilson's. Then the loops: dead ends opened into a
// neighbour, and the route's tree rooted at the entrance.
#include <cstdlib>

#include "Maze.h"
#include "MazeAround.h"

namespace {

// The n-th direction of a set of directions, lowest first, and how many
// the set has (a table: the processor may have no instruction for it).
struct NthTable {
    int8_t dir[32][5];
    int8_t count[32];
};
constexpr NthTable MakeNthTable() {
    NthTable table{};
    for (unsigned set = 0; set < 32; set++) {
        int n = 0;
        for (int d = 0; d < 5; d++) {
            if ((set >> d) & 1) {
                table.dir[set][n++] = static_cast<int8_t>(d);
            }
        }
        table.count[set] = static_cast<int8_t>(n);
    }
    return table;
}
constexpr NthTable kNth = MakeNthTable();

// Marks in a cell's byte while a maze is grown or searched, above its
// passages and its way back: on Prim's frontier, or reached by the search.
constexpr uint8_t kMarked = 0x80;

// How often a depth-first walk keeps straight on where it can.
constexpr int kStraight = 2;
constexpr int kStraightOf = 3;

}  // namespace

namespace {

// Lemire's way: a draw of `bits` bits times the count, high part kept; the
// few draws that would make some numbers likelier than others are drawn
// again.
template <int bits, class Draws>
[[gnu::always_inline]] inline int Below(int count, Draws draw) {
    constexpr uint64_t kRange = uint64_t{1} << bits;
    const uint64_t n = static_cast<uint64_t>(count);
    uint64_t product = draw() * n;
    uint64_t low = product & (kRange - 1);
    if (low < n) {
        const uint64_t threshold = (kRange - n) % n;
        while (low < threshold) {
            product = draw() * n;
            low = product & (kRange - 1);
        }
    }
    return static_cast<int>(product >> bits);
}

}  // namespace

template <class Grid>
[[gnu::always_inline]] inline int BasicMaze<Grid>::DrawBelow(int count) {
    return Below<15>(count, [this] { return static_cast<uint64_t>(Draw() & 0x7fff); });
}

template <class Grid>
int BasicMaze<Grid>::DrawBelowMany(int count) {
    if (count <= 0x8000) {
        return DrawBelow(count);
    }
    return Below<30>(count, [this] {
        const uint64_t high = static_cast<uint64_t>(Draw() & 0x7fff);
        return high << 15 | static_cast<uint64_t>(Draw() & 0x7fff);
    });
}

template <class Grid>
uint32_t BasicMaze<Grid>::TakeDrawnCell() {
    return m_cellList.TakeAt(
        static_cast<size_t>(DrawBelowMany(static_cast<int>(m_cellList.Size()))));
}

template <class Grid>
[[gnu::always_inline]] inline unsigned BasicMaze<Grid>::MazeDirs(const RingAround& around,
                                                                 int ring) const {
    unsigned dirs = around.reachable & 0x1fu;
    if (ring == 2) {
        dirs &= ~(1u << DIR_IN);  // the centre disc
    }
    if (ring == m_nRings - 2) {
        dirs &= ~(1u << DIR_OUT_CW | 1u << DIR_OUT_CCW);  // the boundary
    }
    return dirs;
}

// A passage clockwise or inward belongs to the cell it leaves; one
// counterclockwise or outward to the neighbour. The centre disc and the
// boundary own none.
template <class Grid>
[[gnu::always_inline]] inline unsigned BasicMaze<Grid>::PassageDirs(const RingAround& around,
                                                                    int here,
                                                                    const int cells[5]) const {
    const auto owns = [this](int cell, uint8_t passage) {
        return (m_passages[static_cast<size_t>(cell)] & passage) != 0;
    };
    const unsigned dirs = static_cast<unsigned>(owns(here, PASSAGE_CW)) << DIR_CW |
                          static_cast<unsigned>(owns(cells[DIR_OUT_CW], PASSAGE_IN)) << DIR_OUT_CW |
                          static_cast<unsigned>(owns(cells[DIR_OUT_CCW], PASSAGE_IN))
                              << DIR_OUT_CCW |
                          static_cast<unsigned>(owns(cells[DIR_CCW], PASSAGE_CW)) << DIR_CCW |
                          static_cast<unsigned>(owns(here, PASSAGE_IN)) << DIR_IN;
    return dirs & around.reachable;
}

template <class Grid>
[[gnu::always_inline]] inline void BasicMaze<Grid>::OpenPassage(int here, int next, int dir) {
    const int owner = kPassageIsHere[dir] ? here : next;
    m_passages[static_cast<size_t>(owner)] |= kPassageFor[dir];
}

// From the first cell, each step into a neighbour not yet visited, drawn
// evenly; where there is none, back the way the walk came until there is.
// The way back is each cell's own note: no stack.
template <class Grid>
void BasicMaze<Grid>::GrowCorridors() {
    int slot = 0;
    int ring = 2;
    int ahead = -1;  // the way the last step went
    for (;;) {
        const Near near = NearOf(slot, ring);
        const unsigned open = OpenDirs(near.around, near.cells);
        if (open == 0) {
            int back = 0;
            if (!Parent(slot, ring, back)) {
                return;  // back at the first cell: every cell visited
            }
            ahead = -1;
            continue;
        }
        int dir = -1;
        if (ahead >= 0 && ((open >> ahead) & 1) && DrawBelow(kStraightOf) < kStraight) {
            dir = ahead;
        } else {
            dir = kNth.dir[open][DrawBelow(kNth.count[open])];
        }
        ahead = dir == DIR_OUT_CW ? DIR_OUT_CCW : dir;
        const int here = near.here;
        const int next = near.cells[dir];
        const int nextSlot = near.firstSlots[dir];
        OpenPassage(here, next, dir);
        SetWayBack(next, kBackFor[dir] + ((dir == DIR_IN) & (nextSlot == slot)));
        SetVisited(static_cast<unsigned>(next));
        m_nVisited++;
        ring += kRingStep[dir];
        slot = nextSlot;
    }
}

// The tree grows from the first cell by a cell at a time: any cell next to
// it, drawn evenly from all of them, joined to one of its neighbours in the
// tree, drawn evenly too.
template <class Grid>
void BasicMaze<Grid>::GrowBranches() {
    m_cellList.Clear();
    int slot = 0;
    int ring = 2;
    for (bool first = true; first || !m_cellList.Empty(); first = false) {
        if (!first) {
            const uint32_t cell = TakeDrawnCell();
            slot = m_cellList.SlotOf(cell);
            ring = m_cellList.RingOf(cell);
        }
        const Near near = NearOf(slot, ring);
        const unsigned open = OpenDirs(near.around, near.cells);
        if (!first) {
            const unsigned tree = MazeDirs(near.around, ring) & ~open;
            const int dir = kNth.dir[tree][DrawBelow(kNth.count[tree])];
            const int here = near.here;
            SetWayBack(here, dir);  // and off the frontier
            OpenPassage(here, near.cells[dir], dir);
            SetVisited(static_cast<unsigned>(here));
            m_nVisited++;
        }
        for (unsigned ways = open; ways != 0; ways &= ways - 1) {
            const int d = __builtin_ctz(ways);
            uint8_t& byte = m_passages[static_cast<size_t>(near.cells[d])];
            if ((byte & kMarked) == 0) {
                byte |= kMarked;
                m_cellList.Push(m_cellList.Pack(near.firstSlots[d], ring + kRingStep[d]));
            }
        }
    }
}

// Wilson's method: from each cell not yet in the tree, a random walk, each
// step to any neighbour as likely, until it meets the tree; each cell notes
// the way it last left, so the walk's loops are forgotten as it goes, and
// the path those notes give from the walk's start joins the tree. Every
// spanning tree of the grid is as likely as any other.
template <class Grid>
void BasicMaze<Grid>::GrowUniform() {
    // Any cell may be the tree's first, and the trees drawn are as even
    // whichever it is; but walks find it soonest where half the cells lie
    // inside it: about six steps a cell on a poster of 690 rings, against
    // twenty-five from ring 2. The cell Build visited first is walked from
    // like any other.
    const unsigned origin = static_cast<unsigned>(CellOf(0, 2));
    m_visited[origin / 64] &= ~(uint64_t{1} << (origin % 64));
    int rootRing = 2;
    while (rootRing < m_nRings - 2 &&
           m_firstCell[rootRing + 1] - m_firstCell[2] < m_nCellsToVisit / 2) {
        rootRing++;
    }
    SetVisited(static_cast<unsigned>(CellOf(0, rootRing)));
    for (int r = 2; r <= m_nRings - 2; r++) {
        const int span = m_span[r];
        for (int s = 0; s < m_nSlots; s += span) {
            if (IsVisited(static_cast<unsigned>(CellOf(s, r)))) {
                continue;
            }
            int slot = s;
            int ring = r;
            int here = CellOf(slot, ring);
            do {
                const Near near = NearOf(slot, ring);
                const unsigned dirs = MazeDirs(near.around, ring);
                const int dir = kNth.dir[dirs][DrawBelow(kNth.count[dirs])];
                SetWayBack(here, dir);
                here = near.cells[dir];
                slot = near.firstSlots[dir];
                ring += kRingStep[dir];
            } while (!IsVisited(static_cast<unsigned>(here)));

            slot = s;
            ring = r;
            here = CellOf(slot, ring);
            while (!IsVisited(static_cast<unsigned>(here))) {
                const int dir = (m_passages[static_cast<size_t>(here)] >> PARENT_SHIFT) - 1;
                const Near near = NearOf(slot, ring);
                SetVisited(static_cast<unsigned>(here));
                m_nVisited++;
                OpenPassage(here, near.cells[dir], dir);
                here = near.cells[dir];
                slot = near.firstSlots[dir];
                ring += kRingStep[dir];
            }
        }
    }
}

// The share of the tree's dead ends asked for, drawn in a random order,
// each opened into a neighbour it has a wall to: into another dead end where
// that is not one more than asked for (both stop being dead ends), else into
// a cell that is not one. A dead end already opened from its neighbour is
// passed by.
template <class Grid>
void BasicMaze<Grid>::OpenLoops() {
    const auto waysOf = [this](int slot, int ring) {
        const Near near = NearOf(slot, ring);
        return PassageDirs(near.around, near.here, near.cells);
    };
    m_cellList.Clear();
    for (int r = 2; r <= m_nRings - 2; r++) {
        for (int s = 0; s < m_nSlots; s += m_span[r]) {
            if (kNth.count[waysOf(s, r)] == 1) {
                m_cellList.Push(m_cellList.Pack(s, r));
            }
        }
    }
    const long long deadEnds = static_cast<long long>(m_cellList.Size());
    const long long asked = (deadEnds * m_kind.loopsPercent + 50) / 100;
    long long opened = 0;
    while (opened < asked && !m_cellList.Empty()) {
        const uint32_t cell = TakeDrawnCell();
        const int slot = m_cellList.SlotOf(cell);
        const int ring = m_cellList.RingOf(cell);
        const Near near = NearOf(slot, ring);
        const int here = near.here;
        const unsigned ways = PassageDirs(near.around, here, near.cells);
        if (kNth.count[ways] != 1) {
            continue;
        }
        const unsigned walled = MazeDirs(near.around, ring) & ~ways;
        unsigned deadNext = 0;
        for (unsigned dirs = walled; dirs != 0; dirs &= dirs - 1) {
            const int d = __builtin_ctz(dirs);
            if (kNth.count[waysOf(near.firstSlots[d], ring + kRingStep[d])] == 1) {
                deadNext |= 1u << d;
            }
        }
        const unsigned choice =
            deadNext != 0 && opened + 2 <= asked ? deadNext : walled & ~deadNext;
        if (choice == 0) {
            continue;
        }
        const int dir = kNth.dir[choice][DrawBelow(kNth.count[choice])];
        OpenPassage(here, near.cells[dir], dir);
        opened += 1 + ((deadNext >> dir) & 1);
    }
}

// A breadth-first search from the entrance over the passages, each cell
// noting the way back to the one it was first reached from: the tree of
// shortest ways from the entrance, from which the route is read.
template <class Grid>
void BasicMaze<Grid>::RootAtEntrance() {
    m_cellList.Clear();
    const int start = CellOf(m_startSlot, m_startRing);
    SetWayBack(start, -1);  // the root: no way back
    m_passages[static_cast<size_t>(start)] |= kMarked;
    m_cellList.Push(m_cellList.Pack(m_startSlot, m_startRing));
    while (!m_cellList.Empty()) {
        const uint32_t cell = m_cellList.PopFront();
        const int slot = m_cellList.SlotOf(cell);
        const int ring = m_cellList.RingOf(cell);
        const Near near = NearOf(slot, ring);
        const unsigned ways = PassageDirs(near.around, near.here, near.cells);
        for (unsigned dirs = ways; dirs != 0; dirs &= dirs - 1) {
            const int d = __builtin_ctz(dirs);
            const int next = near.cells[d];
            if (m_passages[static_cast<size_t>(next)] & kMarked) {
                continue;
            }
            const int nextSlot = near.firstSlots[d];
            SetWayBack(next, kBackFor[d] + ((d == DIR_IN) & (nextSlot == slot)));
            m_passages[static_cast<size_t>(next)] |= kMarked;
            m_cellList.Push(m_cellList.Pack(nextSlot, ring + kRingStep[d]));
        }
    }
    for (int c = m_firstCell[2]; c < m_firstCell[m_nRings - 1]; c++) {
        m_passages[static_cast<size_t>(c)] &= static_cast<uint8_t>(~kMarked);
    }
}

template class BasicMaze<FixedGrid>;
template class BasicMaze<GrowingGrid>;
