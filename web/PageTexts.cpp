// SPDX-License-Identifier: MIT
// The maze code's texts in the page's language. The page hands over the
// catalogue of the language chosen, a text and its forms at a time, and
// every AfxTr of the maze code looks in it; the language's plural rule is
// the page's, as the catalogue wrote it.
#include <emscripten/emscripten.h>

#include <string>
#include <unordered_map>
#include <vector>

#include "Translate.h"

namespace {

// A text's forms: one, or one for each plural form of the language. They
// stay where they are until the catalogue is cleared.
std::unordered_map<std::string, std::vector<std::string>> g_texts;

// The plural form for a count in the page's language.
EM_JS(int, PageFormFor, (unsigned count), {
    return Module.quenmarPluralForm ? Module.quenmarPluralForm(count) : (count == 1 ? 0 : 1);
});

const char* FromPage(const char* text) {
    const auto found = g_texts.find(text);
    return found == g_texts.end() ? text : found->second[0].c_str();
}

const char* PluralFromPage(const char* one, const char* many, unsigned long count) {
    const auto found = g_texts.find(one);
    if (found == g_texts.end()) {
        return count == 1 ? one : many;
    }
    const int form = PageFormFor(static_cast<unsigned>(count));
    const std::vector<std::string>& forms = found->second;
    return form >= 0 && static_cast<size_t>(form) < forms.size() ? forms[form].c_str()
                                                                 : forms.back().c_str();
}

}  // namespace

extern "C" {

// Back to the texts as written.
EMSCRIPTEN_KEEPALIVE void QuenmarClearTexts() {
    AfxSetTranslator(nullptr);
    g_texts.clear();
}

// The next form of a text: its translation, or for a text with plurals its
// forms in the catalogue's order.
EMSCRIPTEN_KEEPALIVE void QuenmarAddText(const char* text, const char* form) {
    g_texts[text].emplace_back(form);
    AfxSetTranslator(&FromPage, &PluralFromPage);
}

}  // extern "C"
