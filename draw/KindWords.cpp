// SPDX-License-Identifier: MIT
#include "KindWords.h"

#include "Translate.h"

namespace {

const char* StyleWordsShown(MazeStyle style) {
    switch (style) {
        case MazeStyle::Corridors:
            return AfxTr(N_("long corridors"));
        case MazeStyle::Branches:
            return AfxTr(N_("many branches"));
        case MazeStyle::Uniform:
            return AfxTr(N_("uniform"));
        case MazeStyle::Classic:
            break;
    }
    return AfxTr(N_("classic"));
}

}  // namespace

std::string KindWords(const MazeKind& kind) {
    if (kind == MazeKind{}) {
        return "";
    }
    std::string text = ", ";
    text += StyleWordsShown(kind.style);
    if (kind.loopsPercent > 0) {
        // TRANSLATORS: a maze's share of dead ends opened into loops, after its style.
        text += AfxFormat(AfxTr(N_(", %d%% loops")), kind.loopsPercent);
    }
    return text;
}
