// SPDX-License-Identifier: MIT
// The ways a maze can be grown on the round grid, and the share of its dead
// ends opened into loops: with its rings and number, what makes a maze.
#pragma once

#include <cstdint>
#include <string>

enum class MazeStyle : uint8_t {
    Classic,    // the hunt-and-walk, favouring moves around the ring
    Corridors,  // a depth-first walk: long winding corridors
    Branches,   // Prim's method: a bush of short dead ends
    Uniform,    // Wilson's method: every spanning tree as likely as another
};
constexpr MazeStyle kMazeStyles[] = {MazeStyle::Classic, MazeStyle::Corridors, MazeStyle::Branches,
                                     MazeStyle::Uniform};

struct MazeKind {
    MazeStyle style = MazeStyle::Classic;
    // The share of the tree's dead ends opened into loops, in percent. With
    // loops a maze has more than one way through, and its route is the
    // shortest.
    int loopsPercent = 0;
    bool operator==(const MazeKind&) const = default;
};
constexpr int kMostLoopsPercent = 100;

// The style's name as the batch tool takes it ("corridors"), and as a
// maze's description says it ("long corridors").
const char* StyleName(MazeStyle style);
const char* StyleWords(MazeStyle style);
bool StyleFromName(const char* name, MazeStyle& style);

// What follows a maze's size where its number is shown: nothing for the
// classic maze without loops, else ", long corridors" or
// ", classic, 30% loops".
std::string KindText(const MazeKind& kind);
