// SPDX-License-Identifier: MIT
// The program's texts in the user's language. The framework shows the texts
// of the resource tables and its own through the translator the program
// sets, and the text itself where there is none or the text has no
// translation: in the C and English locales every text is as written.
#pragma once

using AfxTranslator = const char* (*)(const char* text);
void AfxSetTranslator(AfxTranslator translate);
// The text in the user's language, or the text itself.
const char* AfxTr(const char* text);

// Marks a text for the catalogue where it is written, to be translated where
// it is shown.
#define N_(text) text

// Qt's own texts (its file, print and message dialogs) in the user's
// language, where its translations are installed.
void AfxLoadToolkitTranslations();
