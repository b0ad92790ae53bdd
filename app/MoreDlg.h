// SPDX-License-Identifier: MIT
// The Web Page dialog: the product's addresses and two browser buttons.
#pragma once

#include "Dialog.h"

class CMoreDlg : public CDialog {
public:
    CMoreDlg();
    void DoDataExchange(CDataExchange* pDX) override;
    void OnButtonMsie();
    void OnButtonChrome();

    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    CString m_strUrl1;
    CString m_strUrl2;
    CString m_strEmail;
};
