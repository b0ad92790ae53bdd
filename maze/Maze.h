// SPDX-License-Identifier: MIT
// CMaze: one round maze as a polar grid of rings and slots, with its
// generator and solver. No windows, no drawing, no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <vector>

#include "CellList.h"
#include "CellSet.h"
#include "MazeFace.h"
#include "MazeStyle.h"
#include "OwnRandom.h"

constexpr int MAZE_MAX_RINGS = 40;
constexpr int MAZE_MAX_SLOTS = 128;
constexpr int MAZE_MAX_STEPS = MAZE_MAX_RINGS * MAZE_MAX_SLOTS;  // 5120

// Flag word bits, one word per slot.
enum : uint32_t {
    WALL_CW = 0x001,
    WALL_OUT = 0x002,
    WALL_CCW = 0x004,
    WALL_IN = 0x008,
    UNVISITED = 0x010,
    SHUT_CW = 0x020,
    SHUT_OUT_CW = 0x040,
    SHUT_OUT_CCW = 0x080,
    SHUT_CCW = 0x100,
    SHUT_IN = 0x200,
};

// What the generator notes of a cell: the passages that belong to it, and
// above them the way back to the cell it was entered from, plus one.
enum : uint8_t {
    PASSAGE_CW = 0x01,  // the way clockwise, to the next cell in the ring
    PASSAGE_IN = 0x02,  // the way in, to the ring inside
    PARENT_SHIFT = 2,
};

enum : int {
    DIR_CW = 0,
    DIR_OUT_CW = 1,
    DIR_OUT_CCW = 2,
    DIR_CCW = 3,
    DIR_IN = 4,
    DIR_NONE = 5,  // written on the last record: no step follows
};

// A direction's shut bit is SHUT_CW shifted by the direction's number, and
// UNVISITED sits just below them: the generator and solver index by this.
static_assert(SHUT_CW << DIR_CW == SHUT_CW && SHUT_CW << DIR_OUT_CW == SHUT_OUT_CW &&
              SHUT_CW << DIR_OUT_CCW == SHUT_OUT_CCW && SHUT_CW << DIR_CCW == SHUT_CCW &&
              SHUT_CW << DIR_IN == SHUT_IN);
static_assert(UNVISITED == 1u << 4 && (WALL_CW | WALL_OUT | WALL_CCW | WALL_IN) == 0xF);

// The direction back into the cell a step in `dir` came from, as seen from
// the cell it reached.
inline int EntryDirFor(int dir, int newSlot, int oldSlot) {
    switch (dir) {
        case DIR_CW:
            return DIR_CCW;
        case DIR_OUT_CW:
        case DIR_OUT_CCW:
            return DIR_IN;
        case DIR_CCW:
            return DIR_CW;
        default:
            return newSlot == oldSlot ? DIR_OUT_CCW : DIR_OUT_CW;
    }
}

// Where the generator's random draws come from. Without one, CMaze uses the
// standard library's srand and rand.
class CMazeRandom {
public:
    virtual ~CMazeRandom() = default;
    virtual void Seed(uint32_t seed) = 0;
    virtual int Next() = 0;  // 0 .. at least 32767
};

// Where a maze keeps its grid. The window's maze has fixed tables of 40
// rings of 128 slots and never allocates; a poster's grid is sized when it
// is set up, for any number of rings. The one generator, solver and
// drawing work on both.
struct FixedGrid {
    static constexpr bool kFixed = true;
    using Cells = uint32_t[MAZE_MAX_RINGS][MAZE_MAX_SLOTS];
    using Spans = int32_t[MAZE_MAX_RINGS];
    using Path = PathStep[MAZE_MAX_STEPS];
    // A bit a cell; no grid has more cells than slots.
    using CellBits = uint64_t[MAZE_MAX_STEPS / 64];
    using CellBytes = uint8_t[MAZE_MAX_STEPS];
    using CellSet = ::CellSet<CellBits>;
    using CellList = ::CellList<uint32_t[MAZE_MAX_STEPS]>;
};

// A poster's table, sized without its entries being set: the generator and
// solver write each entry before anything reads it, so the memory a route
// never reaches is never touched (a poster's route table is mostly that).
template <class T>
class Table {
public:
    T& operator[](size_t i) { return m_data[i]; }
    const T& operator[](size_t i) const { return m_data[i]; }
    T* data() { return m_data.get(); }
    const T* data() const { return m_data.get(); }
    size_t size() const { return m_size; }
    void resize(size_t size) {
        if (size > m_capacity) {
            m_data.reset(new T[size]);
            m_capacity = size;
        }
        m_size = size;
    }

private:
    std::unique_ptr<T[]> m_data;
    size_t m_size = 0;
    size_t m_capacity = 0;
};

// A poster keeps no flag word a slot: its flags are worked out from its
// cells when asked (SlotFlags), so its memory grows with the cells, not with
// rings times slots.
struct NoSlotTable {};

struct GrowingGrid {
    static constexpr bool kFixed = false;
    using Cells = NoSlotTable;
    using Spans = std::vector<int32_t>;
    using Path = Table<PathStep>;
    using CellBits = std::vector<uint64_t>;
    using CellBytes = std::vector<uint8_t>;
    using CellSet = ::CellSet<CellBits>;
    using CellList = ::CellList<std::vector<uint32_t>>;
};

template <class Grid>
class BasicMaze : public MazeFace {
public:
    BasicMaze();
    ~BasicMaze() override;

    // The face every drawing reads.
    int Rings() const override { return m_nRings; }
    int Slots() const override { return m_nSlots; }
    const int32_t* Spans() const override { return std::data(m_span); }
    int CellsToVisit() const override { return m_nCellsToVisit; }
    int RouteLength() const override { return m_nPathLen; }
    const PathStep* Route() const override { return std::data(m_path); }

    // Sizes a growing grid's tables for this many rings of this many slots;
    // the fixed grid has its tables already (at most 40 rings of 128).
    void SizeGrid(int nRings, int nSlots);

    // The grid.
    void Clear();
    void InitSpans();
    static int SpanExponent(int nSlots, int ring);
    void Step(int& slot, int& ring, int dir) const {
        // Spans are powers of two, so a cell's first slot is a mask away.
        const int r = ring;
        const int sp = m_span[r];
        const int c = slot & -sp;
        switch (dir % 5) {
            case DIR_CW:
                slot = c + sp >= m_nSlots ? c + sp - m_nSlots : c + sp;
                break;
            case DIR_OUT_CW:
                ring = r + 1;
                slot = (c + sp - 1) & -m_span[r + 1];
                break;
            case DIR_OUT_CCW:
                ring = r + 1;
                slot = c;
                break;
            case DIR_CCW:
                slot = c < sp ? c - sp + m_nSlots : c - sp;
                break;
            case DIR_IN:
                ring = r - 1;
                slot = c & -m_span[r - 1];
                break;
        }
    }
    int CanMove(int slot, int ring, int dir) const;
    // IsShut and HasMove are kept as described, for callers and checks: the
    // generator keeps its own table of open directions instead.
    int IsShut(int slot, int ring, int dir) const;
    int HasMove(int slot, int ring) const;
    // A slot's flag word: read from the window's table, worked out from a
    // poster's cells. The same word either way for the same maze.
    uint32_t SlotFlags(int slot, int ring) const {
        if constexpr (Grid::kFixed) {
            return m_cell[ring][slot];
        } else {
            return FlagsFromCells(slot, ring);
        }
    }
    // The two walls a drawing asks for, a slot at a time.
    int HasWallIn(int slot, int ring) const {
        if constexpr (Grid::kFixed) {
            return (m_cell[ring][slot] & WALL_IN) ? 1 : 0;
        } else {
            const int boundary = m_nRings - 1;
            if (ring == boundary) {
                return slot >= m_span[boundary];  // the exit opens the boundary's first cell
            }
            if (ring < 2 || m_bBlank) {
                return 0;
            }
            if (ring == 2 && IsEntrance(slot)) {
                return 0;
            }
            return (m_passages[static_cast<size_t>(CellOf(slot, ring))] & PASSAGE_IN) ? 0 : 1;
        }
    }
    int HasWallCcw(int slot, int ring) const {
        if constexpr (Grid::kFixed) {
            return (m_cell[ring][slot] & WALL_CCW) ? 1 : 0;
        } else {
            // Only between cells of the maze's rings: on a cell's first slot,
            // where the cell before it has no passage clockwise into it.
            const int sp = m_span[ring];
            if (ring < 2 || ring >= m_nRings - 1 || m_bBlank || (slot & (sp - 1)) != 0) {
                return 0;
            }
            const int before = slot == 0 ? m_nSlots - sp : slot - sp;
            return (m_passages[static_cast<size_t>(CellOf(before, ring))] & PASSAGE_CW) ? 0 : 1;
        }
    }
    // The same two walls for `count` slots from `first` (at most 64), a bit
    // a slot, the first slot lowest, read a slot at a time.
    uint64_t WallsIn(int ring, int first, int count) const override;
    uint64_t WallsCcw(int ring, int first, int count) const override;
    // WallsCcw of rings from `fromRing` to before `toRing`, a word each.
    void WallsCcw(int fromRing, int toRing, int first, int count, uint64_t rows[]) const override;

    // Generation. Generate seeds from the clock; GenerateFromSeed makes the
    // same maze again for the same seed and random source.
    void Generate();
    void GenerateFromSeed(uint32_t seed);
    void SetRandomSource(CMazeRandom* pRandom) { m_pRandom = pRandom; }
    // Draws rand's numbers from a state of the maze's own instead of the
    // shared one srand seeds: the same maze for a seed, and mazes can be
    // made on several threads at once.
    void UseOwnRandom(bool own) { m_bOwnRandom = own; }
    // The seed the last generation used.
    uint32_t LastSeed() const { return m_lastSeed; }
    // How the next mazes are grown, and how many of their dead ends are
    // opened into loops; the classic maze without loops unless set.
    void SetKind(const MazeKind& kind) { m_kind = kind; }
    const MazeKind& Kind() const { return m_kind; }

    // The route from the entrance to the exit: searched for on any board,
    // the shortest one on a maze with loops.
    void Solve();
    // The route through a maze just generated, read from the tree the walk
    // grew instead of searched for: the very records Solve gives, as a
    // generated maze has one route.
    void SolveGenerated();

    int32_t m_nSlots;
    int32_t m_nRings;
    typename Grid::Spans m_span;
    typename Grid::Path m_path;
    int32_t m_nPathLen;
    int32_t m_startSlot;
    int32_t m_startRing;
    [[no_unique_address]] typename Grid::Cells m_cell;
    int32_t m_nVisited;
    int32_t m_nCellsToVisit;

    // Added to the clock seed, so two generations in one second differ.
    static int32_t s_nGenerations;

private:
    void MarkVisited(int slot, int ring);

    void Build();
    void InitBoard();
    void Hunt(int& slot, int& ring);
    void Walk(int& slot, int& ring);
    int ChooseDirection(unsigned open);
    void BuildWalls();
    int Draw();
    // A draw from 0 to below `count`, every number as likely: at most 32768
    // from one draw, more from two.
    int DrawBelow(int count);
    int DrawBelowMany(int count);

    // The other styles' ways of growing the tree (MazeStyles.cpp), the
    // loops opened in it, and the route's tree rooted at the entrance so
    // that the route read from it is the shortest.
    void GrowCorridors();
    void GrowBranches();
    void GrowUniform();
    void OpenLoops();
    void RootAtEntrance();
    uint32_t FlagsFromCells(int slot, int ring) const;

    MazeKind m_kind;
    CMazeRandom* m_pRandom = nullptr;
    bool m_bOwnRandom = false;
    COwnRandom m_ownRandom;
    uint32_t m_lastSeed = 0;

protected:
    // What a poster's fast wall readers read. While generating, a bit a
    // cell, numbered ring by ring outward and clockwise within a ring (the
    // order a hunt scans in): the cells visited (the centre disc and the
    // boundary count as visited).
    typename Grid::Spans m_firstCell = {};  // the number of the ring's first cell
    typename Grid::CellBits m_visited = {};
    // What the walk noted of each cell: the passages it carved that belong
    // to the cell, and the way back to the cell it was entered from.
    typename Grid::CellBytes m_passages = {};
    // A poster's board as emptying it left it, before a maze is generated on
    // it (the window's table says so itself).
    bool m_bBlank = true;
    int CellOf(int slot, int ring) const {
        return m_firstCell[ring] + (slot >> __builtin_ctz(static_cast<unsigned>(m_span[ring])));
    }

private:
    // The frontier: the visited cells that may still have a way into an
    // unvisited one. A frontier cell found to have none is taken off when a
    // hunt meets it.
    typename Grid::CellSet m_frontier;
    // The cells a style of growing, the loops and the search work through,
    // and one of them drawn and taken out.
    typename Grid::CellList m_cellList;
    uint32_t TakeDrawnCell();
    // Where the entrance was cut in ring 2, whatever m_startSlot says later.
    int m_entranceSlot = 0;
    // Whether the slot is in the entrance from the centre disc, between
    // rings 1 and 2.
    bool IsEntrance(int slot) const {
        return slot >= m_entranceSlot && slot < m_entranceSlot + m_span[2];
    }
    // The cell the walk entered this one from, and the way to it; false
    // for the cell the maze grew from.
    bool Parent(int& slot, int& ring, int& dir) const;

    bool IsVisited(unsigned cell) const { return (m_visited[cell / 64] >> (cell % 64)) & 1; }
    void SetVisited(unsigned cell) { m_visited[cell / 64] |= uint64_t{1} << (cell % 64); }
    // What finding a cell's neighbours needs of its ring and the rings
    // either side: the same for every cell of the ring.
    struct RingAround {
        int span, inSpan, outSpan;
        int shift, inShift, outShift;  // the spans' exponents
        int last;                      // the ring's last cell, counted in the ring
        int first, inFirst, outFirst;  // the rings' first cells
        unsigned reachable;            // the directions a cell of the ring can take
    };
    RingAround Around(int ring) const;
    // The numbers of a cell's five neighbours and their first slots, by its
    // first slot, as Step finds them.
    void NextTo(const RingAround& around, int slot, int cells[5], int slots[5]) const;
    // The directions from a visited cell into unvisited ones, a bit each:
    // CanMove for every direction, from the visited cells.
    unsigned OpenDirs(const RingAround& around, const int cells[5]) const;
    // A cell's ring, its number and its five neighbours, as NextTo finds them.
    struct Near {
        RingAround around;
        int here;
        int cells[5];
        int firstSlots[5];  // the neighbours' first slots ("slots" is Qt's word)
    };
    Near NearOf(int slot, int ring) const;
    // The directions from a cell of the ring into cells of the maze, and
    // those of them a passage opens.
    unsigned MazeDirs(const RingAround& around, int ring) const;
    unsigned PassageDirs(const RingAround& around, int here, const int cells[5]) const;
    // Opens the passage from cell `here` in `dir` to cell `next`, in the
    // byte of the cell it belongs to.
    void OpenPassage(int here, int next, int dir);
    // Notes the way from a cell to the one it hangs from in the tree.
    void SetWayBack(int cell, int dir) {
        uint8_t& byte = m_passages[static_cast<size_t>(cell)];
        byte = static_cast<uint8_t>((byte & (PASSAGE_CW | PASSAGE_IN)) | (dir + 1) << PARENT_SHIFT);
    }

    int PathCapacity() const {
        if constexpr (Grid::kFixed) {
            return MAZE_MAX_STEPS;
        } else {
            return static_cast<int>(m_path.size());
        }
    }
};

// Both grids' mazes are made once, in the maze library.
extern template int32_t BasicMaze<FixedGrid>::s_nGenerations;
extern template int32_t BasicMaze<GrowingGrid>::s_nGenerations;

// The window's maze: the fixed grid, as it has always been. A poster's maze,
// CBigMaze, is the growing grid with walls read eight cells to a word.
using CMaze = BasicMaze<FixedGrid>;
