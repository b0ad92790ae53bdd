// SPDX-License-Identifier: MIT
// The resource tables the program runs with, for windows and tools alike.
#include "ResourceLookup.h"
#include "ResourceTypes.h"
#include "Translate.h"
#include "WinApp.h"

namespace {

// Holds the one pointer to the program's resource tables and looks up strings in them by id. Until
// AfxSetResources is called the pointer is null and lookups give an empty string, as they do for
// an unknown id. The tables are not copied, so they must outlive their use.
const ResourceTables* g_pResources = nullptr;

}  // namespace

const ResourceTables* AfxGetResources() {
    return g_pResources;
}

void AfxSetResources(const ResourceTables* pResources) {
    g_pResources = pResources;
}

CString AfxLoadUntranslatedString(UINT nID) {
    const StringRes* s =
        g_pResources ? AfxFindResource(g_pResources->strings, g_pResources->stringCount, nID)
                     : nullptr;
    return s ? CString(s->text) : CString();
}

CString AfxLoadString(UINT nID) {
    const StringRes* s =
        g_pResources ? AfxFindResource(g_pResources->strings, g_pResources->stringCount, nID)
                     : nullptr;
    return s ? CString(AfxTr(s->text)) : CString();
}
