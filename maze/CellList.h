// SPDX-License-Identifier: MIT
// A list of a grid's cells, each as its ring and first slot in one word: a
// growing maze's frontier, a search's queue, the dead ends to open. The
// window's grid keeps it in a fixed table (no cell is in it twice); a
// poster's grows as it needs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

template <class Words>
class CellList {
public:
    static uint32_t Pack(int slot, int ring) {
        return static_cast<uint32_t>(ring) << 16 | static_cast<uint32_t>(slot);
    }
    static int SlotOf(uint32_t cell) { return static_cast<int>(cell & 0xffff); }
    static int RingOf(uint32_t cell) { return static_cast<int>(cell >> 16); }

    void Clear() {
        m_head = 0;
        m_size = 0;
    }
    size_t Size() const { return m_size - m_head; }
    bool Empty() const { return m_size == m_head; }

    void Push(uint32_t cell) {
        if constexpr (!std::is_array_v<Words>) {
            if (m_size == m_words.size()) {
                m_words.resize(m_words.size() * 2 + 4096);
            }
        }
        m_words[m_size++] = cell;
    }
    // Takes out the cell that many from the front, the last one moved into
    // its place: for taking cells in a random order.
    uint32_t TakeAt(size_t i) {
        const uint32_t cell = m_words[m_head + i];
        m_words[m_head + i] = m_words[--m_size];
        return cell;
    }
    // Takes out the cell at the front: for taking cells in the order they
    // came. A long list's taken front is given back now and then, so a
    // search's queue holds its wavefront, not every cell it passed.
    uint32_t PopFront() {
        const uint32_t cell = m_words[m_head++];
        if (m_head == m_size) {
            m_head = m_size = 0;
        } else if constexpr (!std::is_array_v<Words>) {
            if (m_head >= 65536 && m_head * 2 >= m_size) {
                std::memmove(m_words.data(), m_words.data() + m_head,
                             (m_size - m_head) * sizeof(uint32_t));
                m_size -= m_head;
                m_head = 0;
            }
        }
        return cell;
    }

private:
    Words m_words{};
    size_t m_head = 0;
    size_t m_size = 0;
};
