#include "Documents.h"

#include <sys/stat.h>

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSaveFile>
#include <QSvgGenerator>
#include <QTemporaryFile>
#include <cstdio>
#include <cstdlib>

#include "DcImpl.h"
#include "ResourceImages.h"

namespace {

// A tool reports its own errors; Qt's notes about the desktop session are
// noise on its standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

}  // namespace

void AfxToolInit(int& argc, char** argv) {
    qInstallMessageHandler(QuietMessages);
    if (!QCoreApplication::instance()) {
        // No display needed: fonts and painting work on the offscreen platform.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
            qputenv("QT_QPA_PLATFORM", "offscreen");
        }
        new QApplication(argc, argv);
    }
}

namespace {

// Writes an image whole to a temporary file and moves it into place.
BOOL SaveImage(const QImage& image, const QString& path, const char* format, int quality,
               CString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return FALSE;
    }
    if (!image.save(&file, format, quality)) {
        error = file.error() != QFileDevice::NoError ? file.errorString().toStdString()
                                                     : "the image could not be encoded";
        file.cancelWriting();
        return FALSE;
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return FALSE;
    }
    return TRUE;
}

}  // namespace

BOOL AfxSaveBitmap(const CBitmap& bitmap, const char* lpszPathName, const char* lpszFormat,
                   CString& error) {
    // Mazes have a handful of colours: a palette image of them compresses
    // quickly and exactly, and light compression keeps big batches fast.
    const QImage& image = bitmap.m_pImpl->image;
    const bool png = QByteArray(lpszFormat).toLower() == "png";
    return SaveImage(png ? image.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither) : image,
                     QString::fromUtf8(lpszPathName), lpszFormat, png ? 80 : -1, error);
}

// ---- SVG -----------------------------------------------------------------

struct CSvgDocument::Impl {
    QSaveFile file;
    QSvgGenerator generator;
    QPainter painter;
    CDC dc;
};

CSvgDocument::CSvgDocument() : m_pImpl(std::make_unique<Impl>()) {}
CSvgDocument::~CSvgDocument() {
    if (m_pImpl->painter.isActive()) {
        AfxAttachPainter(&m_pImpl->dc, nullptr, false, 96, 96);
        m_pImpl->painter.end();
        m_pImpl->file.cancelWriting();
    }
}

CDC* CSvgDocument::Open(const char* lpszPathName, int size, const char* lpszTitle, CString& error) {
    Impl& d = *m_pImpl;
    d.file.setFileName(QString::fromUtf8(lpszPathName));
    if (!d.file.open(QIODevice::WriteOnly)) {
        error = d.file.errorString().toStdString();
        return nullptr;
    }
    d.generator.setOutputDevice(&d.file);
    d.generator.setSize(QSize(size, size));
    d.generator.setViewBox(QRect(0, 0, size, size));
    d.generator.setTitle(QString::fromUtf8(lpszTitle));
    d.generator.setResolution(96);
    if (!d.painter.begin(&d.generator)) {
        error = "the drawing could not be started";
        d.file.cancelWriting();
        return nullptr;
    }
    AfxAttachPainter(&d.dc, &d.painter, false, 96, 96);
    return &d.dc;
}

BOOL CSvgDocument::Close(CString& error) {
    Impl& d = *m_pImpl;
    AfxAttachPainter(&d.dc, nullptr, false, 96, 96);
    d.painter.end();
    if (!d.file.commit()) {
        error = d.file.errorString().toStdString();
        return FALSE;
    }
    return TRUE;
}

// ---- PDF -----------------------------------------------------------------

struct CPdfDocument::Impl {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    CDC dc;
    QString path;
    QString temp;
    int pages = 0;
};

CPdfDocument::CPdfDocument() : m_pImpl(std::make_unique<Impl>()) {}

CPdfDocument::~CPdfDocument() {
    Impl& d = *m_pImpl;
    if (d.painter.isActive()) {
        AfxAttachPainter(&d.dc, nullptr, true, 1200, 1200);
        d.painter.end();
    }
    if (!d.temp.isEmpty()) {
        QFile::remove(d.temp);
    }
}

BOOL CPdfDocument::Open(const char* lpszPathName, PaperSize paper, const char* lpszTitle,
                        CString& error) {
    Impl& d = *m_pImpl;
    d.path = QString::fromUtf8(lpszPathName);
    // A file of our own beside the target, replaced by the finished document.
    QTemporaryFile probe(d.path + ".XXXXXX");
    probe.setAutoRemove(false);
    if (!probe.open()) {
        error = probe.errorString().toStdString();
        return FALSE;
    }
    d.temp = probe.fileName();
    probe.close();
    d.printer.setOutputFormat(QPrinter::PdfFormat);
    d.printer.setOutputFileName(d.temp);
    d.printer.setPageSize(paper == PaperSize::A4 ? QPageSize(QPageSize::A4)
                                                 : QPageSize(QPageSize::Letter));
    d.printer.setDocName(QString::fromUtf8(lpszTitle));
    d.printer.setCreator(QStringLiteral("Quenmar"));
    return TRUE;
}

CDC* CPdfDocument::StartPage() {
    Impl& d = *m_pImpl;
    if (d.pages == 0) {
        if (!d.painter.begin(&d.printer)) {
            return nullptr;
        }
    } else {
        AfxAttachPainter(&d.dc, nullptr, true, 1200, 1200);  // finishes the page's drawing
        d.printer.newPage();
    }
    d.pages++;
    const int dpi = d.printer.resolution();
    AfxAttachPainter(&d.dc, &d.painter, true, dpi, dpi);
    d.dc.SetMapMode(MM_TEXT);
    d.dc.SetWindowOrg(0, 0);
    d.dc.SetViewportOrg(0, 0);
    return &d.dc;
}

BOOL CPdfDocument::Close(CString& error) {
    Impl& d = *m_pImpl;
    if (d.pages == 0) {
        error = "the document has no pages";
        return FALSE;
    }
    AfxAttachPainter(&d.dc, nullptr, true, 1200, 1200);
    if (!d.painter.end()) {
        error = "the document could not be finished";
        return FALSE;
    }
    // Readable as a newly created file would be.
    const mode_t mask = umask(0);
    umask(mask);
    chmod(d.temp.toLocal8Bit().constData(), 0666 & ~mask);
    if (std::rename(d.temp.toLocal8Bit().constData(), d.path.toLocal8Bit().constData()) != 0) {
        error = "the finished document could not be moved into place";
        return FALSE;
    }
    d.temp.clear();
    return TRUE;
}

CPoint CPdfDocument::PrintableOrigin() const {
    const QRectF area = m_pImpl->printer.pageLayout().paintRect(QPageLayout::Inch);
    return {qRound(area.left() * 100), qRound(area.top() * 100)};
}

BOOL AfxWriteIconFile(UINT nID, int size, const char* lpszPathName, CString& error) {
    const QString path = QString::fromUtf8(lpszPathName);
    if (!path.endsWith(QStringLiteral(".svg"))) {
        return SaveImage(AfxIconImage(nID, size), path, "png", -1, error);
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString().toStdString();
        return FALSE;
    }
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&file);
        svg.setSize(QSize(size, size));
        svg.setViewBox(QRect(0, 0, size, size));
        svg.setTitle(QStringLiteral("Quenmar"));
        QPainter p(&svg);
        AfxPaintIcon(nID, p, size);
    }
    if (!file.commit()) {
        error = file.errorString().toStdString();
        return FALSE;
    }
    return TRUE;
}
