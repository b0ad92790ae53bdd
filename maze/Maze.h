// CMaze: one round maze as a polar grid of rings and slots, with its
// generator and solver. No windows, no drawing, no allocation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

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

struct PathStep {
    int16_t slot;
    int16_t ring;
    int8_t exitDir;
    int8_t entryDir;
};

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
    using OpenDirs = uint8_t[MAZE_MAX_RINGS][MAZE_MAX_SLOTS];
    using Frontier = uint64_t[MAZE_MAX_RINGS * MAZE_MAX_SLOTS / 64];
};

// Rows of a grid in one block, indexed as the fixed tables are: [ring][slot].
template <class T>
class GridRows {
public:
    T* operator[](int row) { return m_data.data() + static_cast<size_t>(row) * m_stride; }
    const T* operator[](int row) const {
        return m_data.data() + static_cast<size_t>(row) * m_stride;
    }
    void Resize(int rows, int stride) {
        m_stride = static_cast<size_t>(stride);
        m_data.assign(static_cast<size_t>(rows) * m_stride, T{});
    }

private:
    std::vector<T> m_data;
    size_t m_stride = 0;
};

struct GrowingGrid {
    static constexpr bool kFixed = false;
    using Cells = GridRows<uint32_t>;
    using Spans = std::vector<int32_t>;
    using Path = std::vector<PathStep>;
    using OpenDirs = GridRows<uint8_t>;
    using Frontier = std::vector<uint64_t>;
};

template <class Grid>
class BasicMaze {
public:
    BasicMaze();
    virtual ~BasicMaze();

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
    int HasWallIn(int slot, int ring) const { return (m_cell[ring][slot] & WALL_IN) ? 1 : 0; }
    int HasWallCcw(int slot, int ring) const { return (m_cell[ring][slot] & WALL_CCW) ? 1 : 0; }

    // Generation. Generate seeds from the clock; GenerateFromSeed makes the
    // same maze again for the same seed and random source.
    void Generate();
    void GenerateFromSeed(uint32_t seed);
    void SetRandomSource(CMazeRandom* pRandom) { m_pRandom = pRandom; }
    // The seed the last generation used.
    uint32_t LastSeed() const { return m_lastSeed; }

    void Solve();

    int32_t m_nSlots;
    int32_t m_nRings;
    typename Grid::Spans m_span;
    typename Grid::Path m_path;
    int32_t m_nPathLen;
    int32_t m_startSlot;
    int32_t m_startRing;
    typename Grid::Cells m_cell;
    int32_t m_nVisited;
    int32_t m_nCellsToVisit;

    // Added to the clock seed, so two generations in one second differ.
    static int32_t s_nGenerations;

private:
    void Neighbours(int slot, int ring, int slots[5], int rings[5]) const;
    void MarkVisited(int slot, int ring);
    void SetFrontier(int slot, int ring, bool on);

    void Build();
    void InitBoard();
    void Hunt(int& slot, int& ring);
    void Walk(int& slot, int& ring);
    void ChooseDirection(int slot, int ring, int& dir);
    void Carve(int& slot, int& ring, int dir);
    int Draw() const;

    CMazeRandom* m_pRandom = nullptr;
    uint32_t m_lastSeed = 0;

    // While generating: for each visited cell, the directions that lead into
    // unvisited cells, a bit each, and a bit per visited cell where there is
    // any (the cells a hunt looks for).
    typename Grid::OpenDirs m_openDirs = {};
    typename Grid::Frontier m_frontier = {};
    // A poster's frontier is long and mostly empty: a bit per frontier word
    // that has any bit set lets a hunt skip 64 empty words at a time. The
    // fixed grid's frontier is short, and keeps none.
    std::vector<uint64_t> m_frontierWords;
    void NoteFrontierWord(int word) {
        if constexpr (!Grid::kFixed) {
            const uint64_t bit = uint64_t{1} << (word % 64);
            uint64_t& w = m_frontierWords[static_cast<size_t>(word / 64)];
            w = m_frontier[static_cast<size_t>(word)] ? (w | bit) : (w & ~bit);
        }
    }
    // The first frontier word from `word` on, below `limit`, with a bit
    // set; -1 if none.
    int NextFrontierWord(int word, int limit) const;

    // The frontier's bits run ring by ring, this many a ring; a fixed grid's
    // stride is a constant, so its arithmetic stays shifts and masks.
    int Stride() const {
        if constexpr (Grid::kFixed) {
            return MAZE_MAX_SLOTS;
        } else {
            return m_nStride;
        }
    }
    int PathCapacity() const {
        if constexpr (Grid::kFixed) {
            return MAZE_MAX_STEPS;
        } else {
            return static_cast<int>(m_path.size());
        }
    }
    int m_nStride = MAZE_MAX_SLOTS;
};

// The window's maze: the fixed grid, as it has always been.
using CMaze = BasicMaze<FixedGrid>;
// A poster's maze: any number of rings.
using CBigMaze = BasicMaze<GrowingGrid>;
