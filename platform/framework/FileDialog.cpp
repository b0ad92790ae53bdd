// SPDX-License-Identifier: MIT
#include "FileDialog.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileIconProvider>
#include <QMimeDatabase>

#include "AfxIds.h"
#include "FileNames.h"
#include "Frame.h"
#include "ModalHook.h"
#include "Translate.h"
#include "WinApp.h"
#include "WindowSystem.h"
#include "WndImpl.h"

CFileDialog::CFileDialog(BOOL bOpenFileDialog, const char* lpszDefExt, const char* lpszFileName,
                         DWORD dwFlags, const char* lpszFilter, CWnd*)
    : m_bOpenFileDialog(bOpenFileDialog),
      m_strDefExt(lpszDefExt ? lpszDefExt : ""),
      m_strFileName(lpszFileName ? lpszFileName : ""),
      m_dwFlags(dwFlags),
      m_strFilter(lpszFilter ? lpszFilter : "") {}

namespace {

// Qt's dialog names a file's type, and picks its icon, by reading the start
// of the file when its name says nothing; a file of /proc that waits for data
// (kmsg) would then hold the program for ever. Types come from names alone.
class NameOnlyIconProvider : public QFileIconProvider {
public:
    using QFileIconProvider::icon;
    QIcon icon(const QFileInfo& info) const override {
        if (!info.isFile()) {
            return QFileIconProvider::icon(info);
        }
        const QMimeType mime = TypeOf(info);
        const QIcon file = QFileIconProvider::icon(QAbstractFileIconProvider::File);
        return QIcon::fromTheme(mime.iconName(), QIcon::fromTheme(mime.genericIconName(), file));
    }
    QString type(const QFileInfo& info) const override {
        return info.isFile() ? TypeOf(info).comment() : QFileIconProvider::type(info);
    }

private:
    static QMimeType TypeOf(const QFileInfo& info) {
        return QMimeDatabase().mimeTypeForFile(info, QMimeDatabase::MatchExtension);
    }
};

// The file types of a filter string, "Name (*.ext)|*.ext|...||", as the
// dialog's list of types; a type chosen there gives a typed name its
// extension.
void OfferFileTypes(QFileDialog& dialog, const CString& filter) {
    const QStringList parts = QString::fromStdString(filter).split('|', Qt::SkipEmptyParts);
    QStringList types, extensions;
    for (int i = 0; i + 1 < parts.size(); i += 2) {
        const QString patterns = QString(parts[i + 1]).replace(';', ' ');
        types << (parts[i].contains('(') ? parts[i] : parts[i] + " (" + patterns + ")");
        extensions << QFileInfo(patterns.section(' ', 0, 0)).suffix();
    }
    if (types.isEmpty()) {
        return;
    }
    dialog.setNameFilters(types);
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                     [&dialog, types, extensions](const QString& chosen) {
                         const qsizetype i = types.indexOf(chosen);
                         if (i >= 0 && !extensions[i].isEmpty() && extensions[i] != "*") {
                             dialog.setDefaultSuffix(extensions[i]);
                         }
                     });
}

}  // namespace

int CFileDialog::DoModal() {
    CFrameWnd* main = AfxGetMainWnd();
    NameOnlyIconProvider icons;
    QFileDialog dialog(main ? main->GetImpl()->widget.data() : nullptr);
    dialog.setIconProvider(&icons);
    dialog.setAcceptMode(m_bOpenFileDialog ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_bOpenFileDialog ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setWindowTitle(
        !m_strTitle.empty()
            ? QString::fromStdString(m_strTitle)
            : QString::fromUtf8(AfxTr(m_bOpenFileDialog ? N_("Open") : N_("Save As"))));
    dialog.setDefaultSuffix(QString::fromStdString(m_strDefExt));
    OfferFileTypes(dialog, m_strFilter);
    if (!(m_dwFlags & OFN_OVERWRITEPROMPT)) {
        dialog.setOption(QFileDialog::DontConfirmOverwrite);
    }
    // The dialog opens in the folder a file was last chosen in, as the
    // desktop's own dialogs do, while it is still there.
    CWinApp* app = AfxGetApp();
    const QString lastFolder =
        app ? QString::fromStdString(app->GetProfileString("File Dialog", "Folder", ""))
            : QString();
    if (!lastFolder.isEmpty() && QFileInfo(lastFolder).isDir()) {
        dialog.setDirectory(lastFolder);
    }
    // A name with wildcards lists the matching files, as typed into the box.
    const QString initial = QString::fromStdString(m_strFileName);
    if (initial.contains('*') || initial.contains('?')) {
        dialog.setNameFilter(initial);
    } else if (!initial.isEmpty()) {
        dialog.selectFile(initial);
    }
    ModalRequest request(ModalRequest::FileDialog, dialog.windowTitle().toStdString());
    const bool answeredByHook = static_cast<bool>(AfxGetModalHook());
    if (AfxRunModal(request, dialog) != IDOK) {
        return IDCANCEL;
    }
    QString path;
    if (answeredByHook) {
        // A typed name gets the default extension, as the dialog gives it.
        path = QString::fromStdString(request.path);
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
    if (app) {
        app->WriteProfileString("File Dialog", "Folder",
                                QFileInfo(path).absolutePath().toStdString().c_str());
    }
    return IDOK;
}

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
