// SPDX-License-Identifier: MIT
#include "Translate.h"

#include <libintl.h>
#include <unistd.h>

#include <clocale>
#include <cstdarg>
#include <cstdio>

namespace {

// Sends texts through two replaceable function pointers and hands them back untranslated while
// none is set. AfxUseCatalogue takes the locale from the environment, binds the catalogue's folder
// and then installs the gettext lookups. The pointers are plain globals without a lock, so set
// them before other threads translate.
constexpr char kDomain[] = "quenmar";
AfxTranslator g_translate = nullptr;
AfxPluralTranslator g_plural = nullptr;

const char* FromCatalogue(const char* text) {
    return dgettext(kDomain, text);
}

const char* PluralFromCatalogue(const char* one, const char* many, unsigned long count) {
    return dngettext(kDomain, one, many, count);
}

std::string FolderBesideProgram() {
    char self[4096];
    const ssize_t n = readlink("/proc/self/exe", self, sizeof self - 1);
    if (n <= 0) {
        return std::string();
    }
    // readlink writes no terminator, so the length has to come from n.
    std::string path(self, static_cast<size_t>(n));
    // Two cuts drop the program's name and its folder: /opt/x/bin/prog leaves /opt/x, then
    // /share/locale is added.
    path = path.substr(0, path.rfind('/'));
    path = path.substr(0, path.rfind('/')) + "/share/locale";
    return access(path.c_str(), R_OK | X_OK) == 0 ? path : std::string();
}

}  // namespace

void AfxSetTranslator(AfxTranslator translate, AfxPluralTranslator plural) {
    g_translate = translate;
    g_plural = plural;
}

const char* AfxTr(const char* text) {
    // gettext answers an empty text with the catalogue's header, so empty texts are never looked
    // up.
    return g_translate && text && *text ? g_translate(text) : text;
}

std::string AfxTr(const std::string& text) {
    return AfxTr(text.c_str());
}

const char* AfxTrPlural(const char* one, const char* many, unsigned long count) {
    if (g_plural) {
        return g_plural(one, many, count);
    }
    return AfxTr(count == 1 ? one : many);
}

std::string AfxFormatText(const char* format, ...) {
    va_list values;
    va_start(values, format);
    va_list again;
    // The measuring pass uses up values; the writing pass needs its own copy.
    va_copy(again, values);
    const int length = std::vsnprintf(nullptr, 0, format, values);
    va_end(values);
    std::string text(length > 0 ? static_cast<size_t>(length) : 0, '\0');
    if (length > 0) {
        std::vsnprintf(text.data(), text.size() + 1, format, again);
    }
    va_end(again);
    return text;
}

void AfxUseCatalogue(const char* folder, const char* installed) {
    std::setlocale(LC_MESSAGES, "");
    std::setlocale(LC_CTYPE, "");
    const std::string beside = folder ? std::string(folder) : FolderBesideProgram();
    bindtextdomain(kDomain, beside.empty() ? installed : beside.c_str());
    // Translations arrive as UTF-8 whatever character set the locale names.
    bind_textdomain_codeset(kDomain, "UTF-8");
    AfxSetTranslator(&FromCatalogue, &PluralFromCatalogue);
}
