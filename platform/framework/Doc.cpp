// SPDX-License-Identifier: MIT
#include "Doc.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "Translate.h"
#include "WinApp.h"

BOOL CDocument::OnNewDocument() {
    m_bModified = FALSE;
    m_strPathName.clear();
    m_strTitle = "Untitled";
    return TRUE;
}

namespace {

// Opens a regular file for reading without ever waiting: a pipe or a device
// named on the command line would otherwise hold the program before its
// window shows. Null with errno set when it cannot.
std::FILE* OpenRegularFile(const char* path) {
    const int fd = open(path, O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return nullptr;
    }
    struct stat st;
    const bool known = fstat(fd, &st) == 0;
    if (!known || !S_ISREG(st.st_mode)) {
        const int err = !known ? errno : S_ISDIR(st.st_mode) ? EISDIR : EINVAL;
        close(fd);
        errno = err;
        return nullptr;
    }
    std::FILE* file = fdopen(fd, "rb");
    if (!file) {
        const int err = errno;
        close(fd);
        errno = err;
    }
    return file;
}

}  // namespace

BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
    std::FILE* file = OpenRegularFile(lpszPathName);
    if (!file) {
        const char* reason =
            errno == EINVAL ? AfxTr("It is not a regular file") : std::strerror(errno);
        const CString text =
            AfxFormat(AfxTr(N_("Cannot open the document \"%s\".\n%s.")), lpszPathName, reason);
        AfxMessageBox(text.c_str());
        return FALSE;
    }
    CArchive ar(file, false);
    Serialize(ar);
    std::fclose(file);
    m_strPathName = lpszPathName;
    const char* slash = std::strrchr(lpszPathName, '/');
    m_strTitle = slash ? slash + 1 : lpszPathName;
    m_bModified = FALSE;
    return TRUE;
}

void CDocument::Serialize(CArchive&) {}

BOOL CDocument::SaveModified() {
    // Nothing in this program modifies a document, so closing never asks.
    return TRUE;
}
