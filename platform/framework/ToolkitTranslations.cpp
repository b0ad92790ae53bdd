// SPDX-License-Identifier: MIT
#include "ToolkitTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Installs Qt's qtbase catalogue for the default locale, and replaces it when a later call finds
// that the locale's name has changed.
void AfxLoadToolkitTranslations() {
    // Once for each language asked for: a program runs in one, its tests in
    // several.
    static QTranslator* installed = nullptr;
    static QString language;
    // Before the application object exists nothing is done or remembered, so a later call still
    // can.
    if (!QCoreApplication::instance() || (installed && language == QLocale().name())) {
        return;
    }
    if (installed) {
        QCoreApplication::removeTranslator(installed);
        delete installed;
        installed = nullptr;
    }
    language = QLocale().name();
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        installed = translator;
    } else {
        // With installed still null, the next call tries again, even for the same language.
        delete translator;
    }
}
