// SPDX-License-Identifier: MIT
// File > Export: the maze on show, as shown (route, trail), as a PNG
// picture of a chosen size, an SVG drawing or a PDF page, through the same
// writers as the batch tool.
#include <new>

#include "Dialog.h"
#include "FileDialog.h"
#include "PictureWriter.h"
#include "Print.h"
#include "ResourceTypes.h"
#include "Translate.h"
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
            AfxMessageBox(AfxTr(N_("Enter the picture's width in pixels, from 16 to 8192.")),
                          MB_ICONEXCLAMATION);
            return;
        }
        m_nPixels = static_cast<int>(pixels);
        EndDialog(IDOK);
    }
    CString m_strPixels = "1400";
    int m_nPixels = 0;
};

// Asks for the file's name and type. A name without a known picture type is
// said, then asked for again with the name as typed; false when cancelled.
bool AskExportName(CString& path, PictureFormat& format) {
    for (;;) {
        CFileDialog dialog(FALSE, "png", path.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                           // TRANSLATORS: file types: a name, then its pattern, after bars.
                           AfxTr(N_("PNG Picture (*.png)|*.png|SVG Drawing (*.svg)|*.svg|"
                                    "PDF Page (*.pdf)|*.pdf||")),
                           nullptr);
        dialog.m_strTitle = AfxTr(N_("Export"));
        if (dialog.DoModal() != IDOK) {
            return false;
        }
        path = dialog.GetPathName();
        format = PictureFormatOf(path);
        if (format == PictureFormat::Png || format == PictureFormat::Svg ||
            format == PictureFormat::Pdf) {
            return true;
        }
        const CString text = AfxFormat(
            AfxTr(N_("The maze could not be exported as\n%s\n\nName the file with .png, .svg "
                     "or .pdf at its end.")),
            path.c_str());
        AfxMessageBox(text.c_str(), MB_ICONWARNING);
    }
}

}  // namespace

void CZelView::OnFileExport() {
    CString path = m_bHaveMaze ? "maze-" + std::to_string(m_maze.LastSeed()) + "-size-" +
                                     std::to_string(ShownSize()) + ".png"
                               : CString("maze.png");
    PictureFormat format = PictureFormat::Unknown;
    if (!AskExportName(path, format)) {
        return;
    }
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
    // Titled as the print job is named: the program, then the maze.
    const ResourceTables* res = AfxGetResources();
    const CString title = m_bHaveMaze && res && res->identity.name
                              ? CString(res->identity.name) + " - " + MazeNumberText()
                              : CString(AfxTr("Round maze"));
    {
        CWaitCursor wait;
        ShowStatus(AfxTr("Wait..."));
        RasterWriter raster(pixels);
        bool noMemory = false;
        try {
            written = WriteMazePicture(raster, m_maze, m_bHaveMaze, Shown(), *m_pInk,
                                       AfxPrintSetupPaper(), path, error, nullptr, title.c_str());
            noMemory = !written && raster.LackedMemory();
        } catch (const std::bad_alloc&) {
            noMemory = true;  // a failed new in the drawing
        }
        if (noMemory) {
            error = AfxTr(N_("There is not enough memory for a picture this large"));
        }
        ShowStatus(AfxTr("Ready"));
    }
    if (written) {
        Say(AfxFormat(AfxTr(N_("Exported as %s")), FileNameOf(path).c_str()));
    } else {
        Say(AfxTr(N_("Not exported")));
        const CString text = AfxFormat(AfxTr(N_("The maze could not be exported as\n%s\n\n%s.")),
                                       path.c_str(), error.c_str());
        MessageBox(text.c_str(), AfxGetAppName(), MB_ICONWARNING);
    }
}
