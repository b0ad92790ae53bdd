// SPDX-License-Identifier: MIT
#include "MazeStyle.h"

#include <cstring>

namespace {

// Ties each style to the name it is parsed from and the words shown for it, in one table that
// lookups in both directions search.
struct StyleNames {
    MazeStyle style;
    const char* name;
    const char* words;
};
constexpr StyleNames kNames[] = {
    {MazeStyle::Classic, "classic", "classic"},
    {MazeStyle::Corridors, "corridors", "long corridors"},
    {MazeStyle::Branches, "branches", "many branches"},
    {MazeStyle::Uniform, "uniform", "uniform"},
};

const StyleNames& NamesOf(MazeStyle style) {
    for (const StyleNames& names : kNames) {
        if (names.style == style) {
            return names;
        }
    }
    // A value outside the table falls back to the first entry, so callers always get a valid
    // reference.
    return kNames[0];
}

}  // namespace

const char* StyleName(MazeStyle style) {
    return NamesOf(style).name;
}

const char* StyleWords(MazeStyle style) {
    return NamesOf(style).words;
}

// The match is exact and case-sensitive; on false, style keeps the value the caller gave it.
bool StyleFromName(const char* name, MazeStyle& style) {
    for (const StyleNames& names : kNames) {
        if (std::strcmp(name, names.name) == 0) {
            style = names.style;
            return true;
        }
    }
    return false;
}

std::string KindText(const MazeKind& kind) {
    // Compares the whole kind, so a classic maze with loops still gets its style named.
    if (kind == MazeKind{}) {
        return "";
    }
    std::string text = ", ";
    text += StyleWords(kind.style);
    if (kind.loopsPercent > 0) {
        text += ", " + std::to_string(kind.loopsPercent) + "% loops";
    }
    return text;
}
