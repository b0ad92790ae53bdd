// SPDX-License-Identifier: MIT
// File > Save: the picture drawn afresh at one pixel per unit into the
// off-screen bitmap and written out as a 700 x 700, 24-bit BMP file.
#include <string>

#include "BitmapExport.h"
#include "FileDialog.h"
#include "Frame.h"
#include "Translate.h"
#include "WinApp.h"
#include "ZelView.h"
#include "resource.h"

void CZelView::ShowStatus(const char* text) {
    if (CFrameWnd* frame = AfxGetMainWnd()) {
        frame->SetMessageText(text);
    }
}

CString CZelView::FileNameOf(const CString& path) {
    const size_t slash = path.rfind('/');
    return slash == CString::npos ? path : path.substr(slash + 1);
}

void CZelView::PutWord(unsigned value, std::FILE* stream) {
    ::PutWord(value, stream);
}

void CZelView::PutDword(unsigned value, std::FILE* stream) {
    ::PutDword(value, stream);
}

BOOL CZelView::WriteBitmapFile(const char* lpszPathName, CString& error) {
    return WriteMazeBitmap(m_pMemDC, m_maze, m_bHaveMaze, Shown(), lpszPathName, error, *m_pInk);
}

void CZelView::OnFileSave() {
    CFileDialog dialog(FALSE, "bmp", "*.bmp", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr,
                       nullptr);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    ShowStatus(AfxTr(N_("Wait...")));
    Sleep(200);  // a short pause, so that "Wait..." is seen before the work starts
    CString error;
    const CString path = dialog.GetPathName();
    BOOL saved = FALSE;
    {
        CWaitCursor wait;
        saved = WriteBitmapFile(path.c_str(), error);
        ShowStatus(AfxTr("Ready"));
    }
    if (saved) {
        Say(AfxFormat(AfxTr(N_("Saved as %s")), FileNameOf(path).c_str()));
    } else {
        Say(AfxTr(N_("Not saved")));
        const CString text = AfxFormat(AfxTr(N_("The picture could not be saved as\n%s\n\n%s.")),
                                       path.c_str(), error.c_str());
        MessageBox(text.c_str(), AfxGetAppName(), MB_ICONWARNING);
    }
}
