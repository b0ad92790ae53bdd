#include "Documents.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <QSvgGenerator>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "AtomicFile.h"
#include "DcImpl.h"
#include "ResourceImages.h"
#include "WinApp.h"

namespace {

// A tool reports its own errors; Qt's notes about the desktop session are
// noise on its standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

// The program's name, as its documents give their creator.
QString ProgramName() {
    const ResourceTables* res = AfxGetResources();
    return QString::fromUtf8(res && res->identity.name ? res->identity.name : "");
}

}  // namespace

void AfxToolInit(int& argc, char** argv, const ResourceTables& resources) {
    AfxSetResources(&resources);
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

// A Qt device over the new file of an all-or-nothing write.
BOOL OpenDevice(CAtomicFile& file, QFile& device, const QString& path, CString& error) {
    if (!file.Open(path.toUtf8().constData(), error)) {
        return FALSE;
    }
    if (!device.open(file.Handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        error = device.errorString().toStdString();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

// Finishes a write through a Qt device: everything sent, the format's end
// on the disk, then the new file in place of the old.
BOOL CommitDevice(CAtomicFile& file, QFile& device, const char* tail, CString& error) {
    const bool flushed = device.flush() && device.error() == QFileDevice::NoError;
    const QString why = device.errorString();
    device.close();
    if (!flushed) {
        error = why.toStdString();
        file.Abort();
        return FALSE;
    }
    if (!file.EndsWith(tail)) {
        error = file.WhyCutShort();
        file.Abort();
        return FALSE;
    }
    return file.Commit(error);
}

constexpr char kSvgEnd[] = "</svg>\n";
constexpr char kPdfEnd[] = "%%EOF\n";

// Writes an image whole to a new file and puts it in place. The image is
// encoded in memory first: a write that fails then fails in our hands, with
// the system's reason, never inside the encoder.
BOOL SaveImage(const QImage& image, const QString& path, const char* format, int quality,
               CString& error) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, format, quality)) {
            error = "The image could not be encoded";
            return FALSE;
        }
    }
    CAtomicFile file;
    if (!file.Open(path.toUtf8().constData(), error)) {
        return FALSE;
    }
    const char* at = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t n = write(file.Handle(), at, static_cast<size_t>(left));
        if (n < 0 && errno == EINTR) {
            continue;
        }
        if (n <= 0) {
            error = std::strerror(n < 0 ? errno : EIO);
            file.Abort();
            return FALSE;
        }
        at += n;
        left -= n;
    }
    return file.Commit(error);
}

}  // namespace

namespace {

// The same picture with a palette of exactly its colours, in the order they
// first appear; a picture of more than 256 colours is left to Qt.
QImage ToPalette(const QImage& image) {
    if (image.format() != QImage::Format_RGB32) {
        return image.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither);
    }
    QImage indexed(image.size(), QImage::Format_Indexed8);
    QList<QRgb> palette;
    QRgb lastColour = 0;
    uchar lastIndex = 0;
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; y++) {
        const QRgb* in = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        uchar* out = indexed.scanLine(y);
        for (int x = 0; x < width; x++) {
            const QRgb c = in[x];
            if (c != lastColour || palette.isEmpty()) {
                qsizetype i = palette.indexOf(c);
                if (i < 0) {
                    if (palette.size() == 256) {
                        return image.convertToFormat(QImage::Format_Indexed8, Qt::AvoidDither);
                    }
                    palette.append(c);
                    i = palette.size() - 1;
                }
                lastColour = c;
                lastIndex = static_cast<uchar>(i);
            }
            out[x] = lastIndex;
        }
    }
    indexed.setColorTable(palette);
    return indexed;
}

}  // namespace

BOOL AfxSaveBitmap(const CBitmap& bitmap, const char* lpszPathName, const char* lpszFormat,
                   CString& error) {
    // Mazes have a handful of colours: a palette image of them compresses
    // quickly and exactly, and light compression keeps big batches fast.
    const QImage& image = bitmap.m_pImpl->image;
    const bool png = QByteArray(lpszFormat).toLower() == "png";
    return SaveImage(png ? ToPalette(image) : image, QString::fromUtf8(lpszPathName), lpszFormat,
                     png ? 80 : -1, error);
}

// ---- PDF -----------------------------------------------------------------

struct CPdfDocument::Impl {
    QPrinter printer{QPrinter::HighResolution};
    QPainter painter;
    CDC dc;
    CAtomicFile file;
    int pages = 0;
};

CPdfDocument::CPdfDocument() : m_pImpl(std::make_unique<Impl>()) {}

CPdfDocument::~CPdfDocument() {
    Impl& d = *m_pImpl;
    if (d.painter.isActive()) {
        AfxAttachPainter(&d.dc, nullptr, true, 1200, 1200);
        d.painter.end();
    }
}

BOOL CPdfDocument::Open(const char* lpszPathName, PaperSize paper, const char* lpszTitle,
                        CString& error) {
    Impl& d = *m_pImpl;
    if (!d.file.Open(lpszPathName, error)) {
        return FALSE;
    }
    // The printer writes the new file through a name of its own.
    d.printer.setOutputFormat(QPrinter::PdfFormat);
    d.printer.setOutputFileName(QString::fromStdString(d.file.TemporaryPath()));
    d.printer.setPageSize(paper == PaperSize::A4 ? QPageSize(QPageSize::A4)
                                                 : QPageSize(QPageSize::Letter));
    d.printer.setDocName(QString::fromUtf8(lpszTitle));
    d.printer.setCreator(ProgramName());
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
        error = "The document has no pages";
        d.file.Abort();
        return FALSE;
    }
    AfxAttachPainter(&d.dc, nullptr, true, 1200, 1200);
    if (!d.painter.end() || !d.file.EndsWith(kPdfEnd)) {
        error = d.file.WhyCutShort();
        d.file.Abort();
        return FALSE;
    }
    return d.file.Commit(error);
}

BOOL AfxWriteIconFile(UINT nID, int size, const char* lpszPathName, CString& error) {
    const QString path = QString::fromUtf8(lpszPathName);
    if (!path.endsWith(QStringLiteral(".svg"))) {
        return SaveImage(AfxIconImage(nID, size), path, "png", -1, error);
    }
    CAtomicFile file;
    QFile device;
    if (!OpenDevice(file, device, path, error)) {
        return FALSE;
    }
    {
        QSvgGenerator svg;
        svg.setOutputDevice(&device);
        svg.setSize(QSize(size, size));
        svg.setViewBox(QRect(0, 0, size, size));
        svg.setTitle(ProgramName());
        QPainter p(&svg);
        AfxPaintIcon(nID, p, size);
    }
    return CommitDevice(file, device, kSvgEnd, error);
}
