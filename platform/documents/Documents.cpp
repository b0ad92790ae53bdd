// SPDX-License-Identifier: MIT
#include "Documents.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPainter>
#include <QPdfWriter>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <string>
#include <string_view>

#include "AtomicFileGroup.h"
#include "DcImpl.h"
#include "DocumentFiles.h"
#include "PdfPageBoxes.h"
#include "ResourceImages.h"
#include "Translate.h"
#include "WinApp.h"

namespace {

// A tool reports its own errors; Qt's notes about the desktop session are
// noise on its standard error.
void QuietMessages(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
    }
}

int* g_pArgc = nullptr;
char** g_argv = nullptr;

}  // namespace

QString ProgramName() {
    const ResourceTables* res = AfxGetResources();
    return QString::fromUtf8(res && res->identity.name ? res->identity.name : "");
}

// Pictures are drawn without any application object; text and PDF
// documents need fonts, which come with one, made on first need.
void AfxEnsureGuiApplication() {
    if (!QCoreApplication::instance() && g_pArgc) {
        // No display needed: fonts and painting work on the offscreen
        // platform, whatever platform the desktop session names for windows.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        new QGuiApplication(*g_pArgc, g_argv);
    }
}

void AfxToolInit(int& argc, char** argv, const ResourceTables& resources) {
    AfxSetResources(&resources);
    qInstallMessageHandler(QuietMessages);
    g_pArgc = &argc;
    g_argv = argv;
}

BOOL OpenDevice(CAtomicFile& file, QFile& device, const char* path, CString& error) {
    if (!file.Open(path, error)) {
        return FALSE;
    }
    if (!device.open(file.Handle(), QIODevice::WriteOnly, QFileDevice::DontCloseHandle)) {
        error = device.errorString().toStdString();
        file.Abort();
        return FALSE;
    }
    return TRUE;
}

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

namespace {

constexpr char kPdfEnd[] = "%%EOF\n";
constexpr int kPdfDpi = 1200;

}  // namespace

// The image is encoded in memory first: a write that fails then fails in
// our hands, with the system's reason, never inside the encoder.
BOOL SaveImage(const QImage& image, const char* path, const char* format, int quality,
               CString& error, CAtomicFileGroup* group) {
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (image.isNull() || !image.save(&buffer, format, quality)) {
            // Encoding into memory fails only when the memory runs out:
            // reported as a failed new is, for the caller to back off.
            throw std::bad_alloc();
        }
    }
    CAtomicFile file;
    if (!file.Open(path, error)) {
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
    return FinishFile(file, group, error);
}

void AfxPrepareImageFormats() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImage warmUp(1, 1, QImage::Format_RGB32);
    warmUp.fill(Qt::white);  // every byte the encoder reads is set
    warmUp.save(&buffer, "png");
}

// ---- PDF -----------------------------------------------------------------

namespace {

// A batch made again makes the same bytes: where SOURCE_DATE_EPOCH is set
// (seconds since 1970), the document's creation date is that time instead of
// now, written in as many characters as the date it replaces so that nothing
// after it moves.
void DateFromSourceEpoch(int fd) {
    const char* epoch = std::getenv("SOURCE_DATE_EPOCH");
    if (!epoch || !*epoch || std::strspn(epoch, "0123456789") != std::strlen(epoch) ||
        std::strlen(epoch) > 12) {
        return;
    }
    char head[4096];
    const ssize_t n = pread(fd, head, sizeof head, 0);
    if (n <= 0) {
        return;
    }
    const std::string_view text(head, static_cast<size_t>(n));
    constexpr std::string_view kKey = "/CreationDate (D:";
    const size_t start = text.find(kKey);
    const size_t end = start == std::string_view::npos ? start : text.find(')', start);
    if (end == std::string_view::npos) {
        return;
    }
    const size_t from = start + kKey.size();
    const QDateTime when = QDateTime::fromSecsSinceEpoch(std::atoll(epoch), Qt::UTC);
    std::string date = when.toString(QStringLiteral("yyyyMMddHHmmss")).toStdString();
    // Qt ends the date with Z, or with an offset from UTC: +hh'mm'.
    date += end - from == date.size() + 1 ? "Z" : "+00'00'";
    if (date.size() == end - from) {
        const ssize_t written = pwrite(fd, date.data(), date.size(), static_cast<off_t>(from));
        (void)written;  // a file that cannot take it is cut short, and found so
    }
}

// Every page's TrimBox and BleedBox written into the finished file, through
// its descriptor: the file is read whole, and written again whole.
bool AddTrimAndBleed(CAtomicFile& file, double bleed, CString& error) {
    const int fd = file.Handle();
    struct stat st {};
    if (fstat(fd, &st) != 0) {
        error = std::strerror(errno);
        return false;
    }
    std::string pdf(static_cast<size_t>(st.st_size), '\0');
    if (pread(fd, pdf.data(), pdf.size(), 0) != static_cast<ssize_t>(pdf.size())) {
        error = AfxTr(N_("The document could not be read back"));
        return false;
    }
    std::string boxed;
    if (!AddPdfPageBoxes(pdf, bleed, boxed)) {
        error = AfxTr(N_("The document's pages could not be given their trim"));
        return false;
    }
    errno = 0;
    if (pwrite(fd, boxed.data(), boxed.size(), 0) != static_cast<ssize_t>(boxed.size()) ||
        ftruncate(fd, static_cast<off_t>(boxed.size())) != 0) {
        error = errno ? std::strerror(errno) : AfxTr(N_("No space left for the document"));
        return false;
    }
    return true;
}

}  // namespace

struct CPdfDocument::Impl {
    std::unique_ptr<QPdfWriter> printer;
    QPainter painter;
    CDC dc;
    CAtomicFile file;
    int pages = 0;
    double bleed = 0;
    bool marginsSet = false;
    QMarginsF margins;
};

CPdfDocument::CPdfDocument() : m_pImpl(std::make_unique<Impl>()) {}

CPdfDocument::~CPdfDocument() {
    Impl& d = *m_pImpl;
    if (!d.painter.isActive()) {
        return;
    }
    d.file.Abort();  // a document not closed is never put in place
    try {
        AfxAttachPainter(&d.dc, nullptr, true, kPdfDpi, kPdfDpi);
        d.painter.end();
    } catch (const std::bad_alloc&) {
        // The memory ran out while the page was drawn, and finishing it needs
        // more: taking the painter down would try again, so the unfinished
        // document is left as it is to the end of the run, which follows.
        (void)m_pImpl.release();
    }
}

BOOL CPdfDocument::Open(const char* lpszPathName, PaperSize paper, const char* lpszTitle,
                        CString& error) {
    Impl& d = *m_pImpl;
    if (!d.file.Open(lpszPathName, error)) {
        return FALSE;
    }
    AfxEnsureGuiApplication();
    // The writer writes the new file through a name of its own, laid out as
    // a printer lays out a page: its printable area inside the margins.
    d.printer = std::make_unique<QPdfWriter>(QString::fromStdString(d.file.TemporaryPath()));
    d.printer->setResolution(kPdfDpi);
    // The sheet is the trimmed paper and its bleed all round; a standard
    // paper is named as such.
    const QSizeF sheet(paper.width + 2 * paper.bleed, paper.height + 2 * paper.bleed);
    d.printer->setPageSize(QPageSize(sheet, QPageSize::Point, QString(), QPageSize::FuzzyMatch));
    d.bleed = paper.bleed;
    d.printer->setTitle(QString::fromUtf8(lpszTitle));
    d.printer->setCreator(ProgramName());
    return TRUE;
}

void CPdfDocument::SetPageMargins(double left, double top, double right, double bottom) {
    Impl& d = *m_pImpl;
    d.margins = QMarginsF(left, top, right, bottom);
    d.marginsSet = true;
}

CDC* CPdfDocument::StartPage() {
    Impl& d = *m_pImpl;
    if (d.marginsSet) {
        // Taken by the page that starts now.
        d.printer->setPageMargins(d.margins, QPageLayout::Point);
        d.marginsSet = false;
    }
    if (d.pages == 0) {
        if (!d.painter.begin(d.printer.get())) {
            return nullptr;
        }
    } else {
        AfxAttachPainter(&d.dc, nullptr, true, kPdfDpi, kPdfDpi);  // finishes the page's drawing
        d.printer->newPage();
    }
    d.pages++;
    const int dpi = d.printer->resolution();
    AfxAttachPainter(&d.dc, &d.painter, true, dpi, dpi);
    d.dc.SetPrintableArea(d.printer->width(), d.printer->height());
    d.dc.SetTrueCurves(true);
    d.dc.SetMapMode(MM_TEXT);
    d.dc.SetWindowOrg(0, 0);
    d.dc.SetViewportOrg(0, 0);
    return &d.dc;
}

BOOL CPdfDocument::Close(CString& error, CAtomicFileGroup* group) {
    Impl& d = *m_pImpl;
    if (d.pages == 0) {
        error = AfxTr(N_("The document has no pages"));
        d.file.Abort();
        return FALSE;
    }
    AfxAttachPainter(&d.dc, nullptr, true, kPdfDpi, kPdfDpi);
    const bool ended = d.painter.end();
    if (ended) {
        DateFromSourceEpoch(d.file.Handle());
    }
    if (!ended || !d.file.EndsWith(kPdfEnd)) {
        error = d.file.WhyCutShort();
        d.file.Abort();
        return FALSE;
    }
    if (d.bleed > 0 && !AddTrimAndBleed(d.file, d.bleed, error)) {
        d.file.Abort();
        return FALSE;
    }
    return FinishFile(d.file, group, error);
}
