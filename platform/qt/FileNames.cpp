// SPDX-License-Identifier: MIT
#include "FileNames.h"

#include <dirent.h>

#include <QStringList>

namespace {

// Turns a path as shown back into the bytes on disk, folder by folder. QString::fromUtf8 puts
// U+FFFD for bytes that are not UTF-8, so a part holding it is matched against the folder's
// entries as they decode; other parts are simply encoded.
constexpr QChar kReplaced(0xFFFD);

// The entry of a folder that reads as part, or part as typed where none does.
bool EntryOnDisk(const CString& folder, const QString& part, CString& entry, CString& error) {
    entry = part.toUtf8().toStdString();
    if (!part.contains(kReplaced)) {
        return true;
    }
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (!dir) {
        return true;  // what follows fails with the system's reason
    }
    int matches = 0;
    CString match;
    while (const dirent* e = readdir(dir)) {
        if (QString::fromUtf8(e->d_name) == part) {
            match = e->d_name;
            matches++;
        }
    }
    closedir(dir);
    if (matches > 1) {
        error = "Several files or folders here are shown as \"" + entry +
                "\": their names differ only in characters that cannot be shown. Rename them "
                "to tell them apart.";
        return false;
    }
    if (matches == 1) {
        entry = match;
    }
    return true;
}

}  // namespace

bool AfxNameOnDisk(const QString& shown, CString& bytes, CString& error) {
    const QStringList parts = shown.split('/');
    bytes.clear();
    for (qsizetype i = 0; i < parts.size(); i++) {
        if (i > 0) {
            bytes += '/';
        }
        CString entry;
        // The bytes resolved so far name the folder to search: for "/a/b" that is "", "/", then
        // "/a/".
        if (!EntryOnDisk(bytes, parts[i], entry, error)) {
            // Here bytes holds only the leading parts, so the result must be checked first.
            return false;
        }
        bytes += entry;
    }
    return true;
}
