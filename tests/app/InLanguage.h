// SPDX-License-Identifier: MIT
// The program in a language for a test: its catalogue and Qt's language as
// it takes them from the locale at start, and back to C afterwards.
#pragma once

#include <QLocale>
#include <QString>
#include <clocale>

#include "Language.h"
#include "Translate.h"

inline void UseLocale(const char* locale) {
    qputenv("LC_ALL", locale);
    QLocale::setDefault(QLocale(QString(locale).section('.', 0, 0)));
    SetUpLanguage(QUENMAR_LOCALE_BUILD_DIR);
}

inline void BackToC() {
    AfxSetTranslator(nullptr);
    qunsetenv("LC_ALL");
    std::setlocale(LC_MESSAGES, "C");
    QLocale::setDefault(QLocale::c());
}
