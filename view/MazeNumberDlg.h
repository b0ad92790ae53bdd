// Generate > Maze by Number: the size and number of a maze to make again.
#pragma once

#include <cstdint>

#include "Dialog.h"

class CMazeNumberDlg : public CDialog {
public:
    CMazeNumberDlg();
    void DoDataExchange(CDataExchange* pDX) override;
    // Takes the dialog's answer only when both boxes hold a good value;
    // otherwise says what is wanted and stays open.
    void OnOK() override;

    CString m_strSize;
    CString m_strNumber;
    int m_nSize = 0;  // the answer, once OK
    uint32_t m_nNumber = 0;
};
