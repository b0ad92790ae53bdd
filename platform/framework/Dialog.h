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
    // A button was pressed: OK, Cancel, or a command for the dialog's table.
    void OnButton(UINT nID);

    UINT m_nIDTemplate;

private:
    bool Build();
    int m_nResult = -1;
};
