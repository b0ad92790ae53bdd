// SPDX-License-Identifier: MIT
// The application: start-up, the command line, the document template, the
// message loop and the per-user settings.
#pragma once

#include <memory>

#include "CmdTarget.h"
#include "Doc.h"
#include "Frame.h"
#include "View.h"

struct ResourceTables;

class CCommandLineInfo {
public:
    enum { FileNew, FileOpen, FilePrint, FileNothing };
    virtual ~CCommandLineInfo() = default;
    virtual void ParseParam(const char* pszParam, BOOL bFlag, BOOL bLast);

    int m_nShellCommand = FileNew;
    CString m_strFileName;
};

class CSingleDocTemplate : public CCmdTarget {
public:
    CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                       const CRuntimeClass* pFrameClass, const CRuntimeClass* pViewClass);
    ~CSingleDocTemplate() override;
    const CRuntimeClass* GetRuntimeClass() const override { return nullptr; }

    // Creates the document, the frame and the view; with a path the document
    // is opened from it. Returns null when any part fails.
    CDocument* OpenDocumentFile(const char* lpszPathName);

    UINT m_nIDResource;
    const CRuntimeClass* m_pDocClass;
    const CRuntimeClass* m_pFrameClass;
    const CRuntimeClass* m_pViewClass;
    CDocument* m_pOnlyDoc = nullptr;
};

struct CPrinterChoice;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const char* lpszAppName = nullptr);
    ~CWinApp() override;
    const CRuntimeClass* GetRuntimeClass() const override { return nullptr; }

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    void SetRegistryKey(const char* lpszRegistryKey);
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void AddDocTemplate(CSingleDocTemplate* pTemplate);
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    int GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault);
    BOOL WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue);
    CString GetProfileString(const char* lpszSection, const char* lpszEntry,
                             const char* lpszDefault = "");
    BOOL WriteProfileString(const char* lpszSection, const char* lpszEntry, const char* lpszValue);

    void OnFileNew();
    void OnAppExit();
    void OnFilePrintSetup();
    static const AFX_MSGMAP messageMap;
    const AFX_MSGMAP* GetMessageMap() const override { return &messageMap; }

    CFrameWnd* m_pMainWnd = nullptr;
    CString m_pszAppName;
    CString m_pszRegistryKey;
    int m_nNumPreviewPages = 0;
    CSingleDocTemplate* m_pDocTemplate = nullptr;
    int m_nExitCode = 0;  // what the run ends with; set by AfxPostQuitMessage
    // False when the settings file is something else than a regular file
    // (a pipe would hold the program for ever): nothing is read or kept.
    bool m_bSettingsUsable = true;

    // Platform use.
    void SetCommandLine(int argc, char** argv);
    // Ends the run: destroys the main window and the template.
    void Shutdown();
    // The printer chosen in Print Setup; Print and Preview use it.
    std::unique_ptr<CPrinterChoice> m_pPrinterChoice;

private:
    int m_argc = 0;
    char** m_argv = nullptr;
};

CWinApp* AfxGetApp();
CFrameWnd* AfxGetMainWnd();
const char* AfxGetAppName();
// A string-table entry, empty when there is none.
CString AfxLoadString(UINT nID);
// The string as the table writes it, in no translation.
CString AfxLoadUntranslatedString(UINT nID);
const ResourceTables* AfxGetResources();
int AfxMessageBox(const char* lpszText, UINT nType = MB_OK);
// 1 when the desktop runs a high-contrast theme, else 0.
int AfxDesktopWantsHighContrast();
// Ends the message loop; the run's exit status is nExitCode.
void AfxPostQuitMessage(int nExitCode);

// The entry point: sets up the windowing system, runs InitInstance and the
// message loop.
int AfxWinMain(int argc, char** argv, const ResourceTables& resources);
// The resource tables, for tools that draw the program's pictures.
void AfxSetResources(const ResourceTables* pResources);
// Sets up the windowing system without a message loop (tests, tools).
void AfxWinInit(int argc, char** argv, const ResourceTables& resources);
