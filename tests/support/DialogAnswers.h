// SPDX-License-Identifier: MIT
// Answers for the program's modal windows, given the way a person gives
// them: in the dialog itself, which the program then reads as it reads a
// person's answer.
#pragma once

#include <QPrintDialog>
#include <QPrinter>
#include <string>

#include "AfxIds.h"
#include "ModalHook.h"

// The file dialog answered with a name, as if typed into it; an empty name
// cancels it.
inline int AnswerFileDialog(ModalRequest& r, const std::string& path) {
    r.path = path;
    return path.empty() ? IDCANCEL : IDOK;
}

// The print dialog answered with a range of pages, or all of them (0).
inline int AnswerPrintDialog(ModalRequest& r, int fromPage, int toPage, int answer = IDOK) {
    auto* dialog = qobject_cast<QPrintDialog*>(r.widget);
    if (dialog && fromPage > 0) {
        dialog->printer()->setPrintRange(QPrinter::PageRange);
        dialog->printer()->setFromTo(fromPage, toPage);
    }
    return answer;
}
