#include "MazeNumberDlg.h"

#include "MazeSizes.h"
#include "WinApp.h"
#include "resource.h"

namespace {

// A whole number of plain digits within [low, high].
bool ReadNumber(const CString& text, unsigned long long low, unsigned long long high,
                unsigned long long& value) {
    if (text.empty() || text.size() > 10) {
        return false;
    }
    value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value >= low && value <= high;
}

}  // namespace

CMazeNumberDlg::CMazeNumberDlg() : CDialog(IDD_MAZE_NUMBER, nullptr) {}

void CMazeNumberDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_EDIT_SIZE, m_strSize);
    DDX_Text(pDX, IDC_EDIT_NUMBER, m_strNumber);
}

void CMazeNumberDlg::OnOK() {
    UpdateData(TRUE);
    unsigned long long size = 0, number = 0;
    if (!ReadNumber(m_strSize, kSmallestSize, kLargestSize, size) ||
        !ReadNumber(m_strNumber, 0, 0xFFFFFFFFull, number)) {
        AfxMessageBox("Enter a size from 1 to 9 and a maze number from 0 to 4294967295.",
                      MB_ICONEXCLAMATION);
        return;
    }
    m_nSize = static_cast<int>(size);
    m_nNumber = static_cast<uint32_t>(number);
    EndDialog(IDOK);
}
