// SPDX-License-Identifier: MIT
// Pictures and documents written to files for tools that run without a
// window: images in Qt's formats and PDF documents. Each is
// written whole under a temporary name and moved into place only when
// complete, so a failure never leaves a half-written file.
#pragma once

#include <memory>

#include "Dc.h"
#include "PageSink.h"
#include "PaperSize.h"
#include "ResourceTypes.h"

class CAtomicFileGroup;

// Sets up drawing without a display for the program with these resources;
// call once before the rest. Nothing of the windowing system is started
// until a document needs fonts.
void AfxToolInit(int& argc, char** argv, const ResourceTables& resources);
// Starts the part of the windowing system that fonts and PDF writing need,
// once; a no-op in a program with windows.
void AfxEnsureGuiApplication();

// Loads the image format plugins once, on this thread, so that threads that
// save pictures afterwards only use them.
void AfxPrepareImageFormats();

// A PDF document printed page by page, the pages laid out as a printer lays
// them out: each page's context is a printing one, its origin at the
// printable area's corner.
class CPdfDocument : public CPageSink {
public:
    CPdfDocument();
    ~CPdfDocument() override;
    // The pages are the paper and its bleed; a paper with bleed gets every
    // page's TrimBox and BleedBox.
    BOOL Open(const char* lpszPathName, PaperSize paper, const char* lpszTitle, CString& error);
    // The margins, in points from the sheet's edges, of the pages started
    // from now on; until then the writer's own.
    void SetPageMargins(double left, double top, double right, double bottom) override;
    CDC* StartPage() override;
    // The document in place, or waiting in the group when there is one.
    BOOL Close(CString& error, CAtomicFileGroup* group = nullptr);

private:
    struct Impl;
    std::unique_ptr<Impl> m_pImpl;
};

// Writes the application icon at a size in pixels: a PNG picture, or a
// scalable SVG drawing when the name ends in .svg.
BOOL AfxWriteIconFile(UINT nID, int size, const char* lpszPathName, CString& error);
