// CMaze: one round maze as a polar grid of rings and slots, with its
// generator and solver. No windows, no drawing, no allocation.
#pragma once

#include <cstdint>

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

class CMaze {
public:
    CMaze();
    virtual ~CMaze();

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
    int32_t m_span[MAZE_MAX_RINGS];
    PathStep m_path[MAZE_MAX_STEPS];
    int32_t m_nPathLen;
    int32_t m_startSlot;
    int32_t m_startRing;
    uint32_t m_cell[MAZE_MAX_RINGS][MAZE_MAX_SLOTS];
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
    uint8_t m_openDirs[MAZE_MAX_RINGS][MAZE_MAX_SLOTS] = {};
    uint64_t m_frontier[MAZE_MAX_RINGS * MAZE_MAX_SLOTS / 64] = {};
};
