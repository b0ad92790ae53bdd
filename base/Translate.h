// SPDX-License-Identifier: MIT
// The program's texts in the user's language. Every layer shows its texts
// through AfxTr, which asks the translator the program sets (its gettext
// catalogue) and gives the text itself where there is none or the text has
// no translation: in the C and English locales every text is as written.
#pragma once

#include <string>

using AfxTranslator = const char* (*)(const char* text);
void AfxSetTranslator(AfxTranslator translate);
// The text in the user's language, or the text itself.
const char* AfxTr(const char* text);
std::string AfxTr(const std::string& text);

// A translated text with its number in its place ("Maze %d").
std::string AfxFormat(const char* format, int number);
std::string AfxFormat(const char* format, unsigned number);

// Marks a text for the catalogue where it is written, to be translated where
// it is shown.
#define N_(text) text

// The user's language for messages, and the program's catalogue: in
// `folder`, or beside the program (PROGRAM/../share/locale, as
// /usr/share/locale beside /usr/bin, and in the build tree), or else in
// `installed`. Numbers stay as files and described texts write them.
void AfxUseCatalogue(const char* folder, const char* installed);
