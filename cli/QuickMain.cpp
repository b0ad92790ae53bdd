// SPDX-License-Identifier: MIT
// quenmar-cli: round mazes without a window, for worksheets and pictures.
#include "CliMain.h"

int main(int argc, char** argv) {
    return CliMain(argc, argv, kQuickWriters, true);
}
