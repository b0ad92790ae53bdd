// SPDX-License-Identifier: MIT
// The view: a window in the frame's client area that draws its document and
// takes part in printing and print preview.
#pragma once

#include "Doc.h"
#include "Wnd.h"

class CFrameWnd;

struct CPrintInfo {
    UINT GetMinPage() const { return m_nMinPage; }
    UINT GetMaxPage() const { return m_nMaxPage; }
    void SetMinPage(UINT n) { m_nMinPage = n; }
    void SetMaxPage(UINT n) { m_nMaxPage = n; }
    UINT GetFromPage() const { return m_nFromPage; }
    UINT GetToPage() const { return m_nToPage; }

    BOOL m_bDirect = FALSE;  // no Print dialog
    BOOL m_bPreview = FALSE;
    BOOL m_bContinuePrinting = TRUE;
    UINT m_nCurPage = 1;
    UINT m_nMinPage = 1;
    UINT m_nMaxPage = 0xFFFF;  // no page count set
    UINT m_nFromPage = 1;
    UINT m_nToPage = 0xFFFF;
    CRect m_rectDraw;
    void* m_pPrinter = nullptr;  // the platform's printer, set by DoPreparePrinting
};

class CView : public CWnd {
public:
    ~CView() override;

    CDocument* GetDocument() const { return m_pDocument; }
    CFrameWnd* GetParentFrame() const { return m_pFrame; }

    virtual void OnDraw(CDC* pDC) = 0;
    virtual void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr);
    virtual void OnInitialUpdate();
    virtual BOOL OnPreparePrinting(CPrintInfo* pInfo);
    virtual void OnBeginPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnEndPrinting(CDC* pDC, CPrintInfo* pInfo);
    virtual void OnPrint(CDC* pDC, CPrintInfo* pInfo);

    // The framework's printing commands, for a view's table to bind.
    // Print (ID_FILE_PRINT) or print at once without the dialog
    // (ID_FILE_PRINT_DIRECT).
    void OnFilePrint(UINT nID);
    void OnFilePrintPreview();
    BOOL DoPreparePrinting(CPrintInfo* pInfo);
    // What is printed, for the name of a print job and the title of a PDF
    // printed to a file, after the program's name.
    virtual CString GetPrintTitle() const { return CString(); }

    // The view's table first, then its document's.
    BOOL OnCmdMsg(UINT nID, CCmdUI* pUpdate) override;
    BOOL HasCommandHandler(UINT nID) const override;

    void OnPaint(CDC* pDC) override;

    // What assistive technology says of the view: a name, and a description
    // of what is on show. The frame reads them after every command and tick;
    // what must be heard at once, the view says.
    virtual CString GetAccessibleName() const { return CString(); }
    virtual CString GetAccessibleDescription() const { return CString(); }
    // Platform use: brings the widget's accessible text up to date.
    void UpdateAccessibleText();
    // Says text at once through a screen reader, if one is listening.
    void Say(const CString& text);

    // Platform use: called by the document template.
    BOOL Create(CFrameWnd* pFrame, CDocument* pDocument);

protected:
    CDocument* m_pDocument = nullptr;
    CFrameWnd* m_pFrame = nullptr;
};
