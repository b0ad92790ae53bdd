// SPDX-License-Identifier: MIT
#include "Translate.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace {

// Sends texts through one replaceable function kept for the whole process, and separately installs
// Qt's own catalogue.
AfxTranslator g_translate = nullptr;

}  // namespace

void AfxSetTranslator(AfxTranslator translate) {
    g_translate = translate;
}

const char* AfxTr(const char* text) {
    // Null and empty texts come back as they are, without reaching the translator.
    return g_translate && text && *text ? g_translate(text) : text;
}

void AfxLoadToolkitTranslations() {
    static QTranslator* loaded = nullptr;
    // Only a load that succeeded ends the attempts; after it, a change of locale is not followed.
    if (loaded || !QCoreApplication::instance()) {
        return;
    }
    auto* translator = new QTranslator(QCoreApplication::instance());
    if (translator->load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(translator);
        loaded = translator;
    } else {
        delete translator;
    }
}
