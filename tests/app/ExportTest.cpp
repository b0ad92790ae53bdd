// SPDX-License-Identifier: MIT
// File > Export: the maze on show as PNG, SVG or PDF, read back by real
// decoders, the same picture the batch tool draws for the same number.
#include <QAccessible>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "MazeSizes.h"
#include "PixelBox.h"
#include "Print.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

// The thresholds pick out a strong green and nothing near white. For instance (64, 255, 64) passes
// because 255 > 200 and both 64s are below 100, while white fails on its red and blue.
bool IsGreen(QRgb c) {
    return qGreen(c) > 200 && qRed(c) < 100 && qBlue(c) < 100;
}

// Each test sets the answers in the fields and sends a command. The modal hook then gives those
// answers to whatever dialogs the command opens and records what they showed, so no test waits for
// a person.
class Export : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The hook reads the fields when a dialog opens, not when it is installed, so a test can
        // change its answers between commands. A request that is neither a message box nor a file
        // dialog is taken to be the PNG size dialog, so a new kind of dialog needs its own branch
        // ahead of that.
        AfxSetModalHook([this](ModalRequest& r) {
            if (r.kind == ModalRequest::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            if (r.kind == ModalRequest::FileDialog) {
                // The first dialog is given the name; asked again, the next
                // answer, if any.
                dialogs.push_back(qobject_cast<QFileDialog*>(r.widget));
                EXPECT_NE(dialogs.back(), nullptr);
                offered.push_back(dialogs.back()->selectedFiles().value(0).toStdString());
                titles.push_back(r.caption);
                // The dialog was pushed just above, so a size of 1 means the first dialog of this
                // export. ExportTo empties the list each time, which is what makes the count start
                // afresh.
                return AnswerFileDialog(r, dialogs.size() == 1 ? path : again);
            }
            // The PNG size: typed, then OK as a person would press it.
            sizeAsked++;
            // The program's controls are found by object name, "ctl" followed by the resource
            // number.
            auto* edit = r.widget->findChild<QLineEdit*>(QString("ctl%1").arg(IDC_EDIT_PIXELS));
            edit->setText(QString::fromStdString(pixels));
            // Clicking OK runs the dialog's own check of the typed text. A refused size raises a
            // message box, which comes back through this same hook and lands in messages.
            r.widget->findChild<QPushButton*>(QString("ctl%1").arg(IDOK))->click();
            return pixelsOk ? IDOK : IDCANCEL;
        });
        View()->ShowMazeFromNumber(MazeRingsOfSize(5), kSeed);
    }
    // The expected file name and titles below spell this number out in digits, so a change here
    // must be made there too.
    static constexpr uint32_t kSeed = 1734270912;

    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }
    // The answers must be in place before the command is sent, since the hook uses them while it
    // runs. Only the dialog records are emptied: messages and sizeAsked go on adding up across
    // exports, so a test that counts messages clears them itself.
    void ExportTo(const std::string& name, const std::string& typed = "1400") {
        path = name;
        pixels = typed;
        dialogs.clear();
        offered.clear();
        titles.clear();
        Command(ID_FILE_EXPORT);
    }

    QTemporaryDir dir;
    std::string path, pixels;
    std::string again;  // the name given when asked a second time
    // Once the command has returned, the tests use only the length of this list. What they need
    // from a dialog is copied into offered and titles while it is open.
    std::vector<QFileDialog*> dialogs;
    std::vector<std::string> offered;  // the name each dialog opened with
    std::vector<CString> titles;
    // Set to false when the typed size is expected to be refused, so that the size dialog ends as
    // cancelled.
    bool pixelsOk = true;
    int sizeAsked = 0;
    std::vector<std::string> messages;
};

TEST_F(Export, EachFormatAsShownWithRouteAndTrail) {
    Command(ID_MAZE_SOLVE);
    // Solving alone shows only the start of the route. Running the ticks brings all of it into
    // view before the export.
    TickThroughRoute();
    QTest::keyClick(ViewWidget(), Qt::Key_Up);
    QTest::keyClick(ViewWidget(), Qt::Key_Up);
    QTest::keyClick(ViewWidget(), Qt::Key_Right);
    QTest::keyClick(ViewWidget(), Qt::Key_Left);
    // Not every key press has to move, so only one step of trail is required. Without any, the
    // trail colour check below would have nothing to find.
    ASSERT_GE(View()->GetTrail().Length(), 1);

    ExportTo(Path("maze.png"), "900");
    EXPECT_EQ(sizeAsked, 1);
    const QImage png(QString::fromStdString(Path("maze.png")));
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.size(), QSize(900, 900));
    // A right edge of 0 or more means at least one pixel matched. With no match it is below 0,
    // which the blank picture test relies on.
    EXPECT_GE(FindPixels(png, IsWallColour).right, 0);
    EXPECT_GE(FindPixels(png, IsGreen).right, 0) << "the route as shown";
    EXPECT_GE(FindPixels(png, IsTrailColour).right, 0) << "the trail as shown";

    ExportTo(Path("maze.svg"));
    EXPECT_EQ(sizeAsked, 1) << "only a PNG has a pixel size";
    QSvgRenderer svg(QString::fromStdString(Path("maze.svg")));
    ASSERT_TRUE(svg.isValid());
    QImage drawn(700, 700, QImage::Format_RGB32);
    // A new QImage holds undefined pixels, so it is filled before the drawing is rendered over it.
    drawn.fill(Qt::white);
    QPainter painter(&drawn);
    svg.render(&painter);
    painter.end();
    EXPECT_GE(FindPixels(drawn, IsWallColour).right, 0);
    // The result is xmllint's exit code, 0 for well-formed XML. It is negative if the tool cannot
    // be started, so the test needs it installed.
    EXPECT_EQ(QProcess::execute("xmllint", {"--noout", QString::fromStdString(Path("maze.svg"))}),
              0);

    ExportTo(Path("maze.pdf"));
    QProcess info;
    info.start("pdfinfo", {QString::fromStdString(Path("maze.pdf"))});
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_EQ(info.exitCode(), 0);
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains("Pages:           1"));
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(Export, TheWindowsPictureIsTheBatchToolsPictureOfThatNumber) {
    ExportTo(Path("window.png"), "700");
    QProcess tool;
    tool.start(QUENMAR_CLI_PATH, {"-q", "--size", "5", "--seed", QString::number(kSeed), "--pixels",
                                  "700", "--out", dir.filePath("tool.png")});
    ASSERT_TRUE(tool.waitForFinished(20000));
    ASSERT_EQ(tool.exitCode(), 0);
    const QImage window(QString::fromStdString(Path("window.png")));
    // Two null images compare equal, so without this check two unreadable files would pass as the
    // same picture.
    ASSERT_FALSE(window.isNull());
    // Both sides are brought to one pixel format, so that only the colours are compared and not
    // how each file stores them.
    EXPECT_EQ(window.convertToFormat(QImage::Format_RGB32),
              QImage(dir.filePath("tool.png")).convertToFormat(QImage::Format_RGB32));
}

// With no maze on show (after Clear, or before the first) the picture is
// blank, as the window shows it and as Save and Print make it.
TEST_F(Export, NoMazeOnShowGivesABlankPicture) {
    // A finished route is put on show first, so that the blank picture also proves Clear leaves
    // none of it behind.
    Command(ID_MAZE_SOLVE);
    TickThroughRoute();
    Command(ID_MAZE_CLEAR);
    ExportTo(Path("blank.png"), "300");
    const QImage png(QString::fromStdString(Path("blank.png")));
    ASSERT_EQ(png.size(), QSize(300, 300));
    EXPECT_LT(FindPixels(png, [](QRgb c) { return c != qRgb(255, 255, 255); }).right, 0);

    ExportTo(Path("blank.svg"));
    QFile svg(QString::fromStdString(Path("blank.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray text = svg.readAll();
    // The background is still drawn as a rectangle, but there are no paths because there are no
    // walls or route to draw.
    EXPECT_TRUE(text.contains("<rect")) << text.constData();
    EXPECT_FALSE(text.contains("<path")) << text.constData();
    EXPECT_EQ(QProcess::execute("xmllint", {"--noout", svg.fileName()}), 0);

    ExportTo(Path("blank.pdf"));
    EXPECT_TRUE(QFile::exists(QString::fromStdString(Path("blank.pdf"))));
    EXPECT_TRUE(messages.empty()) << messages.front();
}

TEST_F(Export, BadSizesAndFailuresAreSaidAndWriteNothing) {
    // A size out of range is refused in the dialog, which stays open.
    pixelsOk = false;
    ExportTo(Path("big.png"), "9000");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("16 to 8192"), std::string::npos) << messages[0];
    EXPECT_FALSE(QFile::exists(QString::fromStdString(Path("big.png"))));
    pixelsOk = true;
    messages.clear();

    // An SVG asks for no pixel size, so the one message expected here is the failure to write.
    ExportTo(Path("no such folder/maze.svg"));
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("could not be exported"), std::string::npos) << messages[0];
    messages.clear();

    // Hidden files are listed too, so a temporary file left by a failed export would be counted.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 0)
        << "nothing left behind";

    // Cancelled: nothing at all.
    messages.clear();
    ExportTo("");
    EXPECT_TRUE(messages.empty());
}

// The dialog is titled for what it does and offers the three types; a name
// of another type is said and asked for again, the typed name kept.
TEST_F(Export, ANameOfAnotherTypeIsAskedForAgainKeepingIt) {
    // The second answer has an accepted type, which ends the asking after two dialogs.
    again = Path("maze.svg");
    for (const char* name : {"maze.txt", "maze.bmp"}) {
        messages.clear();
        ExportTo(Path(name));
        ASSERT_EQ(dialogs.size(), 2u) << name;
        EXPECT_EQ(titles[0], "Export");
        EXPECT_EQ(titles[1], "Export");
        EXPECT_EQ(QFileInfo(QString::fromStdString(offered[0])).fileName(),
                  "maze-1734270912-size-5.png")
            << "first the maze's own name";
        EXPECT_EQ(offered[1], Path(name)) << "then the name as typed";
        ASSERT_EQ(messages.size(), 1u) << name;
        EXPECT_NE(messages[0].find(".png, .svg or .pdf"), std::string::npos) << messages[0];
        EXPECT_FALSE(QFile::exists(QString::fromStdString(Path(name))));
        EXPECT_TRUE(QFile::exists(QString::fromStdString(again))) << "the second name is written";
        // Removed so that the next name has to write the file again. Otherwise the one from this
        // pass would satisfy the check.
        QFile::remove(QString::fromStdString(again));
    }
}

TEST_F(Export, TheDialogOffersTheThreeTypesAndATypeChosenNamesTheFile) {
    QStringList types;
    QString suffix;
    // This takes the place of the fixture's hook. Both ways out return cancel, so the dialog is
    // only looked at and nothing is exported.
    AfxSetModalHook([&](ModalRequest& r) {
        auto* dialog = qobject_cast<QFileDialog*>(r.widget);
        EXPECT_NE(dialog, nullptr);
        if (!dialog) {
            return IDCANCEL;
        }
        types = dialog->nameFilters();
        dialog->selectNameFilter(types.value(1));
        // Qt sends filterSelected when a person picks a filter, not when selectNameFilter is
        // called, so the signal is sent by hand. Entry 1 is the SVG filter, hence the suffix
        // expected below.
        emit dialog->filterSelected(types.value(1));
        suffix = dialog->defaultSuffix();
        return IDCANCEL;
    });
    Command(ID_FILE_EXPORT);
    EXPECT_EQ(types,
              (QStringList{"PNG Picture (*.png)", "SVG Drawing (*.svg)", "PDF Page (*.pdf)"}));
    EXPECT_EQ(suffix, "svg") << "a name typed without a type gets the type chosen";
}

// The PDF takes the paper chosen in Print Setup, and the SVG and PDF carry
// the maze's number and size in their titles, as the print job's name does.
TEST_F(Export, APdfIsOnThePrintSetupPaperAndPicturesAreTitledWithTheMaze) {
    // The sizes are in points, 72 to the inch: Letter is 8.5 x 11 inches, so 8.5 * 72 = 612 and 11
    // * 72 = 792.
    const struct {
        QPageSize::PageSizeId paper;
        const char* size;
    } papers[] = {{QPageSize::A4, "595 x 842 pts (A4)"},
                  {QPageSize::Letter, "612 x 792 pts (letter)"}};
    for (const auto& p : papers) {
        // The paper is set on the program's shared printer before each export. Both passes write
        // the same file, so the second has to replace the first for its size to be found.
        AfxPrinter().setPageSize(QPageSize(p.paper));
        ExportTo(Path("paper.pdf"));
        QProcess info;
        info.start("pdfinfo", {QString::fromStdString(Path("paper.pdf"))});
        ASSERT_TRUE(info.waitForFinished(20000));
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(p.size)) << out.toStdString();
        EXPECT_TRUE(out.contains("Maze 1734270912, size 5")) << out.toStdString();
    }
    ExportTo(Path("titled.svg"));
    QFile svg(QString::fromStdString(Path("titled.svg")));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svg.readAll().contains("<title>Quenmar - Maze 1734270912, size 5</title>"));
}

// Save and Export open where a file was last chosen, in this run or the
// one before, and each says what it did.
TEST_F(Export, FileDialogsOpenInTheFolderLastUsedAndTheResultIsSaid) {
    // This export goes through the fixture's hook and makes the temporary folder the last one
    // used. It has to come before that hook is replaced.
    ExportTo(Path("first.png"), "100");
    std::vector<QString> folders;
    AfxSetModalHook([&](ModalRequest& r) {
        if (auto* dialog = qobject_cast<QFileDialog*>(r.widget)) {
            folders.push_back(dialog->directory().absolutePath());
        }
        return IDCANCEL;
    });
    Command(ID_FILE_EXPORT);
    Command(ID_FILE_SAVE);
    // Starting the program again stands for the next run, so the third folder shows that the
    // choice outlives the first one.
    ASSERT_TRUE(Start({}));
    Command(ID_FILE_SAVE);
    ASSERT_EQ(folders.size(), 3u);
    for (const QString& folder : folders) {
        EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    }

    auto said = [this]() { return LastSaid(); };
    // The program was started anew above, so the maze is put on show again before it is saved and
    // exported.
    View()->ShowMazeFromNumber(MazeRingsOfSize(5), kSeed);
    AfxSetModalHook([&](ModalRequest& r) {
        // One path answers both Save and Export, and it is read when the dialog opens, so it is
        // set before each command. The message boxes of the failing cases get OK.
        return r.kind == ModalRequest::FileDialog ? AnswerFileDialog(r, path) : IDOK;
    });
    path = Path("said.bmp");
    Command(ID_FILE_SAVE);
    EXPECT_EQ(said(), "Saved as said.bmp");
    path = Path("said.svg");
    Command(ID_FILE_EXPORT);
    EXPECT_EQ(said(), "Exported as said.svg");
    path = dir.filePath("no-such-folder/said.svg").toStdString();
    Command(ID_FILE_EXPORT);
    EXPECT_EQ(said(), "Not exported");
    path = dir.filePath("no-such-folder/said.bmp").toStdString();
    Command(ID_FILE_SAVE);
    EXPECT_EQ(said(), "Not saved");
}

}  // namespace
