// The standard library's rand with a state of its own: the very draws srand
// and rand give for a seed, without sharing them, so that mazes can be made
// on several threads at once, each the maze its seed makes alone.
#pragma once

#include <cstdlib>

#include "Maze.h"

class COwnRandom : public CMazeRandom {
public:
    void Seed(uint32_t seed) override {
        m_data = {};
        initstate_r(seed, m_state, sizeof m_state, &m_data);
    }
    int Next() override {
        int32_t value = 0;
        random_r(&m_data, &value);
        return value;
    }

private:
    // The size of the state rand keeps for itself.
    char m_state[128] = {};
    random_data m_data = {};
};
