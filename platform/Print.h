// The platform's printer and page loop, for tests and tools that print.
#pragma once

class QPrinter;
class CView;
struct CPrintInfo;

QPrinter& AfxPrinter();
// Runs the view's page loop onto a printer; returns the pages printed.
int AfxPrintPages(CView* view, QPrinter* printer, CPrintInfo* info);
