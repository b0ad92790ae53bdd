// SPDX-License-Identifier: MIT
// The window among odd files: a settings file that is a pipe, print files
// that are pipes or dangling links, folders whose names are not UTF-8.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QComboBox>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>

#include "DialogAnswers.h"
#include "MazeSizes.h"
#include "Print.h"
#include "PrinterChoice.h"
#include "ProgramFixture.h"
#include "resource.h"

namespace {

// Lets go of whatever waits on a pipe after a few seconds, so that a
// program that would wait for ever fails the test instead of hanging it.
class PipeWatch {
public:
    // Starts a second thread that looks at m_done every 10 ms, at most 500 times, so it gives the
    // program about 5 seconds before it steps in. The flags name the end the program does not use:
    // O_WRONLY where the program would read the pipe, O_RDONLY where it would write to it. The
    // thread starts in the body, when the members it reads have already been set up.
    PipeWatch(std::string path, int flags) : m_path(std::move(path)), m_flags(flags) {
        m_thread = std::thread([this] {
            for (int i = 0; i < 500 && !m_done; i++) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            if (!m_done) {
                // Set when the time is up, before the pipe is tried and whether or not that open
                // succeeds. The work between making a PipeWatch and calling Stop must therefore
                // end within about 5 seconds, or it counts as having waited.
                m_neededToFree = true;
                // O_NONBLOCK keeps the watch itself from getting stuck. Opening for writing fails
                // at once when nobody reads the pipe, which gives a negative fd and nothing to
                // close; opening for reading returns at once.
                const int fd = open(m_path.c_str(), m_flags | O_NONBLOCK);
                if (fd >= 0) {
                    // Holds this end open for a moment so that an open blocked on the other side
                    // can go through. Closing it afterwards gives a waiting reader the end of the
                    // file.
                    std::this_thread::sleep_for(std::chrono::milliseconds(100));
                    close(fd);
                }
            }
        });
    }
    // An ASSERT that leaves the test early skips its call to Stop. The thread must still be joined
    // then, since destroying a std::thread that is joinable ends the whole process.
    ~PipeWatch() { Stop(); }
    // Whether the program had to be freed from the pipe.
    bool Stop() {
        // The thread sees this at its next look, so the join normally takes about 10 ms. After the
        // join m_neededToFree can no longer change, and a second call, such as the destructor's,
        // skips the join and returns the same answer.
        m_done = true;
        if (m_thread.joinable()) {
            m_thread.join();
        }
        return m_neededToFree;
    }

private:
    std::string m_path;
    int m_flags;
    // Both flags are shared by the test's thread and the watching one, hence atomic. The path and
    // the open flags need no such care because nothing changes them once the thread runs.
    std::atomic<bool> m_done{false}, m_neededToFree{false};
    std::thread m_thread;
};

// lstat looks at the name itself, so a link to a pipe does not count, nor does a path that is
// missing.
bool IsFifo(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0 && S_ISFIFO(st.st_mode);
}

TEST_F(ProgramTest, ASettingsFileThatIsAPipeNeitherHoldsTheStartNorIsReplaced) {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Harrowind";
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string settings = (folder + "/Zel212.conf").toStdString();
    ASSERT_EQ(mkfifo(settings.c_str(), 0600), 0);
    // Opening a pipe for reading blocks until someone opens it for writing, so the watch takes the
    // writing end. It has to exist before Start, which is the call that could block.
    PipeWatch watch(settings, O_WRONLY);
    ASSERT_TRUE(Start({}));
    Command(ID_GENERATE_SIZE3);
    EXPECT_FALSE(watch.Stop()) << "the start waited on the pipe";
    theApp.Shutdown();  // the window keeps its place on closing
    // Saving by renaming a new file over the old name would leave a regular file here.
    EXPECT_TRUE(IsFifo(settings)) << "the pipe was replaced";
    unlink(settings.c_str());
}

TEST_F(ProgramTest, ASettingsFileThatIsALinkIsWrittenThroughAndStaysALink) {
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/Harrowind";
    ASSERT_TRUE(QDir().mkpath(folder));
    const std::string settings = (folder + "/Zel212.conf").toStdString();
    const std::string real = (folder + "/kept.conf").toStdString();
    std::ofstream(real) << "";
    // The target is relative, so it is looked up in the link's own folder and not in the working
    // directory.
    ASSERT_EQ(symlink("kept.conf", settings.c_str()), 0);
    ASSERT_TRUE(theApp.WriteProfileInt("Settings", "Test", 7));
    struct stat st;
    EXPECT_TRUE(lstat(settings.c_str(), &st) == 0 && S_ISLNK(st.st_mode))
        << "the link was replaced";
    EXPECT_EQ(theApp.GetProfileInt("Settings", "Test", 0), 7);
    // Read by the target's own name and not through the link, which shows that the value landed in
    // the linked file. Reading back 7 through GetProfileInt would also succeed if the link had
    // been replaced by a file.
    std::ifstream in(real);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_NE(text.find("Test=7"), std::string::npos) << text;
    unlink(settings.c_str());
    unlink(real.c_str());
}

TEST_F(ProgramTest, PrintingAFileThatCannotBeOpenedFromTheCommandLineFails) {
    AfxSetModalHook([](ModalRequest&) { return IDOK; });
    QTemporaryDir dir;
    const std::string fifo = dir.filePath("pipe").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Two ways to fail: a path that exists but is a pipe, and a path where there is nothing. Each
    // must make Start return false and leave an exit code of 1.
    for (const std::string& path : {fifo, dir.filePath("none.txt").toStdString()}) {
        EXPECT_FALSE(Start({"/p", path}));
        EXPECT_EQ(theApp.ExitInstance(), 1) << path;
    }
}

class PrintFile : public ProgramTest {
protected:
    // theApp outlives a single test, so the printer choice is put back to its defaults before each
    // one. The maze of size 2 gives the print command something to print.
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        *theApp.m_pPrinterChoice = CPrinterChoice{};
        Command(ID_GENERATE_SIZE2);
    }
    // Prints through the real print dialog, to a file named as typed in it,
    // pressing its Print button as a person does.
    void PrintTo(const std::string& path) {
        // One hook serves both kinds of request. Message boxes are kept in messages and answered
        // with OK, so a refusal reaches the test as text; anything else is taken to be the print
        // dialog.
        AfxSetModalHook([&](ModalRequest& r) {
            if (r.kind == ModalRequest::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            r.widget->show();  // the dialog lists its printers as it shows
            auto* printers = r.widget->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* file = r.widget->findChild<QLineEdit*>(QStringLiteral("filename"));
            auto* buttons = r.widget->findChild<QDialogButtonBox*>();
            EXPECT_TRUE(printers && file && buttons);
            // ASSERT cannot be used in a lambda that returns a value, so the missing widget is
            // reported by EXPECT and the dialog is cancelled before a null pointer is used.
            if (!printers || !file || !buttons) {
                return IDCANCEL;
            }
            printers->setCurrentIndex(printers->count() - 1);  // the PDF file entry
            file->setText(QString::fromStdString(path));
            // A question of Qt's own about the file would wait for a person.
            QTimer unanswered;
            unanswered.setSingleShot(true);
            QObject::connect(&unanswered, &QTimer::timeout, [] {
                for (QWidget* w : QApplication::topLevelWidgets()) {
                    if (auto* box = qobject_cast<QMessageBox*>(w)) {
                        ADD_FAILURE() << "asked: " << box->text().toStdString();
                        box->reject();
                    }
                }
            });
            // The timer fires only while an event loop runs, as it does under a question box
            // opened by the click. Rejecting that box lets the click return. If the click returns
            // sooner, the timer is destroyed with the lambda and never fires.
            unanswered.start(6000);
            buttons->button(QDialogButtonBox::Ok)->click();
            // click() returns after the dialog has dealt with the button. A dialog that refused
            // the file name has not been accepted, which is passed on as IDCANCEL.
            return qobject_cast<QDialog*>(r.widget)->result() == QDialog::Accepted ? IDOK
                                                                                   : IDCANCEL;
        });
        Command(ID_FILE_PRINT);
    }
    QTemporaryDir dir;
    std::vector<std::string> messages;
};

TEST_F(PrintFile, APipeIsRefusedInTheDialogWithoutWaitingOnIt) {
    const std::string fifo = dir.filePath("page.pdf").toStdString();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Here the program would be the writer, and opening a pipe for writing blocks until it has a
    // reader, so the watch takes the reading end.
    PipeWatch watch(fifo, O_RDONLY);
    PrintTo(fifo);
    EXPECT_FALSE(watch.Stop()) << "the dialog waited on the pipe";
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("not a regular file"), std::string::npos) << messages[0];
    EXPECT_TRUE(IsFifo(fifo));
}

TEST_F(PrintFile, ADanglingLinkIsRefusedAndStaysALink) {
    const std::string link = dir.filePath("page.pdf").toStdString();
    const std::string target = dir.filePath("gone.pdf").toStdString();
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    PrintTo(link);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("does not exist"), std::string::npos) << messages[0];
    struct stat st;
    EXPECT_TRUE(lstat(link.c_str(), &st) == 0 && S_ISLNK(st.st_mode));
    // Opening a dangling link for writing can create the file it points to. access follows links,
    // so the target is asked about by its own name.
    EXPECT_NE(access(target.c_str(), F_OK), 0) << "a file was left where the link points";
}

TEST_F(PrintFile, AnOrdinaryFileIsPrinted) {
    const std::string pdf = dir.filePath("page.pdf").toStdString();
    PrintTo(pdf);
    // The streamed text is evaluated only when the check fails, and then messages has a first
    // entry.
    EXPECT_TRUE(messages.empty()) << messages[0];
    std::ifstream in(pdf, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // rfind with position 0 can match only at the start, so 0 means the file begins with these
    // bytes.
    EXPECT_EQ(bytes.rfind("%PDF", 0), 0u);
}

class ByteNames : public ProgramTest {
protected:
    void SetUp() override {
        ProgramTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The answer is read when the dialog opens, not when the hook is set, so a test sets it
        // before each Command. What is neither a file dialog nor a message box is taken to be the
        // size dialog.
        AfxSetModalHook([this](ModalRequest& r) {
            if (r.kind == ModalRequest::FileDialog) {
                return AnswerFileDialog(r, answer);
            }
            if (r.kind == ModalRequest::MessageBox) {
                messages.push_back(r.text);
                return IDOK;
            }
            // The PNG size of Export: as offered.
            r.widget->findChild<QPushButton*>(QString("ctl%1").arg(IDOK))->click();
            return IDOK;
        });
        Command(ID_GENERATE_SIZE2);
    }
    // The path is built from bytes and given straight to mkdir, because a QString would replace
    // the bytes that are not UTF-8.
    std::string Folder(const char* name) {
        const std::string path = dir.path().toStdString() + "/" + name;
        mkdir(path.c_str(), 0700);
        return path;
    }
    QTemporaryDir dir;
    std::string answer;
    std::vector<std::string> messages;
};

TEST_F(ByteNames, SaveAndExportWriteIntoAFolderWhoseNameIsNotUtf8) {
    // The dialog hands names back as text, the odd bytes replaced.
    const std::string folder = Folder("\xfe\xfd");
    for (const auto& [command, name] :
         {std::pair{ID_FILE_SAVE, "m.bmp"}, std::pair{ID_FILE_EXPORT, "m.png"},
          std::pair{ID_FILE_EXPORT, "m.svg"}}) {
        answer = folder + "/" + name;
        Command(command);
        EXPECT_TRUE(messages.empty()) << messages[0];
        EXPECT_EQ(access(answer.c_str(), F_OK), 0) << name << " not written in its folder";
    }
}

TEST_F(ByteNames, TwoFoldersThatLookAlikeAreNotMistakenForEachOther) {
    const std::string folder = Folder("\xfe\xfd");
    // This name is valid UTF-8 for two replacement characters, which is also how the two odd bytes
    // of the first folder look as text. The dialog's text therefore fits both folders, and the
    // program must refuse rather than pick one.
    const std::string twin = Folder("\xef\xbf\xbd\xef\xbf\xbd");
    answer = folder + "/m.bmp";
    Command(ID_FILE_SAVE);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_NE(messages[0].find("cannot be shown"), std::string::npos) << messages[0];
    EXPECT_NE(access((folder + "/m.bmp").c_str(), F_OK), 0);
    EXPECT_NE(access((twin + "/m.bmp").c_str(), F_OK), 0) << "written into the look-alike";
}

TEST(CommandLine, HelpAndVersionAnswerWithoutAWindowOrADisplay) {
    for (const auto& [flag, says] :
         {std::pair{"--help", "Usage: quenmar"}, std::pair{"-h", "Usage: quenmar"},
          std::pair{"--version", "quenmar 2."}}) {
        QProcess program;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove("DISPLAY");
        environment.remove("WAYLAND_DISPLAY");
        environment.insert("QT_QPA_PLATFORM", "xcb");  // a window would fail to open
        program.setProcessEnvironment(environment);
        program.start(QUENMAR_APP_PATH, {flag});
        ASSERT_TRUE(program.waitForFinished(10000)) << flag;
        // The exit code means something only after a normal exit, so that is checked too.
        EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << flag;
        EXPECT_EQ(program.exitCode(), 0) << flag;
        const QByteArray out = program.readAllStandardOutput();
        EXPECT_TRUE(out.startsWith(says)) << flag;
        if (std::string(flag) == "--version") {
            // As GNU programs say it: the copyright, the licence, no warranty.
            EXPECT_TRUE(out.contains("\nCopyright (C) 2026 Harrowind")) << out.constData();
            EXPECT_TRUE(out.contains("\nLicense MIT: <https://opensource.org/licenses/MIT>."));
            EXPECT_TRUE(out.contains("\nThere is NO WARRANTY"));
        }
    }
}

// An option the program does not know is passed by, as ever, and named on
// the standard error; the window opens all the same.
TEST(CommandLine, AnUnknownOptionIsNamedAndTheWindowOpens) {
    QProcess program;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir home;
    // A settings folder of its own keeps the run away from the settings of whoever runs the tests.
    environment.insert("XDG_CONFIG_HOME", home.path());
    program.setProcessEnvironment(environment);
    program.start(QUENMAR_APP_PATH, {"--frobnicate"});
    ASSERT_TRUE(program.waitForStarted(10000));
    // Still running a while later: the window is open and waiting.
    EXPECT_FALSE(program.waitForFinished(3000));
    program.kill();
    // The process must be gone before its output is read as complete and before the temporary
    // folder is removed.
    program.waitForFinished(5000);
    const QByteArray errors = program.readAllStandardError();
    EXPECT_TRUE(errors.contains("quenmar: unknown option --frobnicate, ignored\n"))
        << errors.constData();
    EXPECT_EQ(errors.count("unknown option"), 1);
}

}  // namespace
