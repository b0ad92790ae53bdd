// File > Export: the maze on show, as shown (route, trail), as a PNG
// picture of a chosen size, an SVG drawing or a PDF page, through the same
// writers as the batch tool.
#include <new>

#include "Dialog.h"
#include "FileDialog.h"
#include "PictureWriter.h"
#include "WholeNumber.h"
#include "WinApp.h"
#include "ZelView.h"
#include "resource.h"

namespace {

constexpr int kFewestPixels = 16;
constexpr int kMostPixels = 8192;

// The size of a PNG picture, asked for when the name ends in .png.
class CExportPixelsDlg : public CDialog {
public:
    CExportPixelsDlg() : CDialog(IDD_EXPORT_PIXELS, nullptr) {}
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Text(pDX, IDC_EDIT_PIXELS, m_strPixels);
    }
    void OnOK() override {
        UpdateData(TRUE);
        long long pixels = 0;
        if (!ReadWholeNumber(m_strPixels.c_str(), kFewestPixels, kMostPixels, pixels)) {
            AfxMessageBox("Enter the picture's width in pixels, from 16 to 8192.",
                          MB_ICONEXCLAMATION);
            return;
        }
        m_nPixels = static_cast<int>(pixels);
        EndDialog(IDOK);
    }
    CString m_strPixels = "1400";
    int m_nPixels = 0;
};

}  // namespace

void CZelView::OnFileExport() {
    CFileDialog dialog(FALSE, "png", "maze.png", OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       "PNG Picture (*.png)|*.png|SVG Drawing (*.svg)|*.svg|"
                       "PDF Page (*.pdf)|*.pdf||",
                       nullptr);
    if (dialog.DoModal() != IDOK) {
        return;
    }
    const CString path = dialog.GetPathName();
    const PictureFormat format = PictureFormatOf(path);
    int pixels = kFewestPixels;
    if (format == PictureFormat::Png) {
        CExportPixelsDlg size;
        if (size.DoModal() != IDOK) {
            return;
        }
        pixels = size.m_nPixels;
    }
    CString error;
    bool written = false;
    if (format == PictureFormat::Png || format == PictureFormat::Svg ||
        format == PictureFormat::Pdf) {
        CWaitCursor wait;
        PictureCanvas canvas(pixels);
        try {
            written = WriteMazePicture(canvas, m_maze, m_bHaveMaze, Shown(), *m_pInk,
                                       PaperSize::Letter, path, error);
        } catch (const std::bad_alloc&) {
            error = "There is not enough memory for a picture this large";
        }
    } else {
        error = "Name the file with .png, .svg or .pdf at its end";
    }
    if (!written) {
        const CString text = "The maze could not be exported as\n" + path + "\n\n" + error + ".";
        MessageBox(text.c_str(), AfxGetAppName(), MB_ICONWARNING);
    }
}
