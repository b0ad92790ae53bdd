// SPDX-License-Identifier: MIT
#include "MazeNumberDlg.h"

#include <iterator>
#include <string>

#include "MazeSizes.h"
#include "WholeNumber.h"
#include "WinApp.h"
#include "resource.h"

// The caller's starting values go into the text and style members, DoDataExchange carries them to
// and from the controls, and OnOK turns them into the numeric answer. The answer members change
// only after every box has passed, so a refused entry leaves them as they were.
CMazeNumberDlg::CMazeNumberDlg() : CDialog(IDD_MAZE_NUMBER, nullptr) {}

void CMazeNumberDlg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_EDIT_SIZE, m_strSize);
    DDX_Text(pDX, IDC_EDIT_NUMBER, m_strNumber);
    DDX_CBIndex(pDX, IDC_COMBO_STYLE, m_nStyle);
    DDX_Text(pDX, IDC_EDIT_LOOPS, m_strLoops);
}

void CMazeNumberDlg::SetKind(const MazeKind& kind) {
    m_kind = kind;
    // A style missing from the table leaves the index as it was.
    for (size_t i = 0; i < std::size(kMazeStyles); i++) {
        if (kMazeStyles[i] == kind.style) {
            m_nStyle = static_cast<int>(i);
        }
    }
    m_strLoops = std::to_string(kind.loopsPercent);
}

void CMazeNumberDlg::OnOK() {
    UpdateData(TRUE);
    long long size = 0, number = 0, loops = 0;
    CString percent = m_strLoops;
    // Trimmed on a copy, so "25%" and "25" both read as 25 and the box keeps what was typed.
    if (!percent.empty() && percent.back() == '%') {
        percent.pop_back();
    }
    // The style index is checked here because it subscripts kMazeStyles below; a combo box with
    // nothing selected gives -1.
    if (!ReadWholeNumber(m_strSize.c_str(), kSmallestSize, kLargestSize, size) ||
        !ReadWholeNumber(m_strNumber.c_str(), 0, 0xFFFFFFFFll, number) ||
        !ReadWholeNumber(percent.c_str(), 0, kMostLoopsPercent, loops) || m_nStyle < 0 ||
        m_nStyle >= static_cast<int>(std::size(kMazeStyles))) {
        AfxMessageBox(
            "Enter a size from 1 to 9, a maze number from 0 to 4294967295 and loops from 0 to "
            "100%.",
            MB_ICONEXCLAMATION);
        return;
    }
    m_nSize = static_cast<int>(size);
    m_nNumber = static_cast<uint32_t>(number);
    m_kind = {kMazeStyles[m_nStyle], static_cast<int>(loops)};
    EndDialog(IDOK);
}
