// SPDX-License-Identifier: MIT
#include "Shell.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <cstring>

// Windows-style shell calls carried out with Qt: one checks that a program exists and can be run
// before starting it detached, the other copies the user's data folder into the caller's buffer.
// Both report failure by their return value.
intptr_t ShellExecuteA(CWnd*, const char*, const char* lpFile, const char* lpParameters,
                       const char* lpDirectory, int) {
    constexpr intptr_t kFileNotFound = 2;
    QString program = QString::fromUtf8(lpFile).replace('\\', '/');
    if (!program.contains('/')) {
        // Gives an empty string when nothing on the search path matches, which the check below
        // turns into kFileNotFound.
        program = QStandardPaths::findExecutable(program);
    }
    const QFileInfo info(program);
    if (program.isEmpty() || !info.isFile() || !info.isExecutable()) {
        return kFileNotFound;
    }
    QStringList args;
    if (lpParameters && *lpParameters) {
        // Added whole, never split at spaces: "my file.txt" arrives as one argument.
        args << QString::fromUtf8(lpParameters);
    }
    const QString dir = lpDirectory ? QString::fromUtf8(lpDirectory) : QString();
    return QProcess::startDetached(program, args, dir) ? 42 : kFileNotFound;
}

BOOL SHGetSpecialFolderPathA(CWnd*, char* pszPath, int csidl, BOOL fCreate) {
    if (csidl != CSIDL_LOCAL_APPDATA) {
        return FALSE;
    }
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    if (folder.isEmpty()) {
        return FALSE;
    }
    if (fCreate) {
        QDir().mkpath(folder);
    }
    const QByteArray bytes = QDir::toNativeSeparators(folder).toUtf8();
    // The buffer must hold MAX_PATH bytes: 259 bytes and the closing null just fit, 260 do not.
    if (bytes.size() >= MAX_PATH) {
        return FALSE;
    }
    std::memcpy(pszPath, bytes.constData(), bytes.size() + 1);
    return TRUE;
}
