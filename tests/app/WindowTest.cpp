// SPDX-License-Identifier: MIT
// The window as a person meets it: closing from its own menu, close requests
// that pile up, what reaches the screen while nothing changes, and feedback
// that must be seen while a command keeps the event loop busy.
#include <QAccessible>
#include <QCloseEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPaintEvent>
#include <QScreen>
#include <QStatusBar>
#include <QTemporaryDir>

#include "DialogAnswers.h"
#include "ProgramFixture.h"
#include "WndImpl.h"
#include "resource.h"

namespace {

// Records the paint events a widget receives.
class PaintLog : public QObject {
public:
    explicit PaintLog(QWidget* widget) : m_widget(widget) { widget->installEventFilter(this); }
    ~PaintLog() override {
        if (m_widget) {
            m_widget->removeEventFilter(this);
        }
    }
    std::vector<QRect> rects;
    std::vector<QString> texts;  // a label's text as it was painted
    std::vector<bool> waiting;   // and whether the wait cursor was on then

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched == m_widget && e->type() == QEvent::Paint) {
            rects.push_back(static_cast<QPaintEvent*>(e)->rect());
            if (auto* label = qobject_cast<QLabel*>(m_widget.data())) {
                texts.push_back(label->text());
                const QCursor* cursor = QGuiApplication::overrideCursor();
                waiting.push_back(cursor && cursor->shape() == Qt::WaitCursor);
            }
        }
        return false;
    }

private:
    QPointer<QWidget> m_widget;
};

class FrameUse : public ProgramTest {
protected:
    void Settle() {
        for (int i = 0; i < 3; i++) {
            QCoreApplication::processEvents();
        }
    }
};

// Ticks as the window's timer delivers them. A tick that draws brings what
// the bars and a screen reader are told up to date at once, so the tick that
// ends the route is told without waiting for anything else.
TEST_F(FrameUse, TheTickThatFinishesTheRouteIsToldAtOnce) {
    auto timerTick = [this] {
        CWnd::Impl* impl = View()->GetImpl();
        QTimerEvent tick(impl->timers.idToQt.at(1));
        QCoreApplication::sendEvent(&impl->timers, &tick);
    };
    Command(ID_GENERATE_SIZE5);
    for (const char* shown : {", solution shown", ""}) {
        Command(ID_MAZE_SOLVE);
        const SolveState before = View()->GetSolveState();
        for (int i = 0; i < 1000 && View()->GetSolveState() == before; i++) {
            timerTick();
        }
        const QString description =
            QAccessible::queryAccessibleInterface(ViewWidget())->text(QAccessible::Description);
        EXPECT_TRUE(description.endsWith(" of 10" + QString(shown))) << description.toStdString();
    }
}

TEST_F(FrameUse, ExitFromTheMenuClosesOnceTheCommandHasReturned) {
    Command(ID_GENERATE_SIZE3);
    Command(ID_APP_EXIT);
    // The frame, its menus and its view still exist while the command's
    // event is being handled.
    ASSERT_NE(theApp.m_pMainWnd, nullptr);
    EXPECT_NE(View(), nullptr);
    Settle();
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
}

TEST_F(FrameUse, CloseRequestsThatPileUpCloseOnce) {
    QPointer<QWidget> window = Window();
    for (int i = 0; i < 3; i++) {
        QCloseEvent close;
        QCoreApplication::sendEvent(window, &close);
    }
    Command(ID_APP_EXIT);
    Settle();
    EXPECT_EQ(theApp.m_pMainWnd, nullptr);
    EXPECT_TRUE(window.isNull());
}

TEST_F(FrameUse, TicksPresentOnlyTheStepTheyDraw) {
    Command(ID_GENERATE_SIZE9);
    Settle();
    PaintLog log(ViewWidget());
    Command(ID_MAZE_SOLVE);
    Settle();
    const int length = View()->GetMaze().m_nPathLen;
    ASSERT_GT(length, 10);
    const QSize client = ViewWidget()->size();
    size_t largest = 0;
    int shown = 0;  // a few direction pairs draw nothing
    for (int i = 0; i < length; i++) {
        log.rects.clear();
        Tick();
        Settle();
        shown += log.rects.empty() ? 0 : 1;
        for (const QRect& r : log.rects) {
            largest = std::max(largest, static_cast<size_t>(r.width()) * r.height());
        }
    }
    EXPECT_GT(shown, length * 3 / 4);
    // A step spans at most a cell and a half of the outer ring.
    EXPECT_LT(largest, static_cast<size_t>(client.width()) * client.height() / 50);

    // Finished: the ticks go on and present nothing.
    log.rects.clear();
    for (int i = 0; i < 20; i++) {
        Tick();
        Settle();
    }
    EXPECT_TRUE(log.rects.empty());
}

// Save and Export both show they are busy while the file is written.
TEST_F(FrameUse, WaitIsOnScreenWhileThePictureIsWritten) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const struct {
        UINT command;
        const char* name;
    } writes[] = {{ID_FILE_SAVE, "shown.bmp"}, {ID_FILE_EXPORT, "shown.svg"}};
    Command(ID_GENERATE_SIZE2);
    Settle();
    auto* pane = Window()->statusBar()->findChild<QLabel*>(QStringLiteral("pane0"));
    ASSERT_NE(pane, nullptr);
    for (const auto& write : writes) {
        const std::string path = dir.filePath(write.name).toStdString();
        AfxSetModalHook([&](ModalRequest& r) { return AnswerFileDialog(r, path); });
        PaintLog log(pane);
        // No event is handled between the start of the command and its end, so
        // every paint seen here was drawn at once.
        Command(write.command);
        const auto wait = std::find(log.texts.begin(), log.texts.end(), QStringLiteral("Wait..."));
        ASSERT_NE(wait, log.texts.end()) << write.name;
        EXPECT_NE(std::find(log.waiting.begin(), log.waiting.end(), true), log.waiting.end())
            << write.name << ": the wait cursor";
        EXPECT_EQ(log.texts.back(), QStringLiteral("Ready")) << write.name;
        EXPECT_TRUE(QFile::exists(QString::fromStdString(path))) << write.name;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << write.name;
    }
}

// A write that fails says why with the wait cursor gone: the person is
// asked to read, not to wait.
TEST_F(FrameUse, AFailedWriteSaysSoWithTheWaitCursorGone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    Command(ID_GENERATE_SIZE2);
    for (const auto& [command, name] : {std::pair{UINT{ID_FILE_SAVE}, "no/such/folder/m.bmp"},
                                        std::pair{UINT{ID_FILE_EXPORT}, "no/such/folder/m.svg"}}) {
        const std::string path = dir.filePath(name).toStdString();
        CString told;
        bool waitingThen = true;
        AfxSetModalHook([&](ModalRequest& r) {
            if (r.kind != ModalRequest::MessageBox) {
                return AnswerFileDialog(r, path);
            }
            told = r.text;
            const QCursor* cursor = QGuiApplication::overrideCursor();
            waitingThen = cursor && cursor->shape() == Qt::WaitCursor;
            return IDOK;
        });
        Command(command);
        EXPECT_NE(told.find("could not be"), CString::npos) << name << ": " << told;
        EXPECT_FALSE(waitingThen) << name;
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << name;
    }
}

TEST_F(FrameUse, AWindowLargerThanAnyScreenKeepsItsPictureToScreenSize) {
    Command(ID_GENERATE_SIZE4);
    // The frame asks the window manager to keep it within the desktop...
    const QSize desktop = QSize(3840, 2160).expandedTo(Window()->screen()->virtualSize());
    EXPECT_EQ(Window()->maximumSize(), desktop);
    // ...and copes when there is none to ask, as on a bare X server.
    Window()->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    Window()->resize(5200, 3300);
    Settle();
    ASSERT_GT(ViewWidget()->width(), 3840);
    const QImage picture = Paint();
    // No larger than the desktop, or 4K where the desktop is smaller...
    EXPECT_LE(picture.width(), std::max(3840, ViewWidget()->screen()->virtualSize().width()));
    EXPECT_LE(picture.height(), std::max(2160, ViewWidget()->screen()->virtualSize().height()));
    // ...and the program draws to the picture it has: the maze is whole and
    // centred in it, its top exit post at the middle of the top.
    CRect client;
    View()->GetClientRect(&client);
    EXPECT_EQ(QSize(client.Width(), client.Height()), picture.size());
    const QRgb wall = qRgb(255, 128, 64);
    int top = picture.height(), bottom = -1;
    for (int y = 0; y < picture.height(); y++) {
        if (picture.pixel(picture.width() / 2 + 2, y) == wall) {
            top = std::min(top, y);
            bottom = y;
        }
    }
    EXPECT_NEAR(top + bottom, picture.height(), picture.height() / 20);
}

TEST(MessageBoxLook, EveryStyleTheProgramUsesHasItsIconAndButtons) {
    struct Case {
        UINT type;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
    } const cases[] = {
        {MB_OK, QMessageBox::NoIcon, QMessageBox::Ok},
        {MB_ICONINFORMATION, QMessageBox::Information, QMessageBox::Ok},
        {MB_ICONWARNING, QMessageBox::Warning, QMessageBox::Ok},
        {MB_ICONEXCLAMATION | MB_OKCANCEL, QMessageBox::Warning,
         QMessageBox::Ok | QMessageBox::Cancel},
        {MB_ICONSTOP, QMessageBox::Critical, QMessageBox::Ok},
        {MB_ICONQUESTION | MB_YESNO, QMessageBox::Question, QMessageBox::Yes | QMessageBox::No},
    };
    for (const Case& c : cases) {
        const MessageBoxLook look = AfxMessageBoxLook(c.type);
        EXPECT_EQ(look.icon, c.icon) << std::hex << c.type;
        EXPECT_EQ(look.buttons, c.buttons.toInt()) << std::hex << c.type;
    }
    EXPECT_EQ(AfxMessageBoxResult(QMessageBox::Ok), IDOK);
    EXPECT_EQ(AfxMessageBoxResult(QMessageBox::Cancel), IDCANCEL);
    EXPECT_EQ(AfxMessageBoxResult(QMessageBox::Yes), IDYES);
    EXPECT_EQ(AfxMessageBoxResult(QMessageBox::No), IDNO);
}

}  // namespace
