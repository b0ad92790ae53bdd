// File > Save: the picture drawn afresh at one pixel per unit into the
// off-screen bitmap and written out as a 700 x 700, 24-bit BMP file.
#include <string>

#include "FileDialog.h"
#include "Frame.h"
#include "WinApp.h"
#include "ZelView.h"
#include "resource.h"

namespace {

// One byte to the stream. The file is written a byte at a time; the stream is
// locked once for the whole file instead of once a byte.
void PutByte(unsigned value, std::FILE* stream) {
    putc_unlocked(static_cast<int>(value & 0xff), stream);
}

constexpr int kSide = 700;
constexpr unsigned kHeaderSize = 54;
constexpr unsigned kFileSize = kHeaderSize + kSide * kSide * 3;  // 1470054
constexpr UINT kIconWarning = 0x30;

void ShowStatus(const char* text) {
    if (CFrameWnd* frame = AfxGetMainWnd()) {
        frame->SetMessageText(text);
    }
}

}  // namespace

void CZelView::PutWord(unsigned value, std::FILE* stream) {
    PutByte(value, stream);
    PutByte(value >> 8, stream);
}

void CZelView::PutDword(unsigned value, std::FILE* stream) {
    for (int shift = 0; shift < 32; shift += 8) {
        PutByte(value >> shift, stream);
    }
}

BOOL CZelView::WriteBitmapFile(const char* lpszPathName, CString& error) {
    m_pMemDC->FillSolidRect(0, 0, kSide, kSide, RGB(255, 255, 255));
    DrawMaze(m_pMemDC, kSide / 2, kSide / 2);

    // Written beside the target and moved over it only when complete, so a
    // failed save never leaves a short file in place of the old one.
    CAtomicFile file;
    std::FILE* stream = file.Open(lpszPathName);
    BOOL saved = FALSE;
    if (stream) {
        flockfile(stream);
        PutWord(0x4D42, stream);  // "BM"
        PutDword(kFileSize, stream);
        PutWord(0, stream);
        PutWord(0, stream);
        PutDword(kHeaderSize, stream);
        PutDword(40, stream);  // information header size
        PutDword(kSide, stream);
        PutDword(kSide, stream);  // positive: rows run bottom-up
        PutWord(1, stream);       // planes
        PutWord(24, stream);      // bits per pixel
        PutDword(0, stream);      // BI_RGB
        PutDword(0, stream);      // image size
        PutDword(0, stream);      // pixels per metre, x and y
        PutDword(0, stream);
        PutDword(0, stream);  // colours used, important colours
        PutDword(0, stream);
        // The bitmap's rows top-down: its y runs down, so the file shows the
        // maze as the window does, exit at the top.
        for (int y = 0; y < kSide; y++) {
            for (int x = 0; x < kSide; x++) {
                const COLORREF c = m_pMemDC->GetPixel(x, y);
                PutByte(c >> 16, stream);
                PutByte(c >> 8, stream);
                PutByte(c, stream);
            }
        }
        funlockfile(stream);
        saved = file.Commit();
    }
    if (!saved) {
        error = file.GetError();
    }
    return saved;
}

void CZelView::OnFileSave() {
    CFileDialog dialog(FALSE, "bmp", "*.bmp", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, nullptr,
                       nullptr);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    ShowStatus("Wait...");
    Sleep(200);
    CWaitCursor wait;

    CString error;
    const CString path = dialog.GetPathName();
    const BOOL saved = WriteBitmapFile(path.c_str(), error);
    ShowStatus("Ready");
    if (!saved) {
        const CString text = "The picture could not be saved as\n" + path + "\n\n" + error + ".";
        MessageBox(text.c_str(), AfxGetAppName(), kIconWarning);
    }
}
