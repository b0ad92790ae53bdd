// SPDX-License-Identifier: MIT
// The program reaches into Qt's own print dialog for a few of its parts (to
// check a file before the dialog opens it, to keep a file chosen in Print
// Setup, to know whether a paper was chosen in the queue's properties). Qt
// names them itself and may rename them: this fails as soon as the Qt in use
// has not one of them, before a person meets a dialog that no longer does
// what it should.
#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QPrinter>

#include "PrintDialogWorkarounds.h"

namespace {

TEST(PrintDialogParts, QtsPrintDialogHasEveryPartTheProgramReachesFor) {
    for (const QPrinter::OutputFormat format : {QPrinter::NativeFormat, QPrinter::PdfFormat}) {
        SCOPED_TRACE(format);
        QPrinter printer;
        printer.setOutputFormat(format);
        if (format == QPrinter::PdfFormat) {
            printer.setOutputFileName(QStringLiteral("/tmp/print-dialog-parts.pdf"));
        }
        QPrintDialog dialog(&printer);
        const PrintDialogParts parts = PartsOf(dialog);
        EXPECT_NE(parts.buttons, nullptr);
        EXPECT_NE(parts.fileName, nullptr);
        EXPECT_NE(parts.printers, nullptr);
        EXPECT_NE(parts.properties, nullptr);
        EXPECT_TRUE(parts.checksFields);
    }
}

}  // namespace
