// SPDX-License-Identifier: MIT
// A set of a grid's cells by number, a bit each, with a bit for every word
// of 64 that holds any and one for every 64 of those: the next member after
// a long empty stretch is found in a few steps, however big the grid.
#pragma once

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <vector>

template <class Words>
class CellSet {
public:
    // Room for this many cells, to be emptied before use; a fixed table has
    // its room already.
    void Resize(size_t cells) {
        if constexpr (!std::is_array_v<Words>) {
            m_bits.resize(cells / 64 + 1);
            m_words.resize(m_bits.size() / 64 + 1);
            m_groups.resize(m_words.size() / 64 + 1);
        }
    }

    void Empty() {
        for (Words* words : {&m_bits, &m_words, &m_groups}) {
            for (uint64_t& word : *words) {
                word = 0;
            }
        }
    }

    void Insert(unsigned cell) {
        m_bits[cell / 64] |= Bit(cell);
        m_words[cell / 64 / 64] |= Bit(cell / 64);
        m_groups[cell / 64 / 64 / 64] |= Bit(cell / 64 / 64);
    }

    void Erase(unsigned cell) {
        if ((m_bits[cell / 64] &= ~Bit(cell)) == 0) {
            WordEmptied(cell / 64);
        }
    }

    // Takes a member out if `out` says so, without a branch on it.
    void EraseIf(unsigned cell, bool out) {
        const uint64_t bits = m_bits[cell / 64] &= ~(uint64_t{out} << (cell % 64));
        const uint64_t words = m_words[cell / 64 / 64] &=
            ~(uint64_t{bits == 0} << (cell / 64 % 64));
        m_groups[cell / 64 / 64 / 64] &= ~(uint64_t{words == 0} << (cell / 64 / 64 % 64));
    }

    // The first member from `from` on and below `end` that `stays` keeps,
    // the members before it taken out; -1 if none stays. A word of members
    // at a time, written back once.
    template <class Stays>
    int EraseUntil(unsigned from, unsigned end, Stays stays) {
        for (int next = Next(from, end); next >= 0; next = Next(from, end)) {
            const unsigned word = static_cast<unsigned>(next) / 64;
            const uint64_t below = (uint64_t{1} << (next % 64)) - 1;
            uint64_t bits = m_bits[word] & ~below;
            const uint64_t kept = m_bits[word] & below;
            while (bits != 0) {
                const unsigned cell = word * 64 + static_cast<unsigned>(__builtin_ctzll(bits));
                if (cell >= end || stays(cell)) {
                    m_bits[word] = kept | bits;
                    return cell >= end ? -1 : static_cast<int>(cell);
                }
                bits &= bits - 1;
            }
            m_bits[word] = kept;
            if (kept == 0) {
                WordEmptied(word);
            }
            from = (word + 1) * 64;
            if (from >= end) {
                return -1;
            }
        }
        return -1;
    }

    // The first member from `from` on and below `end`; -1 if there is none.
    int Next(unsigned from, unsigned end) const {
        unsigned word = from / 64;
        uint64_t bits = m_bits[word] & (~uint64_t{0} << (from % 64));
        if (bits == 0) {
            // The next word with a member: in this word's group, or in the
            // next group that has one.
            unsigned group = word / 64;
            uint64_t words = m_words[group] & Above(word % 64);
            if (words == 0) {
                unsigned top = group / 64;
                uint64_t groups = m_groups[top] & Above(group % 64);
                while (groups == 0) {
                    if (++top * 64 * 64 * 64 >= end) {
                        return -1;
                    }
                    groups = m_groups[top];
                }
                group = top * 64 + static_cast<unsigned>(__builtin_ctzll(groups));
                words = m_words[group];
            }
            word = group * 64 + static_cast<unsigned>(__builtin_ctzll(words));
            bits = m_bits[word];
        }
        const unsigned found = word * 64 + static_cast<unsigned>(__builtin_ctzll(bits));
        return found < end ? static_cast<int>(found) : -1;
    }

private:
    static uint64_t Bit(unsigned n) { return uint64_t{1} << (n % 64); }
    // A word left without members leaves the summaries above it.
    void WordEmptied(unsigned word) {
        if ((m_words[word / 64] &= ~Bit(word)) == 0) {
            m_groups[word / 64 / 64] &= ~Bit(word / 64);
        }
    }
    // The bits above bit n of a word.
    static uint64_t Above(unsigned n) { return n == 63 ? 0 : ~uint64_t{0} << (n + 1); }

    Words m_bits{};
    Words m_words{};
    Words m_groups{};
};
