// SPDX-License-Identifier: MIT
// Printing, print preview and print setup for views.
#include "Print.h"

#include <QFileInfo>
#include <QLocale>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <cmath>
#include <functional>
#include <memory>

#include "AfxIds.h"
#include "AtomicFile.h"
#include "DcImpl.h"
#include "DocumentFiles.h"
#include "FileNames.h"
#include "Frame.h"
#include "ModalHook.h"
#include "PrintDialogWorkarounds.h"
#include "PrintPreview.h"
#include "PrintQueue.h"
#include "PrintSetupDialog.h"
#include "PrinterChoice.h"
#include "Translate.h"
#include "View.h"
#include "WinApp.h"
#include "WndImpl.h"

namespace {

std::unique_ptr<QPrinter>& PrinterSlot() {
    // The application keeps the choice for the rest of the run; a program
    // without one prints to a printer of its own.
    CWinApp* app = AfxGetApp();
    static CPrinterChoice s_withoutApp;
    return (app && app->m_pPrinterChoice ? *app->m_pPrinterChoice : s_withoutApp).printer;
}

// A run that failed halfway leaves Qt's printer stuck in it: a fresh one with
// the same choices takes its place.
void RenewPrinter() {
    std::unique_ptr<QPrinter>& slot = PrinterSlot();
    auto fresh = std::make_unique<QPrinter>(QPrinter::HighResolution);
    fresh->setPrinterName(slot->printerName());
    fresh->setOutputFormat(slot->outputFormat());
    fresh->setOutputFileName(slot->outputFileName());
    fresh->setPageLayout(slot->pageLayout());
    fresh->setColorMode(slot->colorMode());
    fresh->setCopyCount(slot->copyCount());
    fresh->setDuplex(slot->duplex());
    slot = std::move(fresh);
}

}  // namespace

QPrinter& AfxPrinter() {
    std::unique_ptr<QPrinter>& slot = PrinterSlot();
    if (!slot) {
        slot = std::make_unique<QPrinter>(QPrinter::HighResolution);
    }
    return *slot;
}

PaperSize AfxPrintSetupPaper() {
    const std::unique_ptr<QPrinter>& slot = PrinterSlot();
    if (!slot) {
        return QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? kLetterPaper
                                                                                  : kA4Paper;
    }
    // Of the two papers a document is laid out for, the nearer in width.
    const QSizeF mm = slot->pageLayout().pageSize().size(QPageSize::Millimeter);
    return std::abs(mm.width() - 210.0) <= std::abs(mm.width() - 215.9) ? kA4Paper : kLetterPaper;
}

namespace {

QWidget* MainWidget() {
    CFrameWnd* frame = AfxGetMainWnd();
    return frame ? frame->GetImpl()->widget.data() : nullptr;
}

}  // namespace

bool AfxPrintFileAccepted(const QString& shown) {
    CString bytes, target, error;
    if (AfxNameOnDisk(shown, bytes, error) &&
        CAtomicFile::CheckTarget(bytes.c_str(), target, error)) {
        return true;
    }
    const CString text =
        AfxFormat(AfxTr(N_("The maze cannot be printed to this file.\n\n%s.")), error.c_str());
    AfxMessageBox(text.c_str(), MB_ICONWARNING);
    return false;
}

bool AfxAskToPrint(UINT minPage, UINT maxPage, UINT& fromPage, UINT& toPage) {
    QPrinter& printer = AfxPrinter();
    printer.setPrintRange(QPrinter::AllPages);
    printer.setFromTo(0, 0);
    const bool toFile = !printer.outputFileName().isEmpty();
    QPrintDialog dialog(&printer, MainWidget());
    if (toFile) {
        KeepFileChosenOnShow(dialog);
    }
    CheckFileBeforeAccepting(dialog);
    CChosenPaper paper(dialog, printer);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, true);
    dialog.setMinMax(static_cast<int>(minPage), static_cast<int>(maxPage));
    ModalRequest request{ModalRequest::PrintDialog, "Print", "", 0};
    const int result = AfxRunModal(request, dialog);
    if (result != IDOK) {
        return false;
    }
    paper.Restore();
    if (printer.printRange() == QPrinter::PageRange && printer.fromPage() > 0) {
        fromPage = static_cast<UINT>(printer.fromPage());
        toPage = static_cast<UINT>(printer.toPage());
    } else {
        fromPage = minPage;
        toPage = maxPage;
    }
    return true;
}

BOOL CView::DoPreparePrinting(CPrintInfo* pInfo) {
    QPrinter& printer = AfxPrinter();
    pInfo->m_pPrinter = &printer;
    if (pInfo->m_bPreview || pInfo->m_bDirect) {
        return TRUE;
    }
    return AfxAskToPrint(pInfo->GetMinPage(), pInfo->GetMaxPage(), pInfo->m_nFromPage,
                         pInfo->m_nToPage);
}

namespace {

int PrintPageLoop(CView* view, QPrinter* printer, CPrintInfo* info, bool& started) {
    CDC dc;
    const QRect area = printer->pageLayout().paintRectPixels(printer->resolution());
    dc.SetDeviceCaps(TRUE, printer->resolution(), printer->resolution());
    dc.SetPrintableArea(area.width(), area.height());
    view->OnBeginPrinting(&dc, info);
    QPainter painter;
    int printed = 0;
    for (info->m_nCurPage = info->m_nFromPage; info->m_nCurPage <= info->m_nToPage;
         info->m_nCurPage++) {
        info->m_bContinuePrinting = TRUE;
        view->OnPrepareDC(&dc, info);
        if (!info->m_bContinuePrinting) {
            break;
        }
        // The document starts with its first page, so a range that prints
        // nothing leaves no empty document behind.
        if (printed == 0) {
            if (!painter.begin(printer)) {
                started = false;
                break;
            }
        } else {
            AfxAttachPainter(&dc, nullptr, true, printer->resolution(), printer->resolution());
            printer->newPage();
        }
        AfxAttachPainter(&dc, &painter, true, printer->resolution(), printer->resolution());
        dc.SetMapMode(MM_TEXT);
        dc.SetWindowOrg(0, 0);
        dc.SetViewportOrg(0, 0);
        view->OnPrepareDC(&dc, info);
        info->m_rectDraw = {0, 0, area.width(), area.height()};
        view->OnPrint(&dc, info);
        printed++;
    }
    view->OnEndPrinting(&dc, info);
    AfxAttachPainter(&dc, nullptr, true, printer->resolution(), printer->resolution());
    if (painter.isActive() && !painter.end()) {
        started = false;
    }
    return printed;
}

}  // namespace

// A job on the printer: `loop` prints its pages and says how many, and
// whether the printer started. To a queue, or to a PDF file written whole.
int PrintJob(QPrinter* printer, const std::function<int(bool& started)>& loop, CString& error) {
    bool ok = true;
    const QString target = printer->outputFileName();
    if (target.isEmpty()) {
        // To a queue: one that went away, or stopped taking jobs, since it
        // was chosen says so, and so does the service refusing the job.
        const QString queue = printer->printerName();
        if (!queue.isEmpty() && !AfxQueueTakesJobs(queue, error)) {
            return -1;
        }
        const int printed = loop(ok);
        if (!ok) {
            error = AfxTr(N_("The printer could not be started"));
            return -1;
        }
        if (printed > 0 && !queue.isEmpty() && !AfxQueueTookJob(error)) {
            return -1;
        }
        return printed;
    }
    // To a file: the old one stays until the new one is whole.
    CAtomicFile file;
    CString bytes;
    if (!AfxNameOnDisk(target, bytes, error) || !file.Open(bytes.c_str(), error)) {
        return -1;
    }
    printer->setOutputFileName(QString::fromStdString(file.TemporaryPath()));
    const int printed = loop(ok);
    printer->setOutputFileName(target);
    if (printed == 0 && ok) {
        return 0;  // a page range without the page: no document at all
    }
    if (!ok || !file.EndsWith("%%EOF\n")) {
        error = file.WhyCutShort();
        return -1;
    }
    return file.Commit(error) ? printed : -1;
}

// A document's pages on the printer, those of the range printed and the
// rest drawn on a context with no device, which keeps nothing.
class CPrinterPages : public CPageSink {
public:
    CPrinterPages(QPrinter* printer, UINT fromPage, UINT toPage)
        : m_printer(printer), m_from(fromPage), m_to(toPage) {
        m_dc.SetDeviceCaps(TRUE, printer->resolution(), printer->resolution());
        m_dc.SetTrueCurves(true);  // a document's rings, as its PDF draws them
    }
    ~CPrinterPages() override { Finish(); }

    void SetPageMargins(double left, double top, double right, double bottom) override {
        m_margins = QMarginsF(left, top, right, bottom);
        m_marginsSet = true;
    }
    CDC* StartPage() override {
        const int dpi = m_printer->resolution();
        m_page++;
        if (m_page < m_from || m_page > m_to) {
            AfxAttachPainter(&m_dc, nullptr, true, dpi, dpi);
            return PreparedDC();
        }
        if (m_marginsSet) {
            m_printer->setPageMargins(m_margins, QPageLayout::Point);
            m_marginsSet = false;
        }
        if (m_printed == 0) {
            if (!m_painter.begin(m_printer)) {
                m_started = false;
                return nullptr;
            }
        } else {
            AfxAttachPainter(&m_dc, nullptr, true, dpi, dpi);  // finishes the page's drawing
            m_printer->newPage();
        }
        AfxAttachPainter(&m_dc, &m_painter, true, dpi, dpi);
        m_printed++;
        return PreparedDC();
    }
    // The job ends; the pages printed, and whether the printer took them.
    int Finish() {
        AfxAttachPainter(&m_dc, nullptr, true, m_printer->resolution(), m_printer->resolution());
        if (m_painter.isActive() && !m_painter.end()) {
            m_started = false;
        }
        return m_printed;
    }
    bool Started() const { return m_started; }

private:
    CDC* PreparedDC() {
        const QRect area = m_printer->pageLayout().paintRectPixels(m_printer->resolution());
        m_dc.SetPrintableArea(area.width(), area.height());
        m_dc.SetMapMode(MM_TEXT);
        m_dc.SetWindowOrg(0, 0);
        m_dc.SetViewportOrg(0, 0);
        return &m_dc;
    }

    QPrinter* m_printer;
    UINT m_from, m_to;
    UINT m_page = 0;
    int m_printed = 0;
    bool m_started = true;
    QMarginsF m_margins;
    bool m_marginsSet = false;
    QPainter m_painter;
    CDC m_dc;
};

int AfxPrintPages(CView* view, QPrinter* printer, CPrintInfo* info, CString& error) {
    return PrintJob(
        printer, [&](bool& started) { return PrintPageLoop(view, printer, info, started); }, error);
}

int AfxPrintDocument(UINT fromPage, UINT toPage, const std::function<bool(CPageSink&)>& draw,
                     CString& error) {
    QPrinter* printer = &AfxPrinter();
    // The document's margins are its own: Print Setup's come back after it.
    const QPageLayout layout = printer->pageLayout();
    bool drawn = true;
    const int printed = PrintJob(
        printer,
        [&](bool& started) {
            CPrinterPages pages(printer, fromPage, toPage);
            drawn = draw(pages);
            const int count = pages.Finish();
            started = pages.Started();
            return count;
        },
        error);
    printer->setPageLayout(layout);
    if (printed >= 0 && !drawn) {
        error = AfxTr(N_("The pages could not be drawn"));
        return -1;
    }
    if (printed < 0) {
        RenewPrinter();
        printer = &AfxPrinter();
        printer->setPageLayout(layout);
    }
    return printed;
}

int AfxPreviewPages(CView* view, QPrinter* printer, CPrintInfo* info) {
    bool ok = true;
    const int pages = PrintPageLoop(view, printer, info, ok);
    return ok ? pages : 0;
}

void CView::OnFilePrint(UINT nID) {
    CPrintInfo info;
    info.m_bDirect = nID == ID_FILE_PRINT_DIRECT;
    if (!OnPreparePrinting(&info)) {
        return;
    }
    const QString title = QString::fromStdString(GetPrintTitle());
    AfxPrinter().setDocName(title.isEmpty() ? ProgramName() : ProgramName() + " - " + title);
    CString error;
    const int printed = AfxPrintPages(this, &AfxPrinter(), &info, error);
    if (printed > 0) {
        const QString file = AfxPrinter().outputFileName();
        Say(file.isEmpty() ? AfxFormat(AfxTr(N_("Sent to printer %s")),
                                       AfxPrinter().printerName().toStdString().c_str())
                           : AfxFormat(AfxTr(N_("Printed to %s")),
                                       QFileInfo(file).fileName().toStdString().c_str()));
    }
    if (printed < 0) {
        Say(AfxTr("Not printed"));
        RenewPrinter();
        const CString text =
            AfxFormat(AfxTr(N_("The maze could not be printed.\n\n%s.")), error.c_str());
        AfxMessageBox(text.c_str(), MB_ICONWARNING);
        if (info.m_bDirect) {
            AfxPostQuitMessage(1);  // a print run from the command line failed
        }
    }
}

void CView::OnFilePrintPreview() {
    CPrintInfo info;
    info.m_bPreview = TRUE;
    if (!OnPreparePrinting(&info)) {
        return;
    }
    if (CFrameWnd* frame = GetParentFrame()) {
        frame->StartPreview(this);
    }
}
