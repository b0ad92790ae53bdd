// SPDX-License-Identifier: MIT
// The document of a document/view program.
#pragma once

#include <cstdio>

#include "CmdTarget.h"

class CView;

class CArchive {
public:
    CArchive(std::FILE* file, bool storing) : m_file(file), m_bStoring(storing) {}
    BOOL IsStoring() const { return m_bStoring; }
    BOOL IsLoading() const { return !m_bStoring; }
    std::FILE* GetFile() const { return m_file; }

private:
    std::FILE* m_file;
    bool m_bStoring;
};

class CDocument : public CCmdTarget {
public:
    virtual BOOL OnNewDocument();
    // Opens the file and lets Serialize load it; a file that cannot be opened
    // is reported and fails.
    virtual BOOL OnOpenDocument(const char* lpszPathName);
    virtual void Serialize(CArchive& ar);

    BOOL IsModified() const { return m_bModified; }
    void SetModifiedFlag(BOOL bModified = TRUE) { m_bModified = bModified; }
    const CString& GetTitle() const { return m_strTitle; }
    void SetTitle(const char* lpszTitle) { m_strTitle = lpszTitle; }
    const CString& GetPathName() const { return m_strPathName; }
    // Asks whether to save a modified document; TRUE to go on closing.
    virtual BOOL SaveModified();

    CView* m_pView = nullptr;

protected:
    BOOL m_bModified = FALSE;
    CString m_strTitle = "Untitled";
    CString m_strPathName;
};
