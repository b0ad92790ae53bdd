// SPDX-License-Identifier: MIT
#include <cstdio>
#include <cstring>

#include "Language.h"
#include "QuenmarVersion.h"
#include "Resources.h"
#include "WinApp.h"

namespace {

constexpr char kUsage[] =
    "Usage: quenmar [FILE]\n"
    "       quenmar /p FILE\n"
    "Round mazes in a window: make one of nine sizes, solve it, print it, save it.\n"
    "\n"
    "  FILE        open FILE as the maze document\n"
    "  /p FILE     print FILE on the default printer, then end\n"
    "  -h, --help  show this help and end\n"
    "  --version   show the version and end\n"
    "\n"
    "For worksheets and pictures without a window: quenmar-cli --help\n";

// What was asked was printed whole: a full or closed output fails.
int Printed(const char* text) {
    return std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0 ? 1 : 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Answered without a window, as programs on the desktop do.
    for (int i = 1; i < argc; i++) {
        if (std::strcmp(argv[i], "--help") == 0 || std::strcmp(argv[i], "-h") == 0) {
            return Printed(kUsage);
        }
        if (std::strcmp(argv[i], "--version") == 0) {
            return Printed("quenmar " QUENMAR_VERSION "\n" QUENMAR_VERSION_NOTICE);
        }
    }
    SetUpLanguage();
    return AfxWinMain(argc, argv, QuenmarResources());
}
