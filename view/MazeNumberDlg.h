// SPDX-License-Identifier: MIT
// Generate > Maze by Number: the size, style and number of a maze to make
// again.
#pragma once

#include <cstdint>

#include "Dialog.h"
#include "MazeStyle.h"

class CMazeNumberDlg : public CDialog {
public:
    CMazeNumberDlg();
    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the dialog's answer only when every box holds a good value;
    // otherwise says what is wanted and stays open.
    void OnOK() override;

    // The style and loops the dialog opens with, and those chosen.
    void SetKind(const MazeKind& kind);
    MazeKind Kind() const { return m_kind; }

    CString m_strSize;
    CString m_strNumber;
    int m_nStyle = 0;  // its place in kMazeStyles
    CString m_strLoops = "0";
    int m_nSize = 0;  // the answer, once OK
    uint32_t m_nNumber = 0;

private:
    MazeKind m_kind;
};
