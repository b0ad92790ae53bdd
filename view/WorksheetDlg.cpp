// SPDX-License-Identifier: MIT
#include "WorksheetDlg.h"

#include <iterator>

#include "MazeSizes.h"
#include "Translate.h"
#include "WholeNumber.h"
#include "WinApp.h"
#include "resource.h"

namespace {

// Checks what the worksheet dialog's boxes hold and turns it into numbers for the caller.
// DoDataExchange ties the boxes to members; both buttons go through Finish, which reads the boxes,
// tests them and ends the dialog with the id of the button pressed. A bad value leaves the dialog
// open and the result numbers unchanged.
constexpr int kMazesAPage[] = {1, 2, 4, 6, 9};

}  // namespace

const AFX_MSGMAP_ENTRY kWorksheetDlgEntries[] = {
    ON_COMMAND(IDC_BUTTON_PRINT, &CWorksheetDlg::OnPrint),
    ON_COMMAND(IDC_BUTTON_SAVE_PDF, &CWorksheetDlg::OnSavePdf),
};
const AFX_MSGMAP CWorksheetDlg::messageMap = {&CCmdTarget::messageMap, kWorksheetDlgEntries,
                                              std::size(kWorksheetDlgEntries)};

CWorksheetDlg::CWorksheetDlg() : CDialog(IDD_WORKSHEET, nullptr) {}

void CWorksheetDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_EDIT_COUNT, m_strCount);
    DDX_CBIndex(pDX, IDC_COMBO_SIZE, m_nSizeIndex);
    DDX_CBIndex(pDX, IDC_COMBO_PER_PAGE, m_nPerPageIndex);
    DDX_Text(pDX, IDC_EDIT_FIRST, m_strFirst);
    DDX_Text(pDX, IDC_EDIT_TITLE, m_strTitle);
    DDX_Check(pDX, IDC_CHECK_ANSWERS, m_bAnswers);
    DDX_Check(pDX, IDC_CHECK_NAME_LINE, m_bNameLine);
}

BOOL CWorksheetDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    // Any name other than "Letter" is shown as A4, so the caller must use exactly that word.
    const bool letter = m_strPaper == "Letter";
    const char* paper = letter ? N_("Paper: Letter, as chosen in Print Setup")
                               : N_("Paper: A4, as chosen in Print Setup");
    SetDlgItemText(IDC_STATIC_PAPER, AfxTr(paper));
    return TRUE;
}

void CWorksheetDlg::OnPrint() {
    Finish(IDC_BUTTON_PRINT);
}

void CWorksheetDlg::OnSavePdf() {
    Finish(IDC_BUTTON_SAVE_PDF);
}

void CWorksheetDlg::Finish(int result) {
    UpdateData(TRUE);
    long long count = 0, first = 0;
    // The numbers are read as long long because a first maze number may go up to 4294967295,
    // beyond an int. The index tests also catch -1, which a combo box gives when nothing is
    // selected, before it could index kMazesAPage.
    if (!ReadWholeNumber(m_strCount.c_str(), 1, kMostWorksheetMazes, count) ||
        !ReadWholeNumber(m_strFirst.c_str(), 0, 0xFFFFFFFFll, first) || m_nSizeIndex < 0 ||
        m_nSizeIndex >= kLargestSize || m_nPerPageIndex < 0 ||
        m_nPerPageIndex >= static_cast<int>(std::size(kMazesAPage))) {
        AfxMessageBox("Enter from 1 to 500 mazes and a first maze number from 0 to 4294967295.",
                      MB_ICONEXCLAMATION);
        return;
    }
    // The ranges were tested above, so these casts lose nothing.
    m_nCount = static_cast<int>(count);
    m_nFirst = static_cast<uint32_t>(first);
    m_nSize = m_nSizeIndex + kSmallestSize;
    m_nPerPage = kMazesAPage[m_nPerPageIndex];
    EndDialog(result);
}
