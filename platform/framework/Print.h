// SPDX-License-Identifier: MIT
// The platform's printer and page loop, for tests and tools that print.
#pragma once

#include <functional>

#include "AfxTypes.h"
#include "PageSink.h"
#include "PaperSize.h"

class QPrinter;
class QString;
class CView;
struct CPrintInfo;

QPrinter& AfxPrinter();
// The paper chosen in Print Setup; before any is chosen, the locale's.
PaperSize AfxPrintSetupPaper();
// Runs the view's page loop onto a printer; returns the pages printed, or -1
// with the reason in error when the printer could not take them. A PDF file
// is written whole or not at all.
int AfxPrintPages(CView* view, QPrinter* printer, CPrintInfo* info, CString& error);
// The print dialog on the printer of Print Setup, for a document of the
// pages from minPage to maxPage; the range chosen, or false when cancelled.
bool AfxAskToPrint(UINT minPage, UINT maxPage, UINT& fromPage, UINT& toPage);
// A document's pages printed on the printer of Print Setup as one job, those
// of the range chosen: `draw` draws every page on the pages it is given.
// Returns the pages printed, or -1 with the reason in error; the printer
// keeps Print Setup's choices, margins too.
int AfxPrintDocument(UINT fromPage, UINT toPage, const std::function<bool(CPageSink&)>& draw,
                     CString& error);
// Runs the view's page loop onto a preview's printer, which keeps the pages
// on screen: no file is written. Returns the pages drawn.
int AfxPreviewPages(CView* view, QPrinter* printer, CPrintInfo* info);
// Whether a PDF file, named as a dialog shows it, may take a print: by the
// rules of every file the program writes, opening nothing. When not, the
// person is told why and false returned.
bool AfxPrintFileAccepted(const QString& shown);
