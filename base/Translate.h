// SPDX-License-Identifier: MIT
// The program's texts in the user's language. Every layer shows its texts
// through AfxTr, which asks the translator the program sets (its gettext
// catalogue) and gives the text itself where there is none or the text has
// no translation: in the C and English locales every text is as written.
#pragma once

#include <string>
#include <type_traits>

using AfxTranslator = const char* (*)(const char* text);
// The form of a text for a count, by the language's own rule.
using AfxPluralTranslator = const char* (*)(const char* one, const char* many, unsigned long count);
// Without a plural translator, counts take `one` or `many` as in English.
void AfxSetTranslator(AfxTranslator translate, AfxPluralTranslator plural = nullptr);
// The text in the user's language, or the text itself.
const char* AfxTr(const char* text);
std::string AfxTr(const std::string& text);

// The text for a count in the user's language: `one` or `many` in English,
// as many forms as the language has in a catalogue.
const char* AfxTrPlural(const char* one, const char* many, unsigned long count);

// A translated text with its numbers and words in their places ("Maze %d",
// "ring %1$d of %2$d"). The catalogue's check holds every translation's
// places to the original's, so a translation cannot ask for what is not
// given.
std::string AfxFormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));
template <typename... Values>
std::string AfxFormat(const char* format, Values... values) {
    static_assert(((std::is_arithmetic_v<Values> || std::is_pointer_v<Values>)&&...),
                  "numbers and C strings only: pass a string's c_str()");
    return AfxFormatText(format, values...);
}

// Marks a text for the catalogue where it is written, to be translated where
// it is shown.
#define N_(text) text

// The user's language for messages, and the program's catalogue: in
// `folder`, or beside the program (PROGRAM/../share/locale, as
// /usr/share/locale beside /usr/bin, and in the build tree), or else in
// `installed`. Numbers stay as files and described texts write them.
void AfxUseCatalogue(const char* folder, const char* installed);
