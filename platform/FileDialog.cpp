/*
 * Asks for a file name with Qt's file dialog, and shows a busy cursor during long work. DoModal
 * builds the dialog from the constructor's values and runs it through AfxRunModal. The answer
 * comes from the dialog, or from the request when a hook is installed, and must pass AfxNameOnDisk
 * before IDOK is returned.
 */
#include "FileDialog.h"

#include <QApplication>
#include <QFileDialog>

#include "AfxIds.h"
#include "FileNames.h"
#include "Frame.h"
#include "ModalHook.h"
#include "WinApp.h"
#include "WindowSystem.h"
#include "WndImpl.h"

// The parent argument is ignored, as DoModal uses the main window; null strings are stored as
// empty ones.
CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd*)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""),
      m_dwFlags(dwFlags),
      m_strFilter(lpszFilter ? lpszFilter : "") {}

int CFileDialog::DoModal() {
    CFrameWnd* main = AfxGetMainWnd();
    QFileDialog dialog(main ? main->GetImpl()->widget.data() : nullptr);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setWindowTitle(m_bOpenFileDialog ? "Open" : "Save As");
    dialog.setDefaultSuffix(QString::fromStdString(m_strDefExt));
    if (!(m_dwFlags & OFN_OVERWRITEPROMPT)) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    // A name with wildcards lists the matching files, as typed into the box.
    const QString initial = QString::fromStdString(m_strFileName);
    if (initial.contains('*') || initial.contains('?')) {
        dialog.setNameFilter(initial);
    } else if (!initial.isEmpty()) {
        dialog.selectFile(initial);
    }
    ModalRequest request(ModalRequest::FileDialog, dialog.windowTitle().toStdString());
    // Noted before the dialog runs, because it decides afterwards where the path is read from.
    const bool answeredByHook = static_cast<bool>(AfxGetModalHook());
    if (AfxRunModal(request, dialog) != IDOK) {
        return IDCANCEL;
    }
    QString path;
    if (answeredByHook) {
        // A typed name gets the default extension, as the dialog gives it.
        path = QString::fromStdString(request.path);
        // With the default extension "txt", "maze" becomes "maze.txt", while "maze.svg" is left
        // alone.
        if (!m_strDefExt.empty() && QFileInfo(path).suffix().isEmpty()) {
            path += '.' + QString::fromStdString(m_strDefExt);
        }
    } else if (!dialog.selectedFiles().isEmpty()) {
        path = dialog.selectedFiles().first();
    } else {
        return IDCANCEL;
    }
    CString error;
    if (!AfxNameOnDisk(path, m_strPathName, error)) {
        AfxMessageBox(error.c_str(), MB_OK | MB_ICONEXCLAMATION);
        return IDCANCEL;
    }
    return IDOK;
}

// Qt stacks override cursors, so nested objects keep the wait cursor until the outermost one is
// destroyed.
CWaitCursor::CWaitCursor() {
    if (qApp) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        // The work that follows keeps the event loop from sending it.
        AfxFlushWindowSystem();
    }
}

CWaitCursor::~CWaitCursor() {
    if (qApp) {
        QApplication::restoreOverrideCursor();
    }
}
