/*
 * Takes a maze's size and number as typed text and keeps them as integers once OK finds both in
 * range.
 */
#include "MazeNumberDlg.h"

#include "MazeSizes.h"
#include "WholeNumber.h"
#include "WinApp.h"
#include "resource.h"

CMazeNumberDlg::CMazeNumberDlg() : CDialog(IDD_MAZE_NUMBER, nullptr) {}

void CMazeNumberDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_EDIT_SIZE, m_strSize);
    DDX_Text(pDX, IDC_EDIT_NUMBER, m_strNumber);
}

void CMazeNumberDlg::OnOK() {
    UpdateData(TRUE);
    long long size = 0, number = 0;
    // Both are read as long long, so 4294967296 is refused here instead of becoming 0 in the cast
    // to uint32_t.
    if (!ReadWholeNumber(m_strSize.c_str(), kSmallestSize, kLargestSize, size) ||
        !ReadWholeNumber(m_strNumber.c_str(), 0, 0xFFFFFFFFll, number)) {
        AfxMessageBox("Enter a size from 1 to 9 and a maze number from 0 to 4294967295.",
                      MB_ICONEXCLAMATION);
        return;
    }
    m_nSize = static_cast<int>(size);
    m_nNumber = static_cast<uint32_t>(number);
    EndDialog(IDOK);
}
