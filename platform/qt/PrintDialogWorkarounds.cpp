// SPDX-License-Identifier: MIT
#include "PrintDialogWorkarounds.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMetaObject>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTimer>

#include "Print.h"

// Looks up the dialog's inner widgets afresh on each call, and the functions below build on that:
// one puts a file name check before OK, one selects the last printer entry once the dialog is up,
// and CChosenPaper puts the paper back afterwards. A part that is not found leaves its change out.
PrintDialogParts PartsOf(QPrintDialog& dialog) {
    return {dialog.findChild<QDialogButtonBox*>(),
            dialog.findChild<QLineEdit*>(QStringLiteral("filename")),
            dialog.findChild<QComboBox*>(QStringLiteral("printers")),
            dialog.findChild<QPushButton*>(QStringLiteral("properties")),
            dialog.metaObject()->indexOfMethod("_q_checkFields()") >= 0};
}

void CheckFileBeforeAccepting(QPrintDialog& dialog) {
    const PrintDialogParts parts = PartsOf(dialog);
    if (!parts.buttons || !parts.fileName) {
        return;
    }
    QLineEdit* file = parts.fileName;
    // Qt's own handler must go first, or it would still run on OK beside the check below.
    QObject::disconnect(parts.buttons, &QDialogButtonBox::accepted, &dialog, nullptr);
    QObject::connect(parts.buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, file]() {
        if (file->isEnabled() && !AfxPrintFileAccepted(file->text())) {
            file->setFocus();
            return;
        }
        // Hands on to the check Qt's handler would have run; invokeMethod returns false where the
        // dialog has no such method, and then it is accepted directly.
        if (!QMetaObject::invokeMethod(&dialog, "_q_checkFields")) {
            dialog.accept();
        }
    });
}

void KeepFileChosenOnShow(QPrintDialog& dialog) {
    // A zero timer fires only when the event loop next runs.
    QTimer::singleShot(0, &dialog, [&dialog]() {
        QComboBox* printers = PartsOf(dialog).printers;
        if (printers && printers->count() > 1) {
            printers->setCurrentIndex(printers->count() - 1);
        }
    });
}

CChosenPaper::CChosenPaper(QPrintDialog& dialog, QPrinter& printer)
    : m_printer(printer), m_paper(printer.pageLayout().pageSize()) {
    if (QPushButton* properties = PartsOf(dialog).properties) {
        // The handler writes to this object, so it must outlive the dialog's last click.
        QObject::connect(properties, &QPushButton::clicked, &dialog,
                         [this]() { m_chosenInDialog = true; });
    }
}

void CChosenPaper::Restore() {
    if (!m_chosenInDialog && m_printer.outputFormat() == QPrinter::NativeFormat) {
        m_printer.setPageSize(m_paper);
    }
}
