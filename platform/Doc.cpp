/*
 * Keeps a document's path, title and modified flag in step when it is created or loaded from a
 * file through Serialize, whose body here is empty.
 */
#include "Doc.h"

#include <cerrno>
#include <cstring>

#include "WinApp.h"

BOOL CDocument::OnNewDocument() {
    m_bModified = FALSE;
    m_strPathName.clear();
    m_strTitle = "Untitled";
    return TRUE;
}

BOOL CDocument::OnOpenDocument(const char* lpszPathName) {
    std::FILE* file = std::fopen(lpszPathName, "rb");
    if (!file) {
        const CString text = CString("Cannot open the document \"") + lpszPathName + "\".\n" +
                             std::strerror(errno) + ".";
        AfxMessageBox(text.c_str());
        return FALSE;
    }
    CArchive ar(file, false);
    Serialize(ar);
    std::fclose(file);
    m_strPathName = lpszPathName;
    // The title is what follows the last slash: "/tmp/a.txt" gives "a.txt", and a path without a
    // slash is used whole.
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
