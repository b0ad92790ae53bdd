// SPDX-License-Identifier: MIT
// File > Worksheet: mazes so many a page with their answers, printed
// through the print dialog or saved as a PDF, drawn as the batch tool draws
// a worksheet: the same choices and numbers make the same pages.
#include "Documents.h"
#include "FileDialog.h"
#include "KindWords.h"
#include "Print.h"
#include "Translate.h"
#include "WinApp.h"
#include "WorksheetDlg.h"
#include "WorksheetPages.h"
#include "ZelView.h"
#include "resource.h"

namespace {

// Asks for the PDF's name; false when cancelled.
bool AskWorksheetName(CString& path) {
    CFileDialog dialog(FALSE, "pdf", path.c_str(), OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT,
                       AfxTr(N_("PDF Document (*.pdf)|*.pdf||")), nullptr);
    dialog.m_strTitle = AfxTr(N_("Save Worksheet"));
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    // Written on OK alone, so a cancelled dialog leaves the caller's suggested name as it was.
    path = dialog.GetPathName();
    return true;
}

}  // namespace

void CZelView::OnFileWorksheet() {
    CWorksheetDlg dlg;
    const PaperSize paper = AfxPrintSetupPaper();
    dlg.m_strPaper = paper == kLetterPaper ? "Letter" : "A4";
    // The combo box counts from 0 and sizes from kSmallestSize; Finish adds it back, so size 5 is
    // index 4 both ways.
    dlg.m_nSizeIndex = ShownSize() - kSmallestSize;
    if (m_bHaveMaze) {
        dlg.m_strFirst = std::to_string(m_maze.LastSeed());
    }
    const int answer = dlg.DoModal();
    // The two buttons end the dialog with their own ids; any other answer means the dialog was
    // left without a choice.
    if (answer != static_cast<int>(IDC_BUTTON_PRINT) &&
        answer != static_cast<int>(IDC_BUTTON_SAVE_PDF)) {
        return;
    }
    WorksheetChoices choices;
    choices.paper = paper;
    choices.perPage = dlg.m_nPerPage;
    choices.answers = dlg.m_bAnswers;
    choices.title = dlg.m_strTitle;
    choices.instructions = choices.title.empty() ? "" : kDefaultInstructions;
    choices.nameLine = dlg.m_bNameLine;
    // The kind is that of m_maze, not m_kind: a style picked since the last maze was made does not
    // reach the worksheet yet.
    const MazeKind kind = m_maze.Kind();
    std::vector<WorksheetMaze> mazes;
    for (int k = 0; k < dlg.m_nCount; k++) {
        // Mazes are numbered one after another in 32 bits, so a worksheet that starts at
        // 4294967295 goes on with 0.
        const uint32_t seed = dlg.m_nFirst + static_cast<uint32_t>(k);
        mazes.push_back({{MazeRingsOfSize(dlg.m_nSize), kind, seed},
                         AfxFormat(AfxTr(N_("size %d")), dlg.m_nSize) + KindWords(kind)});
    }
    CWindowGridMazes maker;
    CString error;
    if (answer == static_cast<int>(IDC_BUTTON_PRINT)) {
        const UINT pages = static_cast<UINT>(WorksheetPageCount(choices, mazes.size()));
        UINT from = 1, to = pages;
        if (!AfxAskToPrint(1, pages, from, to)) {
            return;
        }
        // The count is kept outside the block so that the wait cursor is gone before any message
        // box opens.
        int printed = 0;
        {
            CWaitCursor wait;
            printed = AfxPrintDocument(
                from, to,
                [&](CPageSink& sink) { return DrawWorksheet(choices, mazes, maker, sink, error); },
                error);
        }
        // A negative count means failure, with the reason in error; zero or more is told as the
        // number of pages printed.
        if (printed >= 0) {
            Say(AfxFormat(AfxTrPlural("Printed %d page", "Printed %d pages", printed), printed));
            return;
        }
        Say(AfxTr(N_("Not printed")));
        const CString text =
            AfxFormat(AfxTr(N_("The worksheet could not be printed.\n\n%s.")), error.c_str());
        MessageBox(text.c_str(), AfxGetAppName(), MB_ICONWARNING);
        return;
    }
    // Only a suggestion for the dialog, such as worksheet-size-5.pdf; AskWorksheetName replaces it
    // with the name chosen.
    CString path = "worksheet-size-" + std::to_string(dlg.m_nSize) + ".pdf";
    if (!AskWorksheetName(path)) {
        return;
    }
    bool written = false;
    {
        CWaitCursor wait;
        CPdfDocument pdf;
        // Open, draw and close run in that order and stop at the first failure, so error holds
        // that step's reason. Close counts too: without it the file is not reported as saved.
        written = pdf.Open(path.c_str(), paper, AfxTr(N_("Round mazes")), error) &&
                  DrawWorksheet(choices, mazes, maker, pdf, error) && pdf.Close(error);
    }
    if (written) {
        Say(AfxFormat(AfxTr("Saved as %s"), FileNameOf(path).c_str()));
        return;
    }
    Say(AfxTr("Not saved"));
    const CString text = AfxFormat(AfxTr(N_("The worksheet could not be saved as\n%s\n\n%s.")),
                                   path.c_str(), error.c_str());
    MessageBox(text.c_str(), AfxGetAppName(), MB_ICONWARNING);
}
