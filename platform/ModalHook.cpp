/*
 * Shows message boxes through one replaceable hook: when a hook is set, it receives the request
 * and its result is the answer, otherwise a Qt box runs until dismissed.
 */
#include "ModalHook.h"

#include <QMessageBox>

#include "resource.h"

namespace {

ModalHook& Hook() {
    static ModalHook hook;
    return hook;
}

}  // namespace

void AfxSetModalHook(ModalHook hook) {
    Hook() = std::move(hook);
}

const ModalHook& AfxGetModalHook() {
    return Hook();
}

// Without a hook the result is IDOK, however the box was closed.
int AfxShowMessageBox(QWidget* owner, const char* text, const char* caption, UINT nType) {
    if (Hook()) {
        ModalRequest request{ModalRequest::MessageBox, caption, text, nType};
        return Hook()(request);
    }
    QMessageBox box(owner);
    box.setWindowTitle(QString::fromUtf8(caption));
    box.setText(QString::fromUtf8(text));
    box.setIcon((nType & MB_ICONINFORMATION) ? QMessageBox::Information : QMessageBox::NoIcon);
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return IDOK;
}
