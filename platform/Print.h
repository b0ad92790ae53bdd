// The platform's printer and page loop, for tests and tools that print.
#pragma once

#include "AfxTypes.h"

class QPrinter;
class CView;
struct CPrintInfo;

QPrinter& AfxPrinter();
// Runs the view's page loop onto a printer; returns the pages printed, or -1
// with the reason in error when the printer could not take them. A PDF file
// is written whole or not at all.
int AfxPrintPages(CView* view, QPrinter* printer, CPrintInfo* info, CString& error);
// Runs the view's page loop onto a preview's printer, which keeps the pages
// on screen: no file is written. Returns the pages drawn.
int AfxPreviewPages(CView* view, QPrinter* printer, CPrintInfo* info);
