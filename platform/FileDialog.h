// The Save dialog, the wait cursor, and a file that replaces its target only
// once it has been written whole.
#pragma once

#include <cstdio>

#include "AfxTypes.h"

class CWnd;

class CFileDialog {
public:
    CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt = nullptr,
                const char* lpszFileName = nullptr,
                DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                const char* lpszFilter = nullptr, CWnd* pParentWnd = nullptr);
    int DoModal();
    CString GetPathName() const { return m_strPathName; }

    BOOL m_bOpenFileDialog;
    CString m_strDefExt;
    CString m_strFileName;
    DWORD m_dwFlags;
    CString m_strFilter;

private:
    CString m_strPathName;
};

class CWaitCursor {
public:
    CWaitCursor();
    ~CWaitCursor();
    CWaitCursor(const CWaitCursor&) = delete;
    CWaitCursor& operator=(const CWaitCursor&) = delete;
};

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
