// SPDX-License-Identifier: MIT
#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>

#include "ProgramFixture.h"
#include "QuenmarVersion.h"
#include "resource.h"

namespace {

// Runs the Help commands and checks what they show. The fixture replaces modal windows with a hook
// that records each request and answers IDOK, so no test waits for a person. Message texts are
// read from the recorded requests afterwards, while a dialog is inspected or clicked in the
// onDialog callback, which runs inside Command. The browser test puts shell scripts in place of
// the programs the buttons start, and reads the logs they write to learn which one ran and with
// what arguments.
std::vector<std::string> Paragraphs(const std::string& text) {
    std::vector<std::string> out;
    size_t start = 0;
    // "a\n\nb" is cut at 1, giving "a", and the search goes on at 3, past both newlines.
    for (size_t at; (at = text.find("\n\n", start)) != std::string::npos; start = at + 2) {
        out.push_back(text.substr(start, at - start));
    }
    // The rest after the last blank line is added without a test, so a text with no blank line
    // gives one paragraph and an empty text gives one empty paragraph.
    out.push_back(text.substr(start));
    return out;
}

class Help : public ProgramTest {
protected:
    // The hook goes in after the base SetUp and before a test sends its first command, so each
    // window a test opens passes through it.
    void SetUp() override {
        ProgramTest::SetUp();
        AfxSetModalHook([this](ModalRequest& r) {
            // This keeps a copy of the request for checks after Command returns. Those checks read
            // its kind, caption, type and text; the dialog widget is used only while the hook
            // runs.
            requests.push_back(r);
            if (r.kind == ModalRequest::Dialog && onDialog) {
                onDialog(static_cast<QDialog*>(r.widget));
            }
            return IDOK;
        });
    }
    std::vector<ModalRequest> requests;
    // Stays set from one Command to the next until a test replaces it. When empty, a dialog is
    // only recorded.
    std::function<void(QDialog*)> onDialog;
};

TEST_F(Help, InstructionsAndTermsAsWritten) {
    Command(ID_HELP_INSTRUCTIONS);
    Command(ID_HELP_TERMS);
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].caption, "Quenmar Instructions");
    EXPECT_EQ(requests[0].type, MB_ICONINFORMATION);
    const auto instructions = Paragraphs(requests[0].text);
    ASSERT_EQ(instructions.size(), 6u);
    // The first line of the opening paragraph is left out of the comparison. Were there no
    // newline, npos + 1 would wrap to 0 and the whole paragraph would be compared.
    EXPECT_EQ(instructions[0].substr(instructions[0].find('\n') + 1),
              "It draws a different maze each time.");
    // Line breaks and the run of spaces after "shrink" are part of the expected text, so
    // rewrapping it fails here.
    EXPECT_EQ(instructions[2],
              "You can resize the window by dragging the\nborder with the mouse.  The maze will "
              "shrink      \nor expand to fit the window.");
    EXPECT_EQ(instructions[5],
              "If you want the program to solve the maze\nfor you, click on the Maze>Solve menu "
              "or\nthe striped button on the toolbar.");
    EXPECT_NE(requests[0].text.back(), '\n');
    EXPECT_EQ(requests[1].caption, "Terms of use");
    const auto terms = Paragraphs(requests[1].text);
    ASSERT_EQ(terms.size(), 2u);
    EXPECT_EQ(terms[0],
              "We try our best to create a reliable program,\nbut it is impossible to anticipate "
              "all situations.\nWe are not responsible for direct or indirect\ndamages caused by "
              "your using this program.");
}

TEST_F(Help, AboutBox) {
    onDialog = [](QDialog* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "About Quenmar");
        // Controls are found by object name, "ctl" followed by the control's id. A failed ASSERT
        // leaves only this lambda; the test body still goes on after Command.
        auto* text = d->findChild<QLabel*>("ctl-2");
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text().toStdString(), "Quenmar Version " QUENMAR_VERSION);
        auto* ok = d->findChild<QPushButton*>("ctl1");
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isDefault());
        EXPECT_EQ(ok->text().toStdString(), "OK");
    };
    Command(ID_APP_ABOUT);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].kind, ModalRequest::Dialog);
}

TEST_F(Help, WebPageDialogControlsInTemplateOrder) {
    onDialog = [](QDialog* d) {
        EXPECT_EQ(d->windowTitle().toStdString(), "Web Page");
        auto edit = [d](int id) { return d->findChild<QLineEdit*>(QString("ctl%1").arg(id)); };
        ASSERT_NE(edit(IDC_EDIT_URL1), nullptr);
        EXPECT_TRUE(edit(IDC_EDIT_URL1)->text().startsWith("http://"));
        EXPECT_EQ(edit(IDC_EDIT_URL2)->text(), edit(IDC_EDIT_URL1)->text());
        EXPECT_TRUE(edit(IDC_EDIT_EMAIL)->text().contains("@example."));
        auto* cancel = d->findChild<QPushButton*>(QString("ctl%1").arg(IDCANCEL));
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(cancel->isDefault());
        // Tab order: Cancel, first address, MSIE, second address, Chrome, e-mail.
        const QStringList order = {"ctl2", "ctl1062", "ctl1063", "ctl1064", "ctl1065", "ctl1066"};
        QWidget* w = cancel;
        // Walks Qt's focus chain from Cancel, stepping over widgets that take no focus, such as
        // labels, so only the stops in the list are compared. The chain is a ring, so an extra
        // stop between two listed ones shows up as a wrong name.
        for (int i = 1; i < order.size(); i++) {
            w = w->nextInFocusChain();
            while (w->focusPolicy() == Qt::NoFocus) {
                w = w->nextInFocusChain();
            }
            EXPECT_EQ(w->objectName(), order[i]);
        }
        // Plain QDialog::reject gives the result 0, so the check below holds only if the dialog
        // turns it into IDCANCEL.
        d->reject();  // Escape or the close box
        EXPECT_EQ(d->result(), IDCANCEL) << "Escape ends the dialog as Cancel does";
    };
    Command(ID_HELP_WEBPAGE);
    ASSERT_EQ(requests.size(), 1u);
}

// A stand-in browser that writes down its arguments, one a line.
void MakeBrowser(const QString& path, const QString& log) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The quoted "$@" keeps each argument whole: "a b" passed as one argument makes one line,
    // passed as two it makes two. The redirection covers the whole loop, so the log file appears
    // even when the script gets no arguments.
    f.write(QString("#!/bin/sh\nfor a in \"$@\"; do echo \"$a\"; done > '%1'\n").arg(log).toUtf8());
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// The browser runs as a process of its own, so its log is polled for up to five seconds. Text is
// accepted only once it ends in a newline, so a log that is still empty or caught in mid-line is
// read again. A timeout returns an empty string, which fails the caller's comparison.
QString WaitForLog(const QString& log) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < 5000) {
        QFile f(log);
        if (f.open(QIODevice::ReadOnly)) {
            const QString text = QString::fromUtf8(f.readAll());
            if (text.endsWith('\n')) {
                return text;
            }
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return {};
}

TEST_F(Help, BrowserButtonsOpenTheirOwnBoxWithTheTextAsOneArgument) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString bin = dir.filePath("bin");
    const QString data = dir.filePath("data");
    QDir().mkpath(bin);
    QDir().mkpath(data + "/google/chrome/application");
    MakeBrowser(bin + "/iexplore.exe", dir.filePath("msie.log"));
    MakeBrowser(data + "/google/chrome/application/chrome.exe", dir.filePath("chrome.log"));
    MakeBrowser(bin + "/xdg-open", dir.filePath("unwanted-opener.log"));
    const QByteArray oldPath = qgetenv("PATH");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME");
    // The scripts' directory comes first, so they are found ahead of installed programs of the
    // same names.
    qputenv("PATH", bin.toUtf8() + ":" + oldPath);
    qputenv("XDG_DATA_HOME", data.toUtf8());

    onDialog = [](QDialog* d) {
        // The space and the semicolon would split the address or start a second command if it went
        // through a shell unquoted. The two boxes hold different addresses, so a button that read
        // the wrong box would be noticed.
        d->findChild<QLineEdit*>("ctl1062")->setText("http://first.example/a b;echo x");
        d->findChild<QLineEdit*>("ctl1064")->setText("http://second.example/?q=1&r=2");
        d->findChild<QPushButton*>("ctl1063")->click();
        d->findChild<QPushButton*>("ctl1065")->click();
    };
    Command(ID_HELP_WEBPAGE);
    EXPECT_EQ(WaitForLog(dir.filePath("msie.log")).toStdString(),
              "http://first.example/a b;echo x\n");
    EXPECT_EQ(WaitForLog(dir.filePath("chrome.log")).toStdString(),
              "http://second.example/?q=1&r=2\n");
    // Only the dialog itself was shown: no message about the browsers.
    EXPECT_EQ(requests.size(), 1u);
    // Looked at only after both browser logs have arrived, when each button has had its effect.
    EXPECT_FALSE(QFile::exists(dir.filePath("unwanted-opener.log")))
        << "the opener is only for browsers that are not there";

    // Without the named browsers each box goes to the desktop's opener, as one
    // argument, and still nothing is shown.
    const QString openerBin = dir.filePath("opener");
    QDir().mkpath(openerBin);
    MakeBrowser(openerBin + "/xdg-open", dir.filePath("opener-msie.log"));
    // Only the opener's directory is left on the path, so no installed browser can be found. The
    // script still runs, as it names /bin/sh in full and uses nothing but shell built-ins.
    qputenv("PATH", openerBin.toUtf8());
    qputenv("XDG_DATA_HOME", dir.filePath("empty").toUtf8());
    requests.clear();
    onDialog = [](QDialog* d) {
        d->findChild<QLineEdit*>("ctl1062")->setText("http://first.example/a b;echo x");
        d->findChild<QPushButton*>("ctl1063")->click();
    };
    Command(ID_HELP_WEBPAGE);
    EXPECT_EQ(WaitForLog(dir.filePath("opener-msie.log")).toStdString(),
              "http://first.example/a b;echo x\n");
    // Rewrites the same opener to log elsewhere, so the second button's argument is not mistaken
    // for the first's. This must follow the wait above, or the first run could still be reading
    // the script.
    MakeBrowser(openerBin + "/xdg-open", dir.filePath("opener-chrome.log"));
    onDialog = [](QDialog* d) {
        d->findChild<QLineEdit*>("ctl1064")->setText("http://second.example/x y;z");
        d->findChild<QPushButton*>("ctl1065")->click();
    };
    Command(ID_HELP_WEBPAGE);
    EXPECT_EQ(WaitForLog(dir.filePath("opener-chrome.log")).toStdString(),
              "http://second.example/x y;z\n");
    // One request for each of the two dialogs opened since the list was cleared, and none for a
    // message.
    EXPECT_EQ(requests.size(), 2u);

    // With no opener either, the buttons do nothing visible.
    qputenv("PATH", "/nonexistent");
    requests.clear();
    onDialog = [](QDialog* d) {
        d->findChild<QPushButton*>("ctl1063")->click();
        d->findChild<QPushButton*>("ctl1065")->click();
    };
    Command(ID_HELP_WEBPAGE);
    // The one request is the dialog, so neither button brought up an error message.
    EXPECT_EQ(requests.size(), 1u);
    qputenv("PATH", oldPath);
    // The environment belongs to the whole process, so later tests would inherit these changes.
    // qgetenv returns an empty value for an unset variable too, and unsetting restores that case.
    if (oldData.isEmpty()) {
        qunsetenv("XDG_DATA_HOME");
    } else {
        qputenv("XDG_DATA_HOME", oldData);
    }
}

}  // namespace

namespace {

// The keys page names every key the menus show, so it cannot fall behind
// them, and explains the trail's keys.
TEST_F(Help, TheKeysPageNamesEveryMenuKeyAndTheTrailKeys) {
    Command(ID_HELP_KEYS);
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].caption, "Quenmar Keyboard and Play");
    const std::string& text = requests[0].text;
    for (QAction* popup : Window()->menuBar()->actions()) {
        for (QAction* item : popup->menu()->actions()) {
            // Portable text spells keys the same way in every locale, as in "Ctrl+Z", so it can be
            // searched for in the page.
            const std::string keys =
                item->shortcut().toString(QKeySequence::PortableText).toStdString();
            // A key of a single character is passed over, since a lone letter would be found in
            // almost any text and prove nothing.
            if (!keys.empty() && keys.size() > 1) {
                EXPECT_NE(text.find(keys), std::string::npos) << keys;
            }
        }
    }
    for (const char* words : {"1 to 9", "Shift with Right or Left", "Ctrl+Shift+Z", "W says"}) {
        EXPECT_NE(text.find(words), std::string::npos) << words;
    }
    // Holds the page's wording to a rule: no colon or semicolon anywhere in it.
    EXPECT_EQ(text.find_first_of(":;"), std::string::npos);
}

}  // namespace
