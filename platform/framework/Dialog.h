// SPDX-License-Identifier: MIT
// Dialogs built from templates in dialog units, with data exchange.
#pragma once

#include "Wnd.h"

class CDialog;

class CDataExchange {
public:
    CDataExchange(CDialog* pDlgWnd, BOOL bSaveAndValidate)
        : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}
    BOOL m_bSaveAndValidate;
    CDialog* m_pDlgWnd;
};

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value);
// Whether a check box is ticked.
void DDX_Check(CDataExchange* pDX, int nIDC, BOOL& checked);
// The choice of a drop-down list, by its place in the list.
void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index);

class CDialog : public CWnd {
public:
    explicit CDialog(UINT nIDTemplate, CWnd* pParentWnd = nullptr);
    ~CDialog() override;
    const CRuntimeClass* GetRuntimeClass() const override { return nullptr; }

    virtual int DoModal();
    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual void OnOK();
    virtual void OnCancel();
    BOOL UpdateData(BOOL bSaveAndValidate = TRUE);
    void EndDialog(int nResult);

    int GetDlgItemText(int nID, CString& rString) const;
    void SetDlgItemText(int nID, const char* lpszString);
    BOOL IsDlgButtonChecked(int nID) const;
    void CheckDlgButton(int nID, BOOL bCheck);
    // A drop-down list's choice, from 0; -1 where there is none.
    int GetDlgItemIndex(int nID) const;
    void SetDlgItemIndex(int nID, int index);
    // A button was pressed: OK, Cancel, or a command for the dialog's table.
    void OnButton(UINT nID);

    UINT m_nIDTemplate;

private:
    bool Build();
    int m_nResult = -1;
};
