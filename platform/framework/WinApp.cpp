// SPDX-License-Identifier: MIT
#include "WinApp.h"

#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QSettings>
#include <QStandardPaths>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "AfxIds.h"
#include "AtomicFile.h"
#include "FocusMarkStyle.h"
#include "Frame.h"
#include "ModalHook.h"
#include "Print.h"
#include "PrintPreview.h"
#include "PrintSetupDialog.h"
#include "PrinterChoice.h"
#include "ResourceLookup.h"
#include "ResourceTypes.h"
#include "StandardStreams.h"
#include "ToolkitTranslations.h"
#include "WndImpl.h"

namespace {

// The one application object.
CWinApp* g_pApp = nullptr;

}  // namespace

CWinApp* AfxGetApp() {
    return g_pApp;
}

CFrameWnd* AfxGetMainWnd() {
    return g_pApp ? g_pApp->m_pMainWnd : nullptr;
}

const char* AfxGetAppName() {
    return g_pApp ? g_pApp->m_pszAppName.c_str() : "";
}

int AfxMessageBox(const char* lpszText, UINT nType) {
    CFrameWnd* main = AfxGetMainWnd();
    return AfxShowMessageBox(main ? main->GetImpl()->widget.data() : nullptr, lpszText,
                             AfxGetAppName(), nType);
}

int AfxDesktopWantsHighContrast() {
    // The desktops name their high-contrast themes so ("HighContrast",
    // "HighContrastInverse"), and pass the theme to programs in GTK_THEME.
    return qEnvironmentVariable("GTK_THEME")
                   .contains(QStringLiteral("HighContrast"), Qt::CaseInsensitive)
               ? 1
               : 0;
}

void AfxIdleUpdate() {
    if (CFrameWnd* frame = AfxGetMainWnd()) {
        frame->OnIdleUpdate();
    }
}

// ---- Command line --------------------------------------------------------

void CCommandLineInfo::ParseParam(const char* pszParam, BOOL bFlag, BOOL) {
    if (bFlag) {
        if (std::strcmp(pszParam, "p") == 0 || std::strcmp(pszParam, "P") == 0) {
            m_nShellCommand = FilePrint;
        }
        return;
    }
    if (m_strFileName.empty()) {
        m_strFileName = pszParam;
        if (m_nShellCommand == FileNew) {
            m_nShellCommand = FileOpen;
        }
    }
}

// ---- Document template ---------------------------------------------------

CSingleDocTemplate::CSingleDocTemplate(UINT nIDResource, const CRuntimeClass* pDocClass,
                                       const CRuntimeClass* pFrameClass,
                                       const CRuntimeClass* pViewClass)
    : m_nIDResource(nIDResource),
      m_pDocClass(pDocClass),
      m_pFrameClass(pFrameClass),
      m_pViewClass(pViewClass) {}

CSingleDocTemplate::~CSingleDocTemplate() = default;

CDocument* CSingleDocTemplate::OpenDocumentFile(const char* lpszPathName) {
    auto* doc = dynamic_cast<CDocument*>(m_pDocClass->CreateObject());
    auto* frame = dynamic_cast<CFrameWnd*>(m_pFrameClass->CreateObject());
    if (!doc || !frame) {
        delete doc;
        delete frame;
        return nullptr;
    }
    CCreateContext context{m_pViewClass, doc};
    if (!frame->LoadFrame(m_nIDResource, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE, &context)) {
        delete frame;  // its view goes with it
        delete doc;
        return nullptr;
    }
    const BOOL ok = lpszPathName ? doc->OnOpenDocument(lpszPathName) : doc->OnNewDocument();
    if (!ok) {
        m_pOnlyDoc = doc;
        frame->DestroyWindow();
        m_pOnlyDoc = nullptr;
        return nullptr;
    }
    m_pOnlyDoc = doc;
    CWinApp* app = AfxGetApp();
    if (app && !app->m_pMainWnd) {
        app->m_pMainWnd = frame;
    }
    frame->InitialUpdateFrame(doc, FALSE);
    return doc;
}

// ---- Application ---------------------------------------------------------

const AFX_MSGMAP_ENTRY kAppEntries[] = {
    ON_COMMAND(ID_FILE_NEW, &CWinApp::OnFileNew),
    ON_COMMAND(ID_APP_EXIT, &CWinApp::OnAppExit),
    ON_COMMAND(ID_FILE_PRINT_SETUP, &CWinApp::OnFilePrintSetup),
};
const AFX_MSGMAP CWinApp::messageMap = {&CCmdTarget::messageMap, kAppEntries,
                                        std::size(kAppEntries)};

CWinApp::CWinApp(const char* lpszAppName) : m_pPrinterChoice(std::make_unique<CPrinterChoice>()) {
    if (lpszAppName) {
        m_pszAppName = lpszAppName;
    }
    g_pApp = this;
}

CWinApp::~CWinApp() {
    Shutdown();
    if (g_pApp == this) {
        g_pApp = nullptr;
    }
}

BOOL CWinApp::InitInstance() {
    return TRUE;
}

int CWinApp::ExitInstance() {
    return m_nExitCode;
}

void AfxPostQuitMessage(int nExitCode) {
    if (g_pApp) {
        g_pApp->m_nExitCode = nExitCode;
    }
    if (QCoreApplication::instance()) {
        QCoreApplication::exit(nExitCode);
    }
}

void CWinApp::SetCommandLine(int argc, char** argv) {
    m_argc = argc;
    m_argv = argv;
    if (m_pszAppName.empty()) {
        m_pszAppName = AfxLoadString(AFX_IDS_APP_TITLE);
    }
}

void CWinApp::SetRegistryKey(const char* lpszRegistryKey) {
    m_pszRegistryKey = lpszRegistryKey;
    QCoreApplication::setOrganizationName(QString::fromUtf8(lpszRegistryKey));
    // Screen readers list the program by this name; the settings stay under
    // the application's own, where users have them.
    const ResourceTables* res = AfxGetResources();
    QCoreApplication::setApplicationName(
        QString::fromUtf8(res && res->identity.name ? res->identity.name : m_pszAppName.c_str()));
    // Where the settings are kept, looked at before anything opens it.
    const QByteArray path =
        QFile::encodeName(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                          '/' + QCoreApplication::organizationName() + '/' +
                          QString::fromStdString(m_pszAppName) + QStringLiteral(".conf"));
    struct stat st;
    m_bSettingsUsable = stat(path.constData(), &st) != 0 || S_ISREG(st.st_mode);
    if (!m_bSettingsUsable) {
        std::fprintf(stderr, "%s: %s is not a regular file: settings are neither read nor kept\n",
                     m_pszAppName.c_str(), path.constData());
    }
}

namespace {

// A setting's name: its section and entry, as the registry key had them.
QString ProfileKey(const char* lpszSection, const char* lpszEntry) {
    return QString::fromUtf8(lpszSection) + '/' + QString::fromUtf8(lpszEntry);
}

BOOL WriteSetting(const CString& app, const QString& key, const QVariant& value) {
    QSettings settings(QCoreApplication::organizationName(), QString::fromStdString(app));
    settings.setValue(key, value);
    settings.sync();
    return settings.status() == QSettings::NoError;
}

}  // namespace

int CWinApp::GetProfileInt(const char* lpszSection, const char* lpszEntry, int nDefault) {
    if (m_pszRegistryKey.empty() || !m_bSettingsUsable) {
        return nDefault;
    }
    return QSettings(QCoreApplication::organizationName(), QString::fromStdString(m_pszAppName))
        .value(ProfileKey(lpszSection, lpszEntry), nDefault)
        .toInt();
}

BOOL CWinApp::WriteProfileInt(const char* lpszSection, const char* lpszEntry, int nValue) {
    return !m_pszRegistryKey.empty() && m_bSettingsUsable &&
           WriteSetting(m_pszAppName, ProfileKey(lpszSection, lpszEntry), nValue);
}

CString CWinApp::GetProfileString(const char* lpszSection, const char* lpszEntry,
                                  const char* lpszDefault) {
    if (m_pszRegistryKey.empty() || !m_bSettingsUsable) {
        return lpszDefault;
    }
    return QSettings(QCoreApplication::organizationName(), QString::fromStdString(m_pszAppName))
        .value(ProfileKey(lpszSection, lpszEntry), QString::fromUtf8(lpszDefault))
        .toString()
        .toStdString();
}

BOOL CWinApp::WriteProfileString(const char* lpszSection, const char* lpszEntry,
                                 const char* lpszValue) {
    return !m_pszRegistryKey.empty() && m_bSettingsUsable &&
           WriteSetting(m_pszAppName, ProfileKey(lpszSection, lpszEntry),
                        QString::fromUtf8(lpszValue));
}

void CWinApp::LoadStdProfileSettings(UINT) {
    // Reads only; nothing is written here.
    m_nNumPreviewPages = GetProfileInt("Settings", "PreviewPages", 0);
}

void CWinApp::AddDocTemplate(CSingleDocTemplate* pTemplate) {
    delete m_pDocTemplate;
    m_pDocTemplate = pTemplate;
}

namespace {

// "-p" or "/p". Any other argument that starts with a slash is a path, even
// one made of letters only ("/tmp"); a dash starts an option, as on every
// Linux command line, and options the program does not know are passed by.
bool IsFlag(const char* arg) {
    if (arg[0] == '-') {
        return arg[1] != '\0';
    }
    return arg[0] == '/' && (arg[1] == 'p' || arg[1] == 'P') && arg[2] == '\0';
}

}  // namespace

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo) {
    for (int i = 1; i < m_argc; i++) {
        const char* arg = m_argv[i];
        const bool flag = IsFlag(arg);
        // An option passed by is named, so that a mistyped one is not lost
        // without a word; the window opens all the same.
        if (flag && std::strcmp(arg + 1, "p") != 0 && std::strcmp(arg + 1, "P") != 0) {
            const char* name = std::strrchr(m_argv[0], '/');
            std::fprintf(stderr, "%s: unknown option %s, ignored\n", name ? name + 1 : m_argv[0],
                         arg);
        }
        rCmdInfo.ParseParam(flag ? arg + 1 : arg, flag, i == m_argc - 1);
    }
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo) {
    switch (rCmdInfo.m_nShellCommand) {
        case CCommandLineInfo::FileNew:
            OnCmdMsg(ID_FILE_NEW, nullptr);
            return m_pMainWnd != nullptr;
        case CCommandLineInfo::FileOpen:
            if (!m_pDocTemplate ||
                !m_pDocTemplate->OpenDocumentFile(rCmdInfo.m_strFileName.c_str())) {
                m_nExitCode = 1;  // the file named could not be opened
                return FALSE;
            }
            return TRUE;
        case CCommandLineInfo::FilePrint: {
            const char* path =
                rCmdInfo.m_strFileName.empty() ? nullptr : rCmdInfo.m_strFileName.c_str();
            if (!m_pDocTemplate || !m_pDocTemplate->OpenDocumentFile(path)) {
                m_nExitCode = 1;  // nothing was printed
                return FALSE;
            }
            m_pMainWnd->OnCommand(ID_FILE_PRINT_DIRECT);
            // Printing from the command line ends the run once printed.
            m_pMainWnd->DestroyWindow();
            return FALSE;
        }
        default:
            return TRUE;
    }
}

void CWinApp::OnFileNew() {
    if (m_pDocTemplate && !m_pDocTemplate->m_pOnlyDoc) {
        m_pDocTemplate->OpenDocumentFile(nullptr);
    } else if (m_pDocTemplate && m_pDocTemplate->m_pOnlyDoc) {
        m_pDocTemplate->m_pOnlyDoc->OnNewDocument();
    }
}

void CWinApp::OnAppExit() {
    // Exit is chosen from the frame's own menu: the frame closes after it.
    if (m_pMainWnd) {
        m_pMainWnd->PostClose();
    }
}

void CWinApp::Shutdown() {
    if (m_pMainWnd) {
        m_pMainWnd->DestroyWindow();
    }
    delete m_pDocTemplate;
    m_pDocTemplate = nullptr;
}

void AfxWinInit(int argc, char** argv, const ResourceTables& resources) {
    AfxSetResources(&resources);
    if (!QCoreApplication::instance()) {
        static int s_argc = argc;
        new QApplication(s_argc, argv);
    }
    AfxLoadToolkitTranslations();
    if (!dynamic_cast<FocusMarkStyle*>(QApplication::style())) {
        QApplication::setStyle(new FocusMarkStyle);
    }
    // Desktops match the window to its desktop entry by this name.
    QGuiApplication::setDesktopFileName(QString::fromUtf8(resources.identity.desktopId));
    if (g_pApp) {
        g_pApp->m_nExitCode = 0;
        g_pApp->SetCommandLine(argc, argv);
    }
}

int AfxWinMain(int argc, char** argv, const ResourceTables& resources) {
    // Before anything is opened: a closed standard stream must not become a
    // saved file that messages are then written into.
    if (!AfxEnsureStandardStreams()) {
        return 1;
    }
    CAtomicFile::NewFileMode();  // the umask read before Qt starts its threads
    // A file size limit fails a write, which is then reported, instead of
    // killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication qapp(argc, argv);
    AfxWinInit(argc, argv, resources);
    CWinApp* app = AfxGetApp();
    if (!app || !app->InitInstance()) {
        if (app) {
            app->Shutdown();
        }
        return app ? app->ExitInstance() : 1;
    }
    QApplication::exec();
    const int code = app->ExitInstance();
    app->Shutdown();
    return code;
}

void CWinApp::OnFilePrintSetup() {
    QPrinter& printer = AfxPrinter();
    CFrameWnd* frame = AfxGetMainWnd();
    CPrintSetupDialog dialog(printer, m_pPrinterChoice->listPrinters(),
                             frame ? frame->GetImpl()->widget.data() : nullptr);
    ModalRequest request{ModalRequest::PrintSetup, "Print Setup", "", 0};
    if (AfxRunModal(request, dialog) == IDOK) {
        dialog.ApplyTo(printer);
        // A preview on show is drawn again on the paper now chosen.
        if (CPreviewView* preview = frame ? frame->GetPreview() : nullptr) {
            preview->GetPageWidget()->updatePreview();
        }
    }
}
