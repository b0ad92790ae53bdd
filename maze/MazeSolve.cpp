// Depth-first search from the entrance to the exit, using m_path as its stack.
#include "Maze.h"

namespace {

PathStep MakeStep(int slot, int ring, int exitDir, int entryDir) {
    return PathStep{static_cast<int16_t>(slot), static_cast<int16_t>(ring),
                    static_cast<int8_t>(exitDir), static_cast<int8_t>(entryDir)};
}

}  // namespace

template <class Grid>
void BasicMaze<Grid>::Solve() {
    int n = 0;
    m_path[0] = MakeStep(m_startSlot, m_startRing, DIR_CW, DIR_IN);
    const int exitRing = m_nRings - 2;

    for (;;) {
        PathStep& rec = m_path[n];
        const int s = rec.slot;
        const int r = rec.ring;
        if (s == 0 && r == exitRing) {
            break;
        }
        // The open directions not yet tried, lowest first, leaving out the
        // ones that lead straight back to the record below: its entry
        // direction, and from a plain cell both outward directions together.
        unsigned open = ~(m_cell[r][s] >> 5) & (0x1fu << rec.exitDir) & 0x1fu;
        if (n > 0) {
            unsigned back = 1u << rec.entryDir;
            if (rec.entryDir == DIR_OUT_CCW && m_span[r] == m_span[r + 1]) {
                back |= 1u << DIR_OUT_CW;
            }
            open &= ~back;
        }
        if (!open) {
            if (n == 0) {
                break;
            }
            n--;
            m_path[n].exitDir++;
            continue;
        }
        const int d = __builtin_ctz(open);
        rec.exitDir = static_cast<int8_t>(d);
        // Only a board with loops can grow a trail this long; leave room for
        // the boundary record and give up rather than run past the table.
        if (n + 2 >= PathCapacity()) {
            m_nPathLen = 0;
            return;
        }
        int s2 = s;
        int r2 = r;
        Step(s2, r2, d);
        n++;
        m_path[n] = MakeStep(s2, r2, DIR_CW, EntryDirFor(d, s2, s));
    }

    m_path[n].exitDir = DIR_OUT_CCW;
    m_path[n + 1] = MakeStep(0, m_nRings - 1, DIR_NONE, DIR_IN);
    m_nPathLen = n + 2;
}

template class BasicMaze<FixedGrid>;
template class BasicMaze<GrowingGrid>;
