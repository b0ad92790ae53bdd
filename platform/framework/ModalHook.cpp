// SPDX-License-Identifier: MIT
#include "ModalHook.h"

#include <QDialog>
#include <QMessageBox>

#include "AfxIds.h"
#include "ComboNames.h"

namespace {

// The function-local static is built on the first call, so a hook can be set even while other
// files' globals are still being initialised. It starts empty, which tests as false.
ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}

}  // namespace

// Passing an empty ModalHook brings the real windows back.
void AfxSetModalHook(ModalHook hook) {
    Hook() = std::move(hook);
}

const ModalHook& AfxGetModalHook() {
    return Hook();
}

int AfxRunModal(ModalRequest& request, QDialog& dialog) {
    // Done ahead of the hook test, so a hook meets the same combo names as a person.
    AfxNameCombosByChoice(&dialog);
    if (Hook()) {
        request.widget = &dialog;
        return Hook()(request);
    }
    // Any result but Accepted, such as Escape, counts as cancelling.
    return dialog.exec() == QDialog::Accepted ? IDOK : IDCANCEL;
}

MessageBoxLook AfxMessageBoxLook(UINT nType) {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    // Icon and buttons are masked out separately: MB_YESNO | MB_ICONQUESTION gives Question with
    // Yes and No. Unlisted values keep no icon, or Ok alone.
    switch (nType & MB_ICONMASK) {
        case MB_ICONSTOP:
            icon = QMessageBox::Critical;
            break;
        case MB_ICONQUESTION:
            icon = QMessageBox::Question;
            break;
        case MB_ICONEXCLAMATION:
            icon = QMessageBox::Warning;
            break;
        case MB_ICONINFORMATION:
            icon = QMessageBox::Information;
            break;
    }
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    switch (nType & MB_TYPEMASK) {
        case MB_OKCANCEL:
            buttons = QMessageBox::Ok | QMessageBox::Cancel;
            break;
        case MB_YESNO:
            buttons = QMessageBox::Yes | QMessageBox::No;
            break;
    }
    return {icon, static_cast<int>(buttons.toInt())};
}

int AfxMessageBoxResult(int standardButton) {
    switch (standardButton) {
        case QMessageBox::Cancel:
            return IDCANCEL;
        case QMessageBox::Yes:
            return IDYES;
        case QMessageBox::No:
            return IDNO;
        // A button added to AfxMessageBoxLook needs its case here, or it answers IDOK.
        default:
            return IDOK;
    }
}

int AfxShowMessageBox(QWidget* owner, const char* text, const char* caption, UINT nType) {
    if (Hook()) {
        // No box is built, so widget stays null; the hook must answer with a command id such as
        // IDYES, which is returned unconverted.
        ModalRequest request{ModalRequest::MessageBox, caption, text, nType};
        return Hook()(request);
    }
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromUtf8(caption));
    box.setText(QString::fromUtf8(text));
    const MessageBoxLook look = AfxMessageBoxLook(nType);
    box.setIcon(static_cast<QMessageBox::Icon>(look.icon));
    box.setStandardButtons(QMessageBox::StandardButtons::fromInt(look.buttons));
    return AfxMessageBoxResult(box.exec());
}
