// SPDX-License-Identifier: MIT
// Every modal window the program opens passes here, so that tests can answer
// it instead of a person.
#pragma once

#include <functional>
#include <utility>

#include "AfxTypes.h"

class QDialog;
class QWidget;
class CDialog;

struct ModalRequest {
    enum Kind { MessageBox, Dialog, FileDialog, PrintDialog, PrintSetup, PrintPreview };
    ModalRequest(Kind k, CString cap, CString txt = CString(), UINT t = 0)
        : kind(k), caption(std::move(cap)), text(std::move(txt)), type(t) {}
    Kind kind;
    CString caption;
    CString text;   // message box text
    UINT type = 0;  // message box style
    CDialog* dialog = nullptr;
    // File dialog: the name a hook answers with, as the dialog would return
    // it. Qt's dialog cannot be led into a folder whose name it cannot show.
    CString path;
    QWidget* widget = nullptr;  // the modal window, built and filled
};

// With a hook set, modal windows are built but not shown: the hook answers.
using ModalHook = std::function<int(ModalRequest&)>;
void AfxSetModalHook(ModalHook hook);
const ModalHook& AfxGetModalHook();

// Runs a built dialog modally, or hands it to the hook: the hook's answer, or
// IDOK when the person accepted the dialog and IDCANCEL when not.
int AfxRunModal(ModalRequest& request, QDialog& dialog);

// How a message box style looks: its icon and its buttons.
struct MessageBoxLook {
    int icon;     // QMessageBox::Icon
    int buttons;  // QMessageBox::StandardButtons
};
MessageBoxLook AfxMessageBoxLook(UINT nType);
// The command id a pressed standard button answers with.
int AfxMessageBoxResult(int standardButton);

int AfxShowMessageBox(QWidget* owner, const char* text, const char* caption, UINT nType);
