// SPDX-License-Identifier: MIT
// The standard library's rand with a state of its own: the very draws srand
// and rand give for a seed, without sharing them (mazes can be made on
// several threads at once, each the maze its seed makes alone) and without
// the lock and calls every rand() pays. rand keeps 31 numbers, each the sum
// of the ones 31 and 3 draws back, seeded by the minimal standard generator
// and run 310 draws in before the first is given.
#pragma once

#include <cstdint>

class COwnRandom {
public:
    void Seed(uint32_t seed) {
        if (seed == 0) {
            seed = 1;  // as srand: a zero seed would give only zeros
        }
        // As rand, the seed is taken as a signed number: seeds of 2^31 and
        // more start the sequence from a negative one.
        int32_t word = static_cast<int32_t>(seed);
        m_r[0] = word;
        for (int i = 1; i < kDegree; i++) {
            // 16807 x word modulo 2^31 - 1, without overflowing 31 bits.
            const int64_t hi = word / 127773;
            const int64_t lo = word % 127773;
            int64_t next = 16807 * lo - 2836 * hi;
            if (next < 0) {
                next += 2147483647;
            }
            word = static_cast<int32_t>(next);
            m_r[i] = word;
        }
        m_front = kSeparation;
        m_rear = 0;
        for (int i = 0; i < 10 * kDegree; i++) {
            Next();
        }
    }

    int Next() {
        const uint32_t sum =
            static_cast<uint32_t>(m_r[m_front]) + static_cast<uint32_t>(m_r[m_rear]);
        m_r[m_front] = static_cast<int32_t>(sum);
        m_front = m_front + 1 == kDegree ? 0 : m_front + 1;
        m_rear = m_rear + 1 == kDegree ? 0 : m_rear + 1;
        return static_cast<int>(sum >> 1);  // the lowest bit is the least random
    }

private:
    static constexpr int kDegree = 31;
    static constexpr int kSeparation = 3;
    int32_t m_r[kDegree] = {};
    int m_front = kSeparation;
    int m_rear = 0;
};
