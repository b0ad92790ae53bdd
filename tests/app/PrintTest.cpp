#include <QDir>
#include <QFile>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "PixelBox.h"
#include "Print.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

class Printing : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("page.pdf");
        QPrinter& printer = AfxPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        AfxSetModalHook([this](ModalRequest& r) {
            if (r.kind == ModalRequest::PrintDialog) {
                r.fromPage = fromPage;
                r.toPage = toPage;
                return answer;
            }
            if (r.kind == ModalRequest::PrintPreview) {
                auto* preview = r.widget->findChild<QPrintPreviewWidget*>();
                preview->updatePreview();
                previewPages = preview->pageCount();
            }
            return IDOK;
        });
    }

    // Prints and renders the page at 100 pixels an inch, without smoothing.
    QImage PrintAndRender() {
        QFile::remove(pdf);
        Command(ID_FILE_PRINT);
        if (!QFile::exists(pdf)) {
            return {};
        }
        QProcess info;
        info.start("pdfinfo", {pdf});
        info.waitForFinished(20000);
        pages = QString::fromUtf8(info.readAllStandardOutput())
                        .contains(QRegularExpression("Pages:\\s+1\\n"))
                    ? 1
                    : -1;
        const QString png = dir.filePath("page");
        QProcess::execute("pdftoppm", {"-r", "100", "-aa", "no", "-aaVector", "no", "-png",
                                       "-singlefile", pdf, png});
        return QImage(png + ".png");
    }

    QTemporaryDir dir;
    QString pdf;
    int answer = IDOK;
    int fromPage = 0, toPage = 0;
    int pages = 0;
    int previewPages = 0;
};

bool IsGreen(QRgb c) {
    return qGreen(c) > 200 && qRed(c) < 100 && qBlue(c) < 100;
}
bool IsInk(QRgb c) {
    return c != qRgb(255, 255, 255);
}

TEST_F(Printing, OneBlankPageBeforeAnyMaze) {
    const QImage page = PrintAndRender();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(pages, 1);
    EXPECT_EQ(FindPixels(page, IsInk).right, -1);
}

TEST_F(Printing, TheMazeSitsAtTheFixedPlaceAndSizeOnPaperForAnyWindow) {
    Command(ID_GENERATE_SIZE9);
    const QImage first = PrintAndRender();
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(pages, 1);
    const QRectF area = AfxPrinter().pageLayout().paintRect(QPageLayout::Inch);
    const PixelBox b = FindPixels(first, IsWallColour);
    // The centre 4.00 inches right of and 5.25 inches below the printable
    // corner; the outer wall 3.30 inches out, the wall pen 0.06 inch wide.
    EXPECT_NEAR((b.left + b.right) / 2.0, (area.left() + 4.00) * 100, 2.0);
    EXPECT_NEAR(b.bottom, (area.top() + 5.25 + 3.33) * 100, 2.0);
    EXPECT_NEAR(b.top, (area.top() + 5.25 - 3.405) * 100, 2.0);
    EXPECT_LE(b.right - b.left, 700);

    SetClientSize(250, 180);
    EXPECT_EQ(PrintAndRender(), first);
    EXPECT_EQ(Frame()->GetWindowText(), "Quenmar 2.12");
}

// Portrait Letter and A4 keep the fixed place; where the maze would run off
// the printable area it is centred on it, shrunk only when it must be.
TEST_F(Printing, TheWholeMazeIsOnTheSheetForEveryPaperAndOrientation) {
    struct Sheet {
        QPageSize::PageSizeId size;
        QPageLayout::Orientation orientation;
        bool fixedPlace;
        bool shrunk;
    };
    const Sheet sheets[] = {
        {QPageSize::Letter, QPageLayout::Portrait, true, false},
        {QPageSize::A4, QPageLayout::Portrait, true, false},
        {QPageSize::Letter, QPageLayout::Landscape, false, false},
        {QPageSize::A4, QPageLayout::Landscape, false, false},
        {QPageSize::A5, QPageLayout::Landscape, false, true},
    };
    Command(ID_GENERATE_SIZE9);
    for (const Sheet& sheet : sheets) {
        SCOPED_TRACE(QPageSize::name(sheet.size).toStdString() +
                     (sheet.orientation == QPageLayout::Portrait ? " portrait" : " landscape"));
        QPrinter& printer = AfxPrinter();
        printer.setPageSize(QPageSize(sheet.size));
        printer.setPageOrientation(sheet.orientation);
        const QImage page = PrintAndRender();
        ASSERT_FALSE(page.isNull());
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Inch);
        const PixelBox b = FindPixels(page, IsWallColour);
        ASSERT_GE(b.right, 0);
        // The walls stay inside the printable area.
        EXPECT_GE(b.left, area.left() * 100 - 1);
        EXPECT_GE(b.top, area.top() * 100 - 1);
        EXPECT_LE(b.right, area.right() * 100 + 1);
        EXPECT_LE(b.bottom, area.bottom() * 100 + 1);
        const double across = b.right - b.left;
        const double centreX = (b.left + b.right) / 2.0;
        if (sheet.fixedPlace) {
            EXPECT_NEAR(centreX, (area.left() + 4.00) * 100, 2.0);
            EXPECT_NEAR(b.bottom, (area.top() + 5.25 + 3.33) * 100, 2.0);
        } else {
            EXPECT_NEAR(centreX, area.center().x() * 100, 2.0);
            // The outer wall runs 3.30 inches below the centre, the exit
            // posts 3.405 above it, before any shrinking.
            const double scale = sheet.shrunk ? std::min(area.width(), area.height()) / 7.0 : 1.0;
            EXPECT_NEAR(b.bottom, (area.center().y() + 3.33 * scale) * 100, 2.0);
        }
        if (sheet.shrunk) {
            EXPECT_LT(across, 660 - 20);
        } else {
            EXPECT_NEAR(across, 666, 3.0) << "the same size as on portrait Letter";
        }
    }
}

TEST_F(Printing, TheShownPathIsPrintedWithTheMaze) {
    Command(ID_GENERATE_SIZE3);
    EXPECT_EQ(FindPixels(PrintAndRender(), IsGreen).right, -1);
    Command(ID_MAZE_SOLVE);
    for (int i = 0; i < 10; i++) {
        Tick();
    }
    EXPECT_GE(FindPixels(PrintAndRender(), IsGreen).right, 0);
}

TEST_F(Printing, OnlyPageOneIsEverPrinted) {
    Command(ID_GENERATE_SIZE1);
    fromPage = 2;
    toPage = 3;
    EXPECT_TRUE(PrintAndRender().isNull()) << "a range without page 1 prints nothing";
    fromPage = 1;
    toPage = 5;
    EXPECT_FALSE(PrintAndRender().isNull());
    EXPECT_EQ(pages, 1);
    fromPage = toPage = 0;
    answer = IDCANCEL;
    EXPECT_TRUE(PrintAndRender().isNull()) << "cancelled";
}

TEST_F(Printing, PreviewShowsThePage) {
    Command(ID_GENERATE_SIZE5);
    Command(ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(previewPages, 1);
}

TEST_F(Printing, APrintRequestOnTheCommandLinePrintsWithoutADialog) {
    answer = IDCANCEL;  // a dialog would cancel
    QFile::remove(pdf);
    EXPECT_FALSE(Start({"/p"}));
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(Printing, APrintRequestWithNoUsablePrinterSaysSoAndFails) {
    std::vector<std::string> said;
    AfxSetModalHook([&](ModalRequest& r) {
        if (r.kind == ModalRequest::MessageBox) {
            said.push_back(r.text);
        }
        return IDOK;
    });
    QPrinter& printer = AfxPrinter();
    printer.setOutputFileName(QString());  // the system's printer, and it has none
    printer.setPrinterName(QStringLiteral("no-such-printer"));
    EXPECT_FALSE(Start({"/p"}));
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("could not be printed"), std::string::npos) << said[0];
    EXPECT_EQ(theApp.ExitInstance(), 1);
}

TEST_F(Printing, PrintingToAFileOnAFullDiskKeepsTheOldFile) {
    const QString mount = dir.filePath("small");
    QDir().mkpath(mount);
    if (std::system(("mount -t tmpfs -o size=64k tmpfs '" + mount.toStdString() + "' 2>/dev/null")
                        .c_str()) != 0) {
        GTEST_SKIP() << "cannot mount a small file system here";
    }
    // Nearly full: the old document and a filler leave no room for a page.
    const QString target = mount + "/page.pdf";
    std::ofstream(target.toStdString()) << "OLD";
    std::ofstream(mount.toStdString() + "/filler") << std::string(60 * 1024, 'x');
    std::vector<std::string> said;
    AfxSetModalHook([&](ModalRequest& r) {
        if (r.kind == ModalRequest::MessageBox) {
            said.push_back(r.text);
        }
        return IDOK;
    });
    AfxPrinter().setOutputFileName(target);
    Command(ID_GENERATE_SIZE9);
    Command(ID_MAZE_SOLVE);
    Command(ID_FILE_PRINT);
    std::string kept;
    {
        std::ifstream in(target.toStdString());
        kept.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(kept, "OLD");
    EXPECT_EQ(QDir(mount).entryList(QDir::Files | QDir::Hidden).size(), 2);
    std::system(("umount '" + mount.toStdString() + "'").c_str());
    ASSERT_EQ(said.size(), 1u);
    EXPECT_NE(said[0].find("could not be printed"), std::string::npos) << said[0];
}

}  // namespace
