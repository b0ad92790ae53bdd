// A file that replaces its target only once it has been written whole.
#pragma once

#include <cstdio>

#include "AfxTypes.h"

// Writes to a temporary file beside the target; Commit moves it into place
// only when every byte reached the disk, otherwise the old file stays.
class CAtomicFile {
public:
    CAtomicFile() = default;
    ~CAtomicFile();
    CAtomicFile(const CAtomicFile&) = delete;
    CAtomicFile& operator=(const CAtomicFile&) = delete;

    std::FILE* Open(const char* lpszPathName);
    BOOL Commit();
    void Abort();
    // Why opening or committing failed.
    const CString& GetError() const { return m_strError; }

private:
    std::FILE* m_file = nullptr;
    CString m_strPath;
    CString m_strTemp;
    CString m_strError;
};
