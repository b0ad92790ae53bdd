// SPDX-License-Identifier: MIT
#include "Language.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <string>

#include "Translate.h"

namespace {

constexpr char kDomain[] = "quenmar";

const char* Translated(const char* text) {
    return dgettext(kDomain, text);
}

// The catalogues beside the program, as installed (bin/../share/locale)
// and as built; elsewhere where they are installed.
std::string LocaleFolder() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string path(self, static_cast<size_t>(n));
        path = path.substr(0, path.rfind('/'));
        path = path.substr(0, path.rfind('/')) + "/share/locale";
        if (access(path.c_str(), R_OK | X_OK) == 0) {
            return path;
        }
    }
    return QUENMAR_LOCALE_DIR;
}

}  // namespace

void SetUpLanguage(const char* folder) {
    // Messages and text in the user's language; numbers stay as the files
    // and the described texts write them.
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    bindtextdomain(kDomain, folder ? folder : LocaleFolder().c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    AfxSetTranslator(&Translated);
}
