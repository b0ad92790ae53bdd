// SPDX-License-Identifier: MIT
#include <pwd.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <cstdlib>
#include <fstream>
#include <iterator>

#include "DialogAnswers.h"
#include "MazeSizes.h"
#include "PixelBox.h"
#include "Print.h"
#include "PrintPreview.h"
#include "PrinterChoice.h"
#include "ProgramFixture.h"
#include "QuenmarVersion.h"
#include "resource.h"

namespace {

// Holds the answers for the Print dialog. The hook reads them when the dialog opens, so a test can
// change the range or the answer between two prints.
class Printing : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        pdf = dir.filePath("page.pdf");
        *theApp.m_pPrinterChoice = CPrinterChoice{};  // no choice left from another test
        QPrinter& printer = AfxPrinter();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        AfxSetModalHook([this](ModalRequest& r) {
            if (r.kind == ModalRequest::PrintDialog) {
                return AnswerPrintDialog(r, fromPage, toPage, answer);
            }
            return IDOK;
        });
    }

    // Prints and renders the page at 100 pixels an inch, without smoothing.
    QImage PrintAndRender() {
        // The old file goes first, so that a file found after the command is the work of this
        // print. A null image therefore tells the caller that nothing was printed.
        QFile::remove(pdf);
        Command(ID_FILE_PRINT);
        if (!QFile::exists(pdf)) {
            return {};
        }
        QProcess info;
        info.start("pdfinfo", {pdf});
        info.waitForFinished(20000);
        // Either 1 or -1, not a true count. The line end in the pattern matters: without it, a
        // document of 12 pages would match as well.
        pages = QString::fromUtf8(info.readAllStandardOutput())
                        .contains(QRegularExpression("Pages:\\s+1\\n"))
                    ? 1
                    : -1;
        const QString png = dir.filePath("page");
        // At 100 pixels an inch, one pixel is 0.01 inch, so the tests turn inches into pixels by
        // multiplying by 100. Smoothing is off because it would blend edge pixels into colours
        // that the exact colour tests do not match. With -singlefile the name gets no page number,
        // so the result is page.png.
        QProcess::execute("pdftoppm", {"-r", "100", "-aa", "no", "-aaVector", "no", "-png",
                                       "-singlefile", pdf, png});
        return QImage(png + ".png");
    }

    QTemporaryDir dir;
    QString pdf;
    int answer = IDOK;
    int fromPage = 0, toPage = 0;
    int pages = 0;
};

bool IsGreen(QRgb c) {
    return qGreen(c) > 200 && qRed(c) < 100 && qBlue(c) < 100;
}
// Counts whatever is not pure white, so the blank page test catches even the faintest mark.
bool IsInk(QRgb c) {
    return c != qRgb(255, 255, 255);
}

TEST_F(Printing, OneBlankPageBeforeAnyMaze) {
    const QImage page = PrintAndRender();
    ASSERT_FALSE(page.isNull());
    EXPECT_EQ(pages, 1);
    // FindPixels reports a right edge of -1 when no pixel matches; the other tests rely on this
    // too.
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
    // 3.33 is the wall's 3.30 inches plus half the 0.06 inch pen. The lowest wall pixel is thus
    // 5.25 + 3.33 = 8.58 inches, or 858 pixels, below the top of the printable area.
    EXPECT_NEAR(b.bottom, (area.top() + 5.25 + 3.33) * 100, 2.0);
    // The top reaches a little further than the bottom, 3.405 inches from the centre, because the
    // posts of the exit stand out beyond the outer wall.
    EXPECT_NEAR(b.top, (area.top() + 5.25 - 3.405) * 100, 2.0);
    // The full width is 2 × 3.33 = 6.66 inches, or 666 pixels, so 700 leaves some slack while
    // still catching a maze scaled up to the sheet.
    EXPECT_LE(b.right - b.left, 700);

    SetClientSize(250, 180);
    // The two pages are compared pixel for pixel: the size of the window must have no influence on
    // the paper.
    EXPECT_EQ(PrintAndRender(), first);
    EXPECT_EQ(Frame()->GetWindowText(), "Quenmar " QUENMAR_VERSION);
}

// Portrait Letter and A4 keep the fixed place; where the maze would run off
// the printable area it is centred on it, shrunk only when it must be.
TEST_F(Printing, TheWholeMazeIsOnTheSheetForEveryPaperAndOrientation) {
    // One row per sheet with the result expected: fixedPlace means the place measured from the
    // printable corner, otherwise the maze is centred on the printable area; shrunk means it does
    // not fit at full size.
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
        // The size and orientation are set on the shared printer, which keeps its PDF target, so
        // each round replaces the page of the one before.
        printer.setPageSize(QPageSize(sheet.size));
        printer.setPageOrientation(sheet.orientation);
        const QImage page = PrintAndRender();
        ASSERT_FALSE(page.isNull());
        // Read after the paper and the orientation are set, because the printable area follows
        // from both.
        const QRectF area = printer.pageLayout().paintRect(QPageLayout::Inch);
        const PixelBox b = FindPixels(page, IsWallColour);
        // Guards the measurements below: without a single wall pixel the box would hold -1 and its
        // edges would mean nothing.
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
            // A shrunk maze is scaled so that a 7 inch square fits the shorter side of the
            // printable area. If that side were 5.6 inches, the scale would be 0.8 and the bottom
            // would lie 3.33 × 0.8 = 2.664 inches, about 266 pixels, below the centre.
            EXPECT_NEAR(b.bottom, (area.center().y() + 3.33 * scale) * 100, 2.0);
        }
        if (sheet.shrunk) {
            // A5 on its side is 5.83 inches high, so the scale is at most 0.83 and the maze at
            // most about 555 pixels wide, well under this limit of 640.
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
    // Ten ticks draw a part of the route. That is enough, since the test asks whether the path
    // reaches the paper and not how far it runs.
    for (int i = 0; i < 10; i++) {
        Tick();
    }
    EXPECT_GE(FindPixels(PrintAndRender(), IsGreen).right, 0);
}

TEST_F(Printing, OnlyPageOneIsEverPrinted) {
    Command(ID_GENERATE_SIZE1);
    // The answers stand for the From and To fields of the dialog. Pages 2 to 3 leave out page 1
    // and print nothing; 1 to 5 include it and print that one page.
    fromPage = 2;
    toPage = 3;
    EXPECT_TRUE(PrintAndRender().isNull()) << "a range without page 1 prints nothing";
    fromPage = 1;
    toPage = 5;
    EXPECT_FALSE(PrintAndRender().isNull());
    EXPECT_EQ(pages, 1);
    // The range is put back to zero first, so that the missing page can be put down to the Cancel
    // answer alone.
    fromPage = toPage = 0;
    answer = IDCANCEL;
    EXPECT_TRUE(PrintAndRender().isNull()) << "cancelled";
}

TEST_F(Printing, PreviewShowsTheMazePlacedAsOnPaper) {
    Command(ID_GENERATE_SIZE9);
    Command(ID_FILE_PRINT_PREVIEW);
    QCoreApplication::processEvents();
    auto* preview = Window()->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->pageCount(), 1);
    const QImage shot = preview->grab().toImage();
    // The sheet is found as the extent of pure white in the grabbed preview. This gives the origin
    // and the scale for the measurements, so they hold at whatever zoom fits the window.
    const PixelBox sheet = FindPixels(shot, [](QRgb c) { return c == qRgb(255, 255, 255); });
    const PixelBox walls = FindPixels(shot, IsWallColour);
    ASSERT_GE(walls.right, 0);
    const QPageLayout layout = AfxPrinter().pageLayout();
    const QRectF paper = layout.fullRect(QPageLayout::Inch);
    const QRectF area = layout.paintRect(QPageLayout::Inch);
    // If the sheet were 425 pixels wide for 8.5 inches of paper, this would be 50 pixels an inch:
    // the walls should then span 333 pixels, with 2.5 pixels allowed either way.
    const double perInch = (sheet.right - sheet.left) / paper.width();
    EXPECT_NEAR((walls.left + walls.right) / 2.0 - sheet.left, (area.left() + 4.00) * perInch,
                0.05 * perInch);
    EXPECT_NEAR(walls.bottom - sheet.top, (area.top() + 5.25 + 3.33) * perInch, 0.05 * perInch);
    EXPECT_NEAR(walls.right - walls.left, 6.66 * perInch, 0.05 * perInch);
}

TEST_F(Printing, APrintRequestOnTheCommandLinePrintsWithoutADialog) {
    answer = IDCANCEL;  // a dialog would cancel
    QFile::remove(pdf);
    // Start gives false after a print request whether the printing worked or not, so the file is
    // what proves success here. The failure test below looks at the exit code instead.
    EXPECT_FALSE(Start({"/p"}));
    EXPECT_TRUE(QFile::exists(pdf));
}

TEST_F(Printing, APathOfLettersOnTheCommandLineIsAPathNotAFlag) {
    // Only /p is a flag: "/tmp" is a folder, which is not a document, and
    // printing it prints nothing.
    const std::vector<std::vector<std::string>> lines = {
        {"/tmp"}, {"/etc"}, {"/p", "/tmp"}, {"/P", "/etc"}, {"/tmp", "/p"}};
    for (const std::vector<std::string>& line : lines) {
        const std::string path = line[0] == "/p" || line[0] == "/P" ? line[1] : line[0];
        std::vector<std::string> said;
        AfxSetModalHook([&](ModalRequest& r) {
            said.push_back(r.text);
            return IDCANCEL;
        });
        QFile::remove(pdf);
        EXPECT_FALSE(Start(line)) << path;
        EXPECT_EQ(theApp.ExitInstance(), 1) << path;
        ASSERT_EQ(said.size(), 1u) << path;
        EXPECT_EQ(said[0].rfind("Cannot open the document \"" + path + "\".", 0), 0u) << said[0];
        EXPECT_FALSE(QFile::exists(pdf)) << path << ": a maze was printed";
    }
    // The flag in either case prints.
    for (const char* flag : {"/P", "-p"}) {
        QFile::remove(pdf);
        EXPECT_FALSE(Start({flag})) << flag;
        EXPECT_TRUE(QFile::exists(pdf)) << flag;
    }
}

TEST_F(Printing, APrintRequestThatCannotBePrintedSaysSoAndFails) {
    // A file that cannot be made; and, where the print service has no queue
    // to fall back on, a printer that is not there.
    const bool serviceHasQueues = !QPrinterInfo::availablePrinterNames().isEmpty();
    for (const bool toFile : {true, false}) {
        if (!toFile && serviceHasQueues) {
            // With a queue present the missing printer could be replaced by a real one, so that
            // half of the test is left out.
            continue;
        }
        SCOPED_TRACE(toFile ? "to a file" : "to a missing printer");
        std::vector<std::string> said;
        AfxSetModalHook([&](ModalRequest& r) {
            if (r.kind == ModalRequest::MessageBox) {
                said.push_back(r.text);
            }
            return IDOK;
        });
        QPrinter& printer = AfxPrinter();
        if (toFile) {
            // The folder does not exist, so the file cannot be created.
            printer.setOutputFileName(dir.filePath("no such folder/page.pdf"));
        } else {
            // Taking the file name away ends the output to a file in Qt; until then the printer
            // name set next would not matter.
            printer.setOutputFileName(QString());
            printer.setPrinterName(QStringLiteral("no-such-printer"));
        }
        EXPECT_FALSE(Start({"/p"}));
        ASSERT_EQ(said.size(), 1u);
        EXPECT_NE(said[0].find("could not be printed"), std::string::npos) << said[0];
        // The exit code is how a script that asked for the print learns that it failed.
        EXPECT_EQ(theApp.ExitInstance(), 1);
    }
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
    EXPECT_EQ(LastSaid(), "Not printed");
}

// A queue of the print service's own for one test, which refuses what it is
// told to: gone when the test ends, with any job left in it. Its name sorts
// after every other queue, so tests printing at once keep their first queue.
class OwnQueue {
public:
    OwnQueue()
        : m_name("ZzQuenmarOwn" + std::to_string(getpid()) + "x" + std::to_string(++s_made)) {
        m_made = geteuid() == 0 && Run("lpstat -r | grep -q 'is running'") &&
                 Run("lpadmin -p " + m_name +
                     " -E -v cups-pdf:/ -m lsb/usr/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null");
    }
    ~OwnQueue() {
        Run("cancel -a -x " + m_name + " 2>/dev/null");
        Run("lpadmin -x " + m_name + " 2>/dev/null");
    }
    bool Made() const { return m_made; }
    QString Name() const { return QString::fromStdString(m_name); }
    // Runs a command with the queue's name for every %s.
    bool Run(std::string command) const {
        for (size_t at; (at = command.find("%s")) != std::string::npos;) {
            command.replace(at, 2, m_name);
        }
        return std::system(command.c_str()) == 0;
    }
    // The jobs the queue holds or has done.
    QString Jobs() const {
        QProcess lpstat;
        lpstat.start("lpstat", {"-W", "all", "-o", Name()});
        lpstat.waitForFinished(20000);
        return QString::fromUtf8(lpstat.readAllStandardOutput());
    }

private:
    static inline int s_made = 0;
    std::string m_name;
    bool m_made = false;
};

// A job the print service refuses is never called printed: from the command
// line the run fails, in the window the person is told, each with the
// service's reason.
TEST_F(Printing, AJobThePrintServiceRefusesIsSaidAndNeverCalledPrinted) {
    struct Case {
        const char* what;
        const char* before;  // done to the queue before the print is asked for
        const char* during;  // done while the Print dialog is open
        const char* says;
    };
    const Case cases[] = {
        {"not accepting jobs", "cupsreject -r 'closed for the test' %s", nullptr,
         "is not accepting jobs: closed for the test"},
        // Accepting, but over its quota once one job is held: the service
        // refuses the job itself when it is sent.
        {"over its quota",
         "lpadmin -p %s -o job-quota-period=86400 -o job-k-limit=1 && "
         "head -c 4000 /dev/zero | lp -d %s -H hold -t quota >/dev/null",
         nullptr, "Quota limit reached"},
        {"rejecting since the dialog opened", nullptr, "cupsreject %s", "is not accepting jobs"},
        {"removed since the dialog opened", nullptr, "lpadmin -x %s", "could not be printed"},
    };
    for (const Case& c : cases) {
        for (const bool fromCommandLine : {true, false}) {
            if (fromCommandLine && c.during) {
                continue;
            }
            SCOPED_TRACE(std::string(c.what) + (fromCommandLine ? ", /p" : ", the window"));
            OwnQueue queue;
            if (!queue.Made()) {
                GTEST_SKIP() << "needs the print service and root to make a queue";
            }
            if (c.before) {
                ASSERT_TRUE(queue.Run(c.before));
            }
            const QString jobsBefore = queue.Jobs();
            std::vector<std::string> said;
            bool changed = false;
            AfxSetModalHook([&](ModalRequest& r) {
                if (r.kind == ModalRequest::PrintDialog) {
                    if (c.during && !changed) {
                        changed = true;
                        EXPECT_TRUE(queue.Run(c.during));
                    }
                    return IDOK;
                }
                said.push_back(r.text);
                return IDOK;
            });
            QPrinter& printer = AfxPrinter();
            printer.setOutputFormat(QPrinter::NativeFormat);
            printer.setOutputFileName(QString());
            printer.setPrinterName(queue.Name());
            if (fromCommandLine) {
                EXPECT_FALSE(Start({"/p"}));
                EXPECT_EQ(theApp.ExitInstance(), 1);
            } else {
                Command(ID_GENERATE_SIZE3);
                Command(ID_FILE_PRINT);
            }
            ASSERT_EQ(said.size(), 1u);
            EXPECT_EQ(said[0].rfind("The maze could not be printed.\n\n", 0), 0u) << said[0];
            EXPECT_NE(said[0].find(c.says), std::string::npos) << said[0];
            EXPECT_EQ(said[0].find(".."), std::string::npos) << said[0];
            EXPECT_EQ(queue.Jobs(), jobsBefore) << "a job was taken";
            // The next print to a queue that takes it is printed.
            said.clear();
            if (fromCommandLine) {
                ASSERT_TRUE(Start({}));  // the print run ended the program
            }
            OwnQueue open;
            ASSERT_TRUE(open.Made());
            AfxPrinter().setPrinterName(open.Name());
            Command(ID_GENERATE_SIZE2);
            Command(ID_FILE_PRINT);
            EXPECT_TRUE(said.empty()) << said.front();
            EXPECT_FALSE(open.Jobs().isEmpty()) << "no job";
        }
    }
}

// What a person does in Print Setup: picks a printer, a paper and an
// orientation, then OK or Cancel.
struct SetupChoice {
    QString printer;  // the list's text
    QString file;     // for the PDF file printer
    QString paper;    // the paper's key: "Letter", "A4"
    bool landscape = false;
    int answer = IDOK;
};

// Works the real widgets of Print Setup through the modal hook, and looks in the user's PDF folder
// for what a queue has printed.
class PrintSetup : public Printing {
protected:
    // Runs Print Setup with this choice; returns the printers it listed.
    QStringList RunSetup(const SetupChoice& choice) {
        QStringList listed;
        AfxSetModalHook([&](ModalRequest& r) {
            // This hook stays in place after RunSetup returns. A later Print is answered by this
            // first branch, which reads none of the captured locals; another setup needs a new
            // RunSetup call.
            if (r.kind == ModalRequest::PrintDialog) {
                return IDOK;
            }
            EXPECT_EQ(r.kind, ModalRequest::PrintSetup);
            auto* printers = r.widget->findChild<QComboBox*>("printer");
            auto* paper = r.widget->findChild<QComboBox*>("paper");
            EXPECT_TRUE(printers && paper);
            // Cancels when a list is missing, so the test fails on the check above instead of
            // crashing on a null pointer.
            if (!printers || !paper) {
                return IDCANCEL;
            }
            for (int i = 0; i < printers->count(); i++) {
                listed << printers->itemText(i);
            }
            // The printer is picked before the rest because the file field depends on it: the
            // check below expects that field to be enabled just for the PDF file.
            printers->setCurrentIndex(printers->findText(choice.printer));
            auto* file = r.widget->findChild<QLineEdit*>("file");
            EXPECT_EQ(file->isEnabled(), choice.printer == "PDF file");
            if (!choice.file.isEmpty()) {
                file->setText(choice.file);
            }
            // The paper is found by the key stored with the entry and not by its shown text, so
            // the wording of the list can change without breaking the tests.
            const int size = paper->findData(choice.paper);
            EXPECT_GE(size, 0) << choice.paper.toStdString();
            paper->setCurrentIndex(size);
            r.widget->findChild<QRadioButton*>(choice.landscape ? "landscape" : "portrait")
                ->setChecked(true);
            return choice.answer;
        });
        Command(ID_FILE_PRINT_SETUP);
        return listed;
    }

    // The queue's PDF of the job printing maze number seed, once the queue has
    // no job left to do: the queue names its PDFs after their jobs, in the
    // user's PDF folder. Empty when there is not exactly one. Each test prints
    // a maze number of its own, so tests printing at once do not mix.
    static QString QueuedPdf(const QString& queue, uint32_t seed) {
        const QDir output = QueueOutput();
        // The underscore after the number matters: for 901 it keeps the PDF of a maze numbered
        // 9010 from matching.
        const QStringList names = {"Quenmar_-_Maze_" + QString::number(seed) + "_*.pdf"};
        // lpstat -o lists the jobs not yet finished, so empty output means that the queue has
        // nothing left to do.
        auto pending = [&] {
            QProcess lpstat;
            lpstat.start("lpstat", {"-o", queue});
            lpstat.waitForFinished(20000);
            return !lpstat.readAllStandardOutput().isEmpty();
        };
        QStringList printed;
        // Waits up to 300 turns of a tenth of a second, about 30 seconds plus the time lpstat
        // takes. The queue is asked only once a file has appeared; while jobs remain, the folder
        // is listed again, so a second file is also noticed.
        for (int i = 0; i < 300 && (printed.isEmpty() || pending()); i++) {
            QThread::msleep(100);
            printed = output.entryList(names, QDir::Files);
        }
        return printed.size() == 1 ? output.filePath(printed.first()) : QString();
    }
    // Clears away what earlier runs printed under this number. A leftover would match the same
    // pattern as the new PDF, and QueuedPdf would then find two files and return an empty path.
    static void ForgetQueuedPdfs(uint32_t seed) {
        const QDir output = QueueOutput();
        for (const QString& name : output.entryList(
                 {"Quenmar_-_Maze_" + QString::number(seed) + "_*.pdf"}, QDir::Files)) {
            QFile::remove(output.filePath(name));
        }
    }
    static QDir QueueOutput() {
        // The home folder comes from the user database and not from the HOME variable, so a
        // changed environment does not move the search. A user without an entry gets a path meant
        // not to exist, where no PDF is found.
        const passwd* user = getpwuid(getuid());
        return QDir(QString::fromLocal8Bit(user ? user->pw_dir : "/nonexistent") + "/PDF");
    }
};

TEST_F(PrintSetup, OffersTheServiceQueuesThenAPdfFileAndCancelKeepsTheChoice) {
    // The list of printers is a replaceable function. A made-up list frees the test from the
    // queues of the machine, and SetUp puts a fresh choice in place for the next test.
    theApp.m_pPrinterChoice->listPrinters = [] { return QStringList{"Office", "Upstairs"}; };
    const QString chosen = dir.filePath("kept.pdf");
    const QStringList listed = RunSetup({"PDF file", chosen, "A4", true, IDOK});
    EXPECT_EQ(listed, (QStringList{"Office", "Upstairs", "PDF file"}));
    QPrinter& printer = AfxPrinter();
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), chosen);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);

    // Cancel changes nothing.
    RunSetup({"Office", "", "Legal", false, IDCANCEL});
    // The cancelled choice differed from the kept one in printer, paper and orientation, so a
    // setting applied too early would show in one of these checks.
    EXPECT_EQ(printer.outputFormat(), QPrinter::PdfFormat);
    EXPECT_EQ(printer.outputFileName(), chosen);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::A4);
    EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Landscape);
}

TEST_F(PrintSetup, ThePdfFileChosenIsWhatTheNextPrintWrites) {
    theApp.m_pPrinterChoice->listPrinters = [] { return QStringList{}; };
    // Nothing of the print machinery may complain, with no printers at all.
    static QStringList s_warnings;
    s_warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& text) {
            if (type != QtDebugMsg && type != QtInfoMsg && !text.contains("propagateSizeHints") &&
                !text.contains("XDG_RUNTIME_DIR")) {
                s_warnings << text;
            }
        });
    const QString chosen = dir.filePath("chosen sheet.pdf");
    const QStringList listed = RunSetup({"PDF file", chosen, "Letter", true, IDOK});
    EXPECT_EQ(listed, QStringList{"PDF file"});
    Command(ID_GENERATE_SIZE5);
    QFile::remove(pdf);
    Command(ID_FILE_PRINT);
    qInstallMessageHandler(previous);
    EXPECT_TRUE(s_warnings.isEmpty()) << s_warnings.join('\n').toStdString();
    EXPECT_FALSE(QFile::exists(pdf)) << "the earlier file is no longer the target";
    ASSERT_TRUE(QFile::exists(chosen));
    EXPECT_EQ(LastSaid(), "Printed to chosen sheet.pdf");
    QProcess info;
    info.start("pdfinfo", {chosen});
    info.waitForFinished(20000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    EXPECT_TRUE(text.contains(QRegularExpression("Page size:\\s+792 x 612"))) << text.toStdString();
}

TEST_F(PrintSetup, APreviewOnShowIsDrawnAgainOnThePaperChosen) {
    theApp.m_pPrinterChoice->listPrinters = [] { return QStringList{}; };
    Command(ID_GENERATE_SIZE4);
    Command(ID_FILE_PRINT_PREVIEW);
    ASSERT_NE(Frame()->GetPreview(), nullptr);
    QPrintPreviewWidget* page = Frame()->GetPreview()->GetPageWidget();
    QCoreApplication::processEvents();
    QSizeF drawnOn;
    // Connected after the preview has first been drawn, so drawnOn stays unset unless the change
    // of paper causes another drawing.
    QObject::connect(page, &QPrintPreviewWidget::paintRequested, page, [&](QPrinter* printer) {
        drawnOn = printer->pageLayout().fullRect(QPageLayout::Point).size();
    });
    RunSetup({"PDF file", dir.filePath("p.pdf"), "Legal", false, IDOK});
    QCoreApplication::processEvents();
    // Legal is 8.5 by 14 inches, or 612 by 1008 points.
    EXPECT_EQ(drawnOn, QSizeF(612, 1008));
    // Closes the preview while drawnOn still exists, since the connected lambda writes to that
    // local variable.
    Command(AFX_ID_PREVIEW_CLOSE);
}

// Where the print service runs with a queue (the test command sets one up
// where it can), that queue is listed and printing to it starts a job.
TEST_F(PrintSetup, ARealQueueOfThePrintServiceIsListedAndTakesThePage) {
    const QStringList queues = theApp.m_pPrinterChoice->listPrinters();
    if (queues.isEmpty()) {
        GTEST_SKIP() << "no print service queue on this machine";
    }
    const QStringList listed = RunSetup({queues.first(), "", "Letter", false, IDOK});
    EXPECT_EQ(listed.first(), queues.first());
    EXPECT_EQ(listed.last(), "PDF file");
    std::vector<std::string> said;
    AfxSetModalHook([&](ModalRequest& r) {
        if (r.kind == ModalRequest::MessageBox) {
            said.push_back(r.text);
        }
        return IDOK;
    });
    constexpr uint32_t kSeed = 901;
    ForgetQueuedPdfs(kSeed);
    View()->ShowMazeFromNumber(MazeRingsOfSize(3), kSeed);
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(said.empty()) << said.front();
    EXPECT_EQ(AfxPrinter().printerName(), queues.first());
    EXPECT_EQ(AfxPrinter().outputFormat(), QPrinter::NativeFormat);
    EXPECT_FALSE(QueuedPdf(queues.first(), kSeed).isEmpty()) << "one job printed by the queue";
    EXPECT_EQ(LastSaid(), "Sent to printer " + queues.first().toStdString());
}

// The paper chosen in Print Setup is the paper the queue prints on, through
// the real Print dialog; the job and its PDF are named after the maze.
TEST_F(PrintSetup, ThePaperChosenReachesTheQueueAndTheJobIsNamed) {
    const QStringList queues = theApp.m_pPrinterChoice->listPrinters();
    if (queues.isEmpty()) {
        GTEST_SKIP() << "no print service queue on this machine";
    }
    RunSetup({queues.first(), "", "Legal", false, IDOK});
    constexpr uint32_t kSeed = 902;
    ForgetQueuedPdfs(kSeed);
    View()->ShowMazeFromNumber(MazeRingsOfSize(3), kSeed);
    std::vector<std::string> said;
    AfxSetModalHook([&](ModalRequest& r) {
        // Whatever is not the Print dialog is taken as a message and recorded, to be reported by
        // the check after the print.
        if (r.kind != ModalRequest::PrintDialog) {
            said.push_back(r.text);
            return IDOK;
        }
        r.widget->show();
        QCoreApplication::processEvents();  // as the dialog is seen before OK is pressed
        auto* buttons = r.widget->findChild<QDialogButtonBox*>();
        EXPECT_NE(buttons, nullptr);
        if (!buttons) {
            return IDCANCEL;
        }
        // Presses the dialog's own OK button instead of just answering IDOK, so that whatever the
        // dialog does to the printer on acceptance really happens.
        buttons->button(QDialogButtonBox::Ok)->click();
        // Passes on what the dialog itself decided: if the click did not accept it, the answer is
        // Cancel and nothing is printed.
        return qobject_cast<QDialog*>(r.widget)->result() == QDialog::Accepted ? IDOK : IDCANCEL;
    });
    Command(ID_FILE_PRINT);
    EXPECT_TRUE(said.empty()) << said.front();
    EXPECT_EQ(AfxPrinter().pageLayout().pageSize().id(), QPageSize::Legal)
        << "Print Setup shows the paper chosen";
    // An empty path means that no PDF, or more than one, carried this maze number.
    const QString printed = QueuedPdf(queues.first(), kSeed);
    ASSERT_FALSE(printed.isEmpty()) << "the queue wrote no PDF named after the job";
    QProcess info;
    info.start("pdfinfo", {printed});
    info.waitForFinished(20000);
    const QString text = QString::fromUtf8(info.readAllStandardOutput());
    // Measured in the file the queue wrote and not on the printer object, so the paper is shown to
    // have gone the whole way with the job.
    EXPECT_TRUE(text.contains(QRegularExpression("Page size:\\s+612 x 1008")))
        << text.toStdString();
    // The number and size repeat the 902 and 3 used to make the maze above and must change with
    // them. The parentheses are optional because the title may be reported with or without them.
    EXPECT_TRUE(
        text.contains(QRegularExpression("Title:\\s+\\(?Quenmar - Maze 902, size 3\\)?\\n")))
        << text.toStdString();
}

}  // namespace
