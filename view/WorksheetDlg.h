// SPDX-License-Identifier: MIT
// File > Worksheet: how many mazes, their size and first number, how many a
// page, a title, the answers and a name line; then Print or Save as PDF,
// which end the dialog with their own ids.
#pragma once

#include <cstdint>

#include "Dialog.h"

class CWorksheetDlg : public CDialog {
public:
    CWorksheetDlg();
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    void OnPrint();
    void OnSavePdf();

    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    // What the boxes open with, and hold once Print or Save as PDF is
    // pressed with good values in every box.
    CString m_strCount = "4";
    int m_nSizeIndex = 4;     // size 5
    int m_nPerPageIndex = 2;  // 4 a page
    CString m_strFirst = "1";
    CString m_strTitle;
    BOOL m_bAnswers = TRUE;
    BOOL m_bNameLine = FALSE;
    CString m_strPaper;  // the paper's name, as Print Setup chose it

    int m_nCount = 0;
    int m_nSize = 0;
    int m_nPerPage = 0;
    uint32_t m_nFirst = 0;

private:
    // Takes the answer only when every box holds a good value; otherwise
    // says what is wanted and stays open.
    void Finish(int result);
};

constexpr int kMostWorksheetMazes = 500;
