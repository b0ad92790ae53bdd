// SPDX-License-Identifier: MIT
#include "Language.h"

#include "Translate.h"

// Hands the caller's folder, null by default, and QUENMAR_LOCALE_DIR to the translation layer.
void SetUpLanguage(const char* folder) {
    AfxUseCatalogue(folder, QUENMAR_LOCALE_DIR);
}
