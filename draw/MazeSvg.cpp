// SPDX-License-Identifier: MIT
#include "MazeSvg.h"

#include <cstdio>

#include "AtomicFileGroup.h"
#include "MazeSvgDocument.h"

// Writes one maze's SVG document through a CAtomicFile: a stream that will not open ends it with
// false, otherwise WriteMazeSvgDocument fills the stream and FinishFile's result is the answer.
bool WriteMazeSvg(const MazeFace& maze, bool haveMaze, const SolutionShown& shown,
                  const MazeInk& ink, const char* lpszPathName, const char* lpszTitle,
                  std::string& error, CAtomicFileGroup* group, SvgWallsAhead ahead) {
    CAtomicFile file;
    std::FILE* out = file.OpenStream(lpszPathName, error);
    if (!out) {
        return false;
    }
    WriteMazeSvgDocument(out, maze, haveMaze, shown, ink, lpszTitle, ahead);
    return FinishFile(file, group, error);
}
