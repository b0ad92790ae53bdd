// SPDX-License-Identifier: MIT
// quenmar-cli-draw: the batch tool with every picture format and worksheets,
// started by quenmar-cli for the jobs that need them.
#include "CliMain.h"
#include "Documents.h"
#include "Resources.h"
#include "Translate.h"

int main(int argc, char** argv) {
    AfxToolInit(argc, argv, QuenmarResources());
    AfxUseCatalogue(nullptr,
                    QUENMAR_LOCALE_DIR);  // messages and worksheets in the reader's language
    return CliMain(argc, argv, kDrawnWriters, false);
}
