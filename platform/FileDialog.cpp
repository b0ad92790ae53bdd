#include "FileDialog.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QFileDialog>
#include <cerrno>
#include <cstdlib>
#include <cstring>

#include "Frame.h"
#include "ModalHook.h"
#include "WinApp.h"
#include "WndImpl.h"
#include "resource.h"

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
    if (AfxGetModalHook()) {
        ModalRequest request(ModalRequest::FileDialog, dialog.windowTitle().toStdString());
        request.widget = &dialog;
        const int result = AfxGetModalHook()(request);
        if (result == IDOK) {
            QString path = QString::fromStdString(request.path);
            if (!m_strDefExt.empty() && QFileInfo(path).suffix().isEmpty()) {
                path += '.' + QString::fromStdString(m_strDefExt);
            }
            m_strPathName = path.toStdString();
        }
        return result;
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return IDCANCEL;
    }
    m_strPathName = dialog.selectedFiles().first().toStdString();
    return IDOK;
}

CWaitCursor::CWaitCursor() {
    if (qApp) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
    }
}

CWaitCursor::~CWaitCursor() {
    if (qApp) {
        QApplication::restoreOverrideCursor();
    }
}

CAtomicFile::~CAtomicFile() {
    Abort();
}

std::FILE* CAtomicFile::Open(const char* lpszPathName) {
    Abort();
    m_strPath = lpszPathName;
    m_strTemp = m_strPath + ".XXXXXX";
    const int fd = mkstemp(m_strTemp.data());
    if (fd < 0) {
        m_strError = std::strerror(errno);
        m_strTemp.clear();
        return nullptr;
    }
    // Readable as a newly created file would be.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    m_file = fdopen(fd, "wb");
    if (!m_file) {
        m_strError = std::strerror(errno);
        close(fd);
        unlink(m_strTemp.c_str());
        m_strTemp.clear();
    }
    return m_file;
}

BOOL CAtomicFile::Commit() {
    if (!m_file) {
        return FALSE;
    }
    bool ok = !std::ferror(m_file) && std::fflush(m_file) == 0 && fsync(fileno(m_file)) == 0;
    if (!ok) {
        m_strError = std::strerror(errno ? errno : EIO);
    }
    if (std::fclose(m_file) != 0 && ok) {
        ok = false;
        m_strError = std::strerror(errno);
    }
    m_file = nullptr;
    if (ok && std::rename(m_strTemp.c_str(), m_strPath.c_str()) != 0) {
        ok = false;
        m_strError = std::strerror(errno);
    }
    if (!ok) {
        unlink(m_strTemp.c_str());
    }
    m_strTemp.clear();
    return ok;
}

void CAtomicFile::Abort() {
    if (m_file) {
        std::fclose(m_file);
        m_file = nullptr;
    }
    if (!m_strTemp.empty()) {
        unlink(m_strTemp.c_str());
        m_strTemp.clear();
    }
}
