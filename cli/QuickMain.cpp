// SPDX-License-Identifier: MIT
// quenmar-cli: round mazes without a window, for worksheets and pictures.
#include "CliMain.h"
#include "Translate.h"

int main(int argc, char** argv) {
    AfxUseCatalogue(nullptr, QUENMAR_LOCALE_DIR);  // messages in the reader's language
    return CliMain(argc, argv, kQuickWriters, true);
}
