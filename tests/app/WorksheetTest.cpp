// SPDX-License-Identifier: MIT
// File > Worksheet: the dialog's choices printed or saved as a PDF, the same
// pages the batch tool writes for the same choices and numbers, and the maze
// on show left as it was.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <string>
#include <vector>

#include "DialogAnswers.h"
#include "MarkedLetters.h"
#include "MazeSizes.h"
#include "Print.h"
#include "PrinterChoice.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

// Drives the Worksheet dialog without a person and compares what it writes with the batch tool. A
// test sets the fixture's fields and sends ID_FILE_WORKSHEET; the modal hook installed in SetUp
// then answers each box from those fields, keeping what the dialog opened with and what it said.
// ToolWorksheet passes the same fields to the batch tool as options, and Pages turns a PDF into
// images so that both can be compared page by page. The hook reads the fields when a box opens, so
// they must be set before the command.
class Worksheet : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(dir.isValid());
        *theApp.m_pPrinterChoice = CPrinterChoice{};
        // The hook captures the fixture itself and not copies, so fields changed between two
        // commands take effect in the second. Whatever is not a message, file or print box falls
        // through to the Worksheet part.
        AfxSetModalHook([this](ModalRequest& r) {
            if (r.kind == ModalRequest::MessageBox) {
                // This list does two jobs: tests read it, and the dialog part below takes a
                // non-empty list as a refusal. Hence it must be empty before a command that should
                // succeed.
                messages.push_back(r.text);
                return IDOK;
            }
            if (r.kind == ModalRequest::FileDialog) {
                return AnswerFileDialog(r, savePath);
            }
            if (r.kind == ModalRequest::PrintDialog) {
                return AnswerPrintDialog(r, fromPage, toPage);
            }
            // The Worksheet dialog: what it opened with, then the choices
            // made and the button pressed, as a person would.
            auto find = [&](UINT id) {
                // Controls are found by object name, "ctl" followed by the resource number. A
                // missing control gives null, and qobject_cast passes the null on.
                return r.widget->findChild<QWidget*>(QString("ctl%1").arg(id));
            };
            // What the dialog opened with is read here, before the lines below type over it.
            opened.first = qobject_cast<QLineEdit*>(find(IDC_EDIT_FIRST))->text().toStdString();
            opened.size =
                qobject_cast<QComboBox*>(find(IDC_COMBO_SIZE))->currentText().toStdString();
            opened.paper = qobject_cast<QLabel*>(find(IDC_STATIC_PAPER))->text().toStdString();
            qobject_cast<QLineEdit*>(find(IDC_EDIT_COUNT))->setText(QString::fromStdString(count));
            // Sizes count from 1 and the list's rows from 0, so size 3 picks row 2.
            qobject_cast<QComboBox*>(find(IDC_COMBO_SIZE))->setCurrentIndex(size - 1);
            qobject_cast<QComboBox*>(find(IDC_COMBO_PER_PAGE))
                ->setCurrentText(QString::number(perPage));
            qobject_cast<QLineEdit*>(find(IDC_EDIT_FIRST))->setText(QString::fromStdString(first));
            qobject_cast<QLineEdit*>(find(IDC_EDIT_TITLE))->setText(QString::fromStdString(title));
            qobject_cast<QCheckBox*>(find(IDC_CHECK_ANSWERS))->setChecked(answers);
            qobject_cast<QCheckBox*>(find(IDC_CHECK_NAME_LINE))->setChecked(nameLine);
            // The click runs the dialog's own handler before it returns, so message, file and
            // print boxes come back into this hook while the click is still under way.
            qobject_cast<QPushButton*>(find(button))->click();
            if (qobject_cast<QPushButton*>(find(IDCANCEL)) && !messages.empty()) {
                qobject_cast<QPushButton*>(find(IDCANCEL))->click();  // refused: give up
            }
            return IDCANCEL;  // what closing the box would answer
        });
    }

    std::string Path(const char* name) const { return dir.filePath(name).toStdString(); }

    // The batch tool's worksheet for the same choices, on A4.
    void ToolWorksheet(const std::string& name) {
        QStringList args = {"-q",
                            "--size",
                            QString::number(size),
                            "--count",
                            QString::fromStdString(count),
                            "--seed",
                            QString::fromStdString(first),
                            "--per-page",
                            QString::number(perPage),
                            "--paper",
                            "a4",
                            "--worksheet",
                            QString::fromStdString(Path(name.c_str()))};
        // Switches and the title are passed only when the dialog would have them, so both sides
        // make the same choices.
        if (answers) {
            args << "--answers";
        }
        if (nameLine) {
            args << "--name-line";
        }
        if (!title.empty()) {
            args << "--title" << QString::fromStdString(title);
        }
        // An ASSERT needs a function that returns void, and it ends this helper, not the test that
        // called it.
        ASSERT_EQ(QProcess::execute(QUENMAR_CLI_PATH, args), 0);
    }
    // Every page at 40 pixels an inch.
    std::vector<QImage> Pages(const std::string& name) {
        // The PDF's name is part of the stem, as in "tool.pdf-page-1.png", so pages of several
        // PDFs stay apart in one folder.
        const std::string stem = Path((name + "-page").c_str());
        EXPECT_EQ(QProcess::execute("pdftoppm",
                                    {"-r", "40", "-png", QString::fromStdString(Path(name.c_str())),
                                     QString::fromStdString(stem)}),
                  0);
        std::vector<QImage> pages;
        // The number of pages is not asked for: the first number without a picture ends the list.
        for (int k = 1;; k++) {
            QImage page(QString::fromStdString(stem + "-" + std::to_string(k) + ".png"));
            // pdftoppm pads page numbers to the width of the last one, so page 1 of 12 is "-01".
            // One zero is tried, which serves documents of up to 99 pages.
            if (page.isNull()) {
                page = QImage(QString::fromStdString(stem + "-0" + std::to_string(k) + ".png"));
            }
            if (page.isNull()) {
                break;
            }
            // One pixel format for all, since images of different formats can compare as unequal
            // with the same picture in them.
            pages.push_back(page.convertToFormat(QImage::Format_RGB32));
        }
        return pages;
    }

    QTemporaryDir dir;
    // The numbers are kept as text because tests also type what is no valid number, such as "many"
    // or 4294967296.
    std::string count = "5", first = "77", title = "Class mazes";
    int size = 3, perPage = 4;
    bool answers = true, nameLine = true;
    UINT button = IDC_BUTTON_SAVE_PDF;
    std::string savePath;
    // Both zero stands for no range: the first printing in the print test leaves them so and
    // expects every page.
    int fromPage = 0, toPage = 0;
    struct {
        std::string first, size, paper;
    } opened;
    std::vector<std::string> messages;
};

TEST_F(Worksheet, SavedAsPdfItIsTheBatchToolsWorksheetAndTheMazeOnShowStays) {
    // Size 6 and number 4242 differ from the fixture's 3 and 77, so the opening values can only
    // have come from the maze on show.
    View()->ShowMazeFromNumber(MazeRingsOfSize(6), 4242);
    const QImage before = Paint();
    savePath = Path("window.pdf");
    Command(ID_FILE_WORKSHEET);
    // It opened with the maze on show's size and number, and Print Setup's
    // paper.
    EXPECT_EQ(opened.first, "4242");
    EXPECT_EQ(opened.size, "size 6");
    EXPECT_NE(opened.paper.find("A4"), std::string::npos) << opened.paper;
    // GoogleTest evaluates the streamed text only when the check fails, so front() is not called
    // on an empty list.
    EXPECT_TRUE(messages.empty()) << messages.front();
    EXPECT_EQ(LastSaid(), "Saved as window.pdf");
    ToolWorksheet("tool.pdf");
    const std::vector<QImage> window = Pages("window.pdf");
    const std::vector<QImage> tool = Pages("tool.pdf");
    ASSERT_EQ(window.size(), 3u);  // two pages of puzzles, one of answers
    ASSERT_EQ(window.size(), tool.size());
    for (size_t k = 0; k < window.size(); k++) {
        EXPECT_EQ(window[k], tool[k]) << "page " << k + 1;
    }
    EXPECT_EQ(Paint(), before);
    EXPECT_EQ(View()->GetMaze().LastSeed(), 4242u);
}

// Printed through the print dialog to a PDF file: the tool's pages, a page
// range only those pages; Print Setup's margins come back after it.
TEST_F(Worksheet, PrintedItIsTheSamePagesAndARangePrintsOnlyThose) {
    // A reference to the printer the command itself uses: the format and file name set here are
    // where its pages go.
    QPrinter& printer = AfxPrinter();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(Path("printed.pdf")));
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Point);
    button = IDC_BUTTON_PRINT;
    count = "9";
    // Nine mazes, two to a page, need 5 pages, the last with one maze; their answers take 2 more.
    // That is the 5 + 2 checked below.
    perPage = 2;
    title = "";
    nameLine = false;
    Command(ID_FILE_WORKSHEET);
    EXPECT_TRUE(messages.empty()) << messages.front();
    ToolWorksheet("tool.pdf");
    const std::vector<QImage> printed = Pages("printed.pdf");
    const std::vector<QImage> tool = Pages("tool.pdf");
    ASSERT_EQ(tool.size(), 5u + 2u);
    ASSERT_EQ(printed.size(), tool.size());
    for (size_t k = 0; k < printed.size(); k++) {
        // The printer's own resolution: the same picture but for an odd
        // pixel at an edge.
        ASSERT_EQ(printed[k].size(), tool[k].size());
        int differing = 0, inked = 0;
        for (int y = 0; y < printed[k].height(); y++) {
            for (int x = 0; x < printed[k].width(); x++) {
                const bool a = qGray(printed[k].pixel(x, y)) < 128;
                const bool b = qGray(tool[k].pixel(x, y)) < 128;
                // Pixels dark in either picture are counted, and the allowance grows with them:
                // with 5000 inked pixels, fewer than 5000 / 50 + 10 = 110 may differ.
                inked += a || b;
                differing += a != b;
            }
        }
        EXPECT_LT(differing, inked / 50 + 10) << "page " << k + 1;
    }
    EXPECT_EQ(printer.pageLayout().margins(QPageLayout::Point), margins);

    fromPage = 2;
    toPage = 3;
    // A new file name, so the pages counted below come from the second job alone.
    printer.setOutputFileName(QString::fromStdString(Path("range.pdf")));
    Command(ID_FILE_WORKSHEET);
    const std::vector<QImage> range = Pages("range.pdf");
    ASSERT_EQ(range.size(), 2u);
    EXPECT_EQ(range[0].size(), tool[1].size());
    EXPECT_EQ(LastSaid(), "Printed 2 pages");
}

TEST_F(Worksheet, BadNumbersAreSaidAndNothingIsWritten) {
    savePath = Path("never.pdf");
    // One below the range, one just above it, and one that is no number.
    for (const char* wrong : {"0", "501", "many"}) {
        count = wrong;
        messages.clear();
        Command(ID_FILE_WORKSHEET);
        ASSERT_EQ(messages.size(), 1u) << wrong;
        EXPECT_NE(messages[0].find("from 1 to 500 mazes"), std::string::npos) << messages[0];
    }
    // The count is good again, so only the first number can be refused: 4294967296 is 2 to the
    // power 32, one more than 32 unsigned bits hold.
    count = "2";
    first = "4294967296";
    messages.clear();
    Command(ID_FILE_WORKSHEET);
    EXPECT_EQ(messages.size(), 1u);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(savePath)));
}

// By keys alone: every box named for a screen reader, each underlined
// letter its own, taking Alt to its box or ticking its box.
TEST_F(Worksheet, EveryBoxIsNamedAndReachedByItsOwnLetter) {
    // Counts the dialogs looked at; without it the test would pass if the dialog never opened.
    int checked = 0;
    AfxSetModalHook([&](ModalRequest& r) {
        if (r.kind != ModalRequest::Dialog || !r.widget) {
            return IDCANCEL;
        }
        // Keyboard focus goes only to an active window, so the dialog is shown and activated, and
        // the events for that are handled, before a key is sent.
        r.widget->show();
        r.widget->activateWindow();
        QApplication::processEvents();
        auto find = [&](UINT id) {
            return r.widget->findChild<QWidget*>(QString("ctl%1").arg(id));
        };
        const std::pair<Qt::Key, UINT> boxes[] = {{Qt::Key_M, IDC_EDIT_COUNT},
                                                  {Qt::Key_S, IDC_COMBO_SIZE},
                                                  {Qt::Key_P, IDC_COMBO_PER_PAGE},
                                                  {Qt::Key_N, IDC_EDIT_FIRST},
                                                  {Qt::Key_T, IDC_EDIT_TITLE}};
        for (const auto& [key, id] : boxes) {
            QTest::keyClick(r.widget, key, Qt::AltModifier);
            EXPECT_EQ(QApplication::focusWidget(), find(id)) << id;
            EXPECT_FALSE(find(id)->accessibleName().isEmpty()) << id;
        }
        auto* answers = qobject_cast<QCheckBox*>(find(IDC_CHECK_ANSWERS));
        auto* nameLine = qobject_cast<QCheckBox*>(find(IDC_CHECK_NAME_LINE));
        // The opening state is noted, not assumed, so the check below holds whichever way the
        // boxes start.
        const bool answered = answers->isChecked(), named = nameLine->isChecked();
        QTest::keyClick(r.widget, Qt::Key_A, Qt::AltModifier);
        QTest::keyClick(r.widget, Qt::Key_D, Qt::AltModifier);
        QTest::qWait(300);  // a button's letter clicks it as it shows a press
        EXPECT_NE(answers->isChecked(), answered);
        EXPECT_NE(nameLine->isChecked(), named);
        // No letter marked twice.
        const QStringList marked = MarkedTexts(r.widget);
        EXPECT_EQ(TwiceMarked(marked).toStdString(), "");
        EXPECT_GE(marked.size(), 9);
        checked++;
        return IDCANCEL;
    });
    Command(ID_FILE_WORKSHEET);
    EXPECT_EQ(checked, 1);
}

}  // namespace
