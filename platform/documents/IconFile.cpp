// SPDX-License-Identifier: MIT
// The application icon as files: PNG pictures and a scalable SVG drawing.
#include <QPainter>
#include <QSvgGenerator>

#include "AtomicFile.h"
#include "DocumentFiles.h"
#include "Documents.h"
#include "ResourceImages.h"

namespace {

// CommitDevice puts the file in place only if it ends with exactly these bytes, newline included.
constexpr char kSvgEnd[] = "</svg>\n";

}  // namespace

BOOL AfxWriteIconFile(UINT nID, int size, const char* lpszPathName, CString& error) {
    AfxEnsureGuiApplication();
    // The test is case-sensitive: "icon.svg" becomes a drawing, "icon.SVG" a PNG.
    if (!QByteArray(lpszPathName).endsWith(".svg")) {
        return SaveImage(AfxIconImage(nID, size, IconShape::Disc), lpszPathName, "png", -1, error);
    }
    CAtomicFile file;
    QFile device;
    if (!OpenDevice(file, device, lpszPathName, error)) {
        return FALSE;
    }
    {
        // The painter is destroyed before the generator, and both before CommitDevice, so the
        // closing tag is written when the ending is checked.
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(QSize(size, size));
        svg.setViewBox(QRect(0, 0, size, size));
        svg.setTitle(ProgramName());
        QPainter p(&svg);
        AfxPaintIcon(nID, p, size, IconShape::Disc);
    }
    return CommitDevice(file, device, kSvgEnd, error);
}
