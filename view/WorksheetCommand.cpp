// SPDX-License-Identifier: MIT
// File > Worksheet: mazes so many a page with their answers, printed
// through the print dialog or saved as a PDF, drawn as the batch tool draws
// a worksheet: the same choices and numbers make the same pages.
#include "Documents.h"
#include "FileDialog.h"
#include "MazeStyle.h"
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
                       "PDF Document (*.pdf)|*.pdf||", nullptr);
    dialog.m_strTitle = "Save Worksheet";
    if (dialog.DoModal() != IDOK) {
        return false;
    }
    path = dialog.GetPathName();
    return true;
}

}  // namespace

void CZelView::OnFileWorksheet() {
    CWorksheetDlg dlg;
    const PaperSize paper = AfxPrintSetupPaper();
    dlg.m_strPaper = paper == kLetterPaper ? "Letter" : "A4";
    dlg.m_nSizeIndex = ShownSize() - kSmallestSize;
    if (m_bHaveMaze) {
        dlg.m_strFirst = std::to_string(m_maze.LastSeed());
    }
    const int answer = dlg.DoModal();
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
    const MazeKind kind = m_maze.Kind();
    std::vector<WorksheetMaze> mazes;
    for (int k = 0; k < dlg.m_nCount; k++) {
        const uint32_t seed = dlg.m_nFirst + static_cast<uint32_t>(k);
        mazes.push_back({{MazeRingsOfSize(dlg.m_nSize), kind, seed},
                         AfxFormat(AfxTr(N_("size %d")), dlg.m_nSize) + KindText(kind)});
    }
    CWindowGridMazes maker;
    CString error;
    if (answer == static_cast<int>(IDC_BUTTON_PRINT)) {
        const UINT pages = static_cast<UINT>(WorksheetPageCount(choices, mazes.size()));
        UINT from = 1, to = pages;
        if (!AfxAskToPrint(1, pages, from, to)) {
            return;
        }
        int printed = 0;
        {
            CWaitCursor wait;
            printed = AfxPrintDocument(
                from, to,
                [&](CPageSink& sink) { return DrawWorksheet(choices, mazes, maker, sink, error); },
                error);
        }
        if (printed >= 0) {
            Say(printed == 1 ? "Printed 1 page" : "Printed " + std::to_string(printed) + " pages");
            return;
        }
        Say("Not printed");
        const CString text = "The worksheet could not be printed.\n\n" + error + ".";
        MessageBox(text.c_str(), AfxGetAppName(), MB_ICONWARNING);
        return;
    }
    CString path = "worksheet-size-" + std::to_string(dlg.m_nSize) + ".pdf";
    if (!AskWorksheetName(path)) {
        return;
    }
    bool written = false;
    {
        CWaitCursor wait;
        CPdfDocument pdf;
        written = pdf.Open(path.c_str(), paper, "Round mazes", error) &&
                  DrawWorksheet(choices, mazes, maker, pdf, error) && pdf.Close(error);
    }
    if (written) {
        Say("Saved as " + FileNameOf(path));
        return;
    }
    Say("Not saved");
    const CString text = "The worksheet could not be saved as\n" + path + "\n\n" + error + ".";
    MessageBox(text.c_str(), AfxGetAppName(), MB_ICONWARNING);
}
